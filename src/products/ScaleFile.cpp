/*
 * Builds the scale file of weighed products: write reads the group's barcode, name and sale price
 * in key order, turns each product into one fixed-layout line through line, and saves all the
 * lines with one QSaveFile. Text passes through toCodePage1254, which composes the string and maps
 * each code point with toByte: ASCII stays as it is, control characters become blanks, the six
 * Turkish letters go through turkishLetter, the other Latin-1 characters stay as they are, the
 * rest are looked up in kHigh, and anything else becomes "?". A file is written only when at least
 * one product was read.
 */
#include "ScaleFile.h"

#include "ProductRecord.h"

#include "core/Error.h"
#include "db/Connection.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace products {

namespace {

constexpr int kGap = 10;        // blanks after the barcode
constexpr int kColumns = 32;    // name, blanks and price

// 0x80..0x9F of code page 1254; 0 where the code page has no character
constexpr char16_t kHigh[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0, 0x0178};

// 0xA0..0xFF are Latin-1 but for the six Turkish letters
char turkishLetter(char32_t c)
{
    switch (c) {
    case 0x011E: return char(0xD0);   // Ğ
    case 0x0130: return char(0xDD);   // İ
    case 0x015E: return char(0xDE);   // Ş
    case 0x011F: return char(0xF0);   // ğ
    case 0x0131: return char(0xFD);   // ı
    case 0x015F: return char(0xFE);   // ş
    default: return 0;
    }
}

// The order of the tests matters: the Turkish letters must be tried before the Latin-1 pass,
// because that pass skips the six bytes they use, and any other character with one of those six
// values falls through to the table search.
char toByte(char32_t c)
{
    // C0 controls, DEL and C1 controls become blanks, so a CR or LF inside a name cannot split the
    // line.
    if (c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0))
        return ' ';
    if (c < 0x80)
        return char(c);
    if (const char letter = turkishLetter(c))
        return letter;
    if (c >= 0xA0 && c <= 0xFF && c != 0xD0 && c != 0xDD && c != 0xDE && c != 0xF0 && c != 0xFD && c != 0xFE)
        return char(c);
    // The byte is 0x80 plus the index of the matching entry.
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] != 0 && kHigh[i] == c)
            return char(0x80 + i);
    return '?';
}

} // namespace

QByteArray ScaleFile::toCodePage1254(const QString &text)
{
    QByteArray out;
    // composed first, so a letter typed as base and accent stays one letter
    const QString composed = text.normalized(QString::NormalizationForm_C);
    out.reserve(composed.size());
    for (const char32_t c : composed.toUcs4())
        out.append(toByte(c));
    return out;
}

QByteArray ScaleFile::priceText(Money price)
{
    // raw() divided by 100 gives kuruş, as in 3,50 giving "350". Rounding to two decimals first
    // means the integer division has no fraction left to cut.
    return QByteArray::number(price.rounded(2, Rounding::HalfAwayFromZero).raw() / 100);
}

QByteArray ScaleFile::line(const QString &barcode, const QString &name, Money price)
{
    const QByteArray p = priceText(price);
    QByteArray n = toCodePage1254(name);
    // The cut is made on the encoded bytes, so each character counts as one column. With the price
    // "350", a name keeps at most 28 bytes. qMax stops the count going negative when the price
    // alone fills the columns.
    n.truncate(qMax(0, kColumns - 1 - int(p.size())));
    // The barcode is neither cut nor padded, so barcodes of different lengths move the name column
    // on their lines.
    QByteArray out = toCodePage1254(barcode);
    out.append(kGap, ' ');
    out.append(n);
    // The padding makes name plus blanks plus price exactly 32 bytes. For "Elma" at "350" that is
    // 32 − 4 − 3 = 25 blanks, and a cut name gets 1.
    out.append(qMax(0, kColumns - int(n.size()) - int(p.size())), ' ');
    out.append(p);
    out.append("\r\n");
    return out;
}

bool ScaleFile::write(db::Connection &connection, const QString &folder)
{
    QByteArray content;
    db::Query q = connection.query(QStringLiteral("SELECT [SeriNumarasi], [UrunAdi], [BirimSatisFiyati] FROM [Urunler] "
                                                  "WHERE [KategoriNo] = ? ORDER BY [UrunNo]"),
                                   {kWeighedGroup});
    bool any = false;
    while (q.next()) {
        any = true;
        content.append(line(q.text(0), q.text(1), q.money(2)));
    }
    // This returns before any file is opened, so a file already in the folder stays as it was.
    if (!any)
        return false;

    const QString path = QDir(folder).filePath(fileName());
    // the file stays in its folder: a link in its place would send it elsewhere
    if (QFileInfo(path).isSymLink())
        throw Error(QStringLiteral("%1 bir dosya bağlantısı olduğundan yazılmadı: %2").arg(fileName(), path));
    QSaveFile file(path);
    // QSaveFile writes to a temporary file, and only commit puts it in place of the target. A
    // short write or a failed commit therefore leaves the old file and ends in an Error.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw Error(QStringLiteral("%1 dosyası yazılamadı: %2").arg(fileName(), file.errorString()));
    return true;
}

QString ScaleFile::successMessage(const QString &folder)
{
    return QStringLiteral("TERAZI.TXT dosyası başarılı bir şekilde ") + folder
           + QStringLiteral(" klasörüne kaydedilmiştir. \rLütfen  Admin Teraziye yüklemeden txt dosyanızı kontrol ediniz.");
}

} // namespace products
