/*
 * Writes and reads the byte form of a sheet's cells. Writer appends the header, one record per
 * cell and the end mark. decode walks the same records, checking each length against the bytes
 * left before handing the cell on.
 */
#include "XlsTransfer.h"

#include <QtEndian>
#include <climits>

namespace xlstransfer {

namespace {

const char kMagic[] = {'D', 'X', 'L', 'S'};
constexpr quint32 kEnd = 0xFFFFFFFFu;

void put32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

} // namespace

Writer::Writer(Status status)
{
    // The header is four magic bytes and then the status as one byte, so an empty Read transfer,
    // end mark included, is nine bytes.
    m_out.append(kMagic, 4);
    m_out.append(char(status));
}

void Writer::cell(int row, int column, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    put32(m_out, quint32(row));
    put32(m_out, quint32(column));
    put32(m_out, quint32(utf8.size()));
    m_out.append(utf8);
}

QByteArray Writer::finish()
{
    put32(m_out, kEnd);
    // The buffer is moved out, so finish is the writer's last call.
    return std::move(m_out);
}

Status decode(const QByteArray &data, const std::function<bool(int, int, const QString &)> &put)
{
    if (data.size() < 5 || !data.startsWith(QByteArray::fromRawData(kMagic, 4)))
        return Status::Unreadable;
    const auto status = Status(quint8(data.at(4)));
    if (status != Status::Read && status != Status::NoSheet && status != Status::TooLarge
        && status != Status::Unreadable)
        return Status::Unreadable;
    qsizetype at = 5;
    const auto take32 = [&data, &at](quint32 &value) {
        if (data.size() - at < 4)
            return false;
        value = qFromLittleEndian<quint32>(data.constData() + at);
        at += 4;
        return true;
    };
    for (;;) {
        quint32 row = 0, column = 0, length = 0;
        if (!take32(row))
            return Status::Unreadable;
        // The end mark must be the last four bytes; anything after it makes the transfer
        // Unreadable.
        if (row == kEnd)
            return at == data.size() ? status : Status::Unreadable;
        if (!take32(column) || !take32(length) || length > quint64(data.size() - at))
            return Status::Unreadable;
        // Cells are allowed only under Read. A row or column above INT_MAX would not fit the int
        // handed to put.
        if (status != Status::Read || row > quint32(INT_MAX) || column > quint32(INT_MAX))
            return Status::Unreadable;
        const QString text = QString::fromUtf8(data.constData() + at, qsizetype(length));
        at += length;
        if (!put(int(row), int(column), text))
            return Status::TooLarge;
    }
}

} // namespace xlstransfer
