#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// The cells of an .xls sheet as the reading child process hands them back:
//   "DXLS", a status byte, then for each cell with a text its row, column and
//   UTF-8 text (lengths first, little-endian 32 bits), then an end mark.
// A damaged or cut-off transfer reads as Unreadable.
namespace xlstransfer {

enum class Status : unsigned char { Read = 0, NoSheet = 1, TooLarge = 2, Unreadable = 3 };

// far above what the bounded sheet can fill
inline constexpr qsizetype kMaxBytes = 512LL * 1024 * 1024;

class Writer
{
public:
    explicit Writer(Status status);
    void cell(int row, int column, const QString &text);
    // the finished transfer
    QByteArray finish();

private:
    QByteArray m_out;
};

// Gives each cell to put (which returns false for a cell beyond the sheet's
// bounds: the read is then TooLarge); the status of the transfer.
Status decode(const QByteArray &data, const std::function<bool(int, int, const QString &)> &put);

} // namespace xlstransfer
