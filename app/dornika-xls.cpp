#include "platform/XlsCells.h"

#include <QString>
#include <cstdio>

// dornika-xls FILE SHEET: the sheet's cells on standard output, for DORNIKA,
// which reads .xls files through this short-lived process.
int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    const QByteArray out = platform::readXlsCells(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    return std::fwrite(out.constData(), 1, size_t(out.size()), stdout) == size_t(out.size()) && std::fflush(stdout) == 0
               ? 0
               : 1;
}
