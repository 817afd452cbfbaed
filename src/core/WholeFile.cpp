/*
 * Reads a file whole within a byte bound. The opened file's size is checked first, then 64 KiB
 * chunks are appended while their total is counted. A file that turns out larger is refused with
 * its bytes dropped. The status stays Unreadable unless reading reaches the end.
 */
#include "WholeFile.h"

#include <QFile>

namespace wholefile {

Contents read(const QString &path, qint64 maxBytes)
{
    Contents out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out.reason = file.errorString();
        return out;
    }
    out.size = file.size();
    if (out.size > maxBytes) {
        out.status = Status::TooLarge;
        return out;
    }
    out.bytes.reserve(out.size);
    char buffer[65536];
    for (;;) {
        const qint64 n = file.read(buffer, sizeof buffer);
        if (n < 0) {
            out.reason = file.errorString();
            out.bytes.clear();
            return out;
        }
        if (n == 0)
            break;
        // When the count passes the bound, size records how far reading got, and the bytes already
        // read are dropped.
        if (out.bytes.size() + n > maxBytes) {
            out.size = out.bytes.size() + n;
            out.status = Status::TooLarge;
            out.bytes.clear();
            return out;
        }
        out.bytes.append(buffer, n);
    }
    out.size = out.bytes.size();
    out.status = Status::Read;
    return out;
}

} // namespace wholefile
