/*
 * Imports products from a spreadsheet in two steps. read() loads sheet Sayfa1 and refuses the
 * whole sheet at the first row with an empty cell or a barcode not above zero. It marks each row
 * whose barcode an earlier row already has and, when labels are wanted, stages new and re-priced
 * products in the staging scratch table. apply() inserts or updates each first-of-its-barcode row
 * in one transaction and lists the unsaved rows, each with a reason, in the rejected scratch
 * table. labelRows() and rejectedRows() read back what those two steps left. m_open is set by a
 * passing read and cleared by close(), and apply() requires it.
 */
#include "ProductImport.h"

#include "core/Error.h"
#include "core/TurkishText.h"
#include "db/Connection.h"
#include "db/Query.h"
#include "db/Transaction.h"
#include "platform/SheetRead.h"
#include "products/ImportedProducts.h"

#include <QRegularExpression>

namespace shell {

namespace {

// Cells per product row, in sheet order: name, barcode, purchase price, sale price, quantity, VAT;
// index 1 is the barcode throughout.
constexpr int Columns = 6;
// the width of the product's text columns and of the scratch fields
constexpr int TextWidth = 255;

const QString &sheetName()
{
    static const QString name = QStringLiteral("Sayfa1");
    return name;
}

QString checkText(const char *what)
{
    return QString::fromUtf8(what)
        + QStringLiteral(" Ürün ya da Ürünler mevcut Lütfen Excel dosyanızı kontrol edip tekrar deneyiniz.");
}

// the six emptiness tests in their order, then the barcode above zero
const QStringList &emptyMessages()
{
    // Indexed by column: failedRowMessage takes entry c for the first empty column c, so this
    // order must follow the column order.
    static const QStringList messages = {
        checkText("Ürün Adı Boş"),
        checkText("Barkodu Boş"),
        checkText("Ürün Alış Fiyatı Boş"),
        checkText("Ürün Satış Fiyatı Boş"),
        checkText("Ürünlerden Miktar/Kg/Adet kısmı Boş olan"),
        checkText("Ürünlerden KDV kısmı Boş olan"),
    };
    return messages;
}

QString zeroBarcodeMessage()
{
    return checkText("Barkodu 0 (Sıfır) a eşit,");
}

QString scratchText(const QString &text)
{
    // A longer cell is staged or listed cut to the field width, not refused.
    return text.left(TextWidth);
}

// a price: no sign, thousands points only between groups of three
std::optional<Money> strictPrice(const QString &text)
{
    return trtext::parseTypedQuantity(text);
}

// stock may be below zero
std::optional<Quantity> strictQuantity(const QString &text)
{
    const QString t = text.trimmed();
    // The minus is stripped, the rest is parsed, and the result is negated: "-2,5" parses "2,5"
    // and returns its negation.
    if (t.startsWith(u'-')) {
        const auto value = trtext::parseTypedQuantity(QStringView(t).mid(1));
        return value ? std::optional<Quantity>(-*value) : std::nullopt;
    }
    return trtext::parseTypedQuantity(t);
}

std::optional<int> strictVat(const QString &text)
{
    const auto value = trtext::parseTypedQuantity(text);
    // raw() % Scale is the fractional part, so only whole rates pass: a value with any fraction
    // fails. Rates above 1000000 also fail, which keeps the int conversion in range.
    if (!value || value->raw() % Money::Scale != 0 || value->wholePart() > 1000000)
        return std::nullopt;
    return int(value->wholePart());
}

} // namespace

ProductImport::ProductImport(db::Connection &connection, ScratchRows &scratch)
    : m_connection(connection), m_scratch(scratch)
{
}

QString ProductImport::busyMessage()
{
    return QStringLiteral("Aktif Bir işleminiz bulunmktadır.");
}

QString ProductImport::usageNote()
{
    // The lines are joined with \r\n, and each empty QString becomes a blank line.
    return QStringList{
        QStringLiteral("xlsx uzantılı dosya seçiminde bilgisayarınızda"),
        QStringLiteral("Office 2007 programı yüklü olmak zorundadır.!"),
        QStringLiteral("Eğer .xls değilde .xls kullanmanız gerekiyorsa örnek dosyayı, DORNIKA Konumundan "
                       "bulabilirsiniz."),
        QString(),
        QStringLiteral(" İLK SATIR BAŞLIK GÖREVİ GÖRMEKTEDİR BOŞ BIRAKINIZ."),
        QStringLiteral("EXCEL SAYFANIZIN ADI \"Sayfa1\" OLARAK BELİRLEMENİZ GEREKİR.  "),
        QString(),
        QStringLiteral("1.SUTUN Ürün Adını barındırmalıdır. "),
        QStringLiteral("2.SUTUN Ürünün Barkodunu barındırmalıdır. "),
        QStringLiteral("3.SUTUN Ürünün Alış Fiyatını barındırmalıdır."),
        QStringLiteral("4.SUTUN Ürünün Satış Fiyatını barındırmalıdır."),
        QStringLiteral("5.SUTUN Ürünün Miktar/Adet/Kg barındırmalıdır."),
        QStringLiteral("6.SUTUN KDV oranını barındırmalıdır."),
        QStringLiteral("Ürün Barkoda göre kontrol edilir eğer varsa Barkod hariç hepsini günceller."),
    }
        .join(QStringLiteral("\r\n"));
}

// Every read failure goes through here. The sheet is forgotten and the staging rows this import
// added are deleted; rejected rows of an earlier apply stay.
ProductImport::Read ProductImport::fail(const QString &message)
{
    close();
    m_scratch.removeOwn(ScratchRows::Table::Staging);
    return {false, message};
}

// where a refused row's fault is: "Satır: 4, Sütun: B (Barkod)"
static QString cellName(int rowNumber, int column, const QStringList &titles)
{
    // The letter is u'A' + column, which gives A to F for the six columns used; the bracketed
    // title is left out when the header cell is blank.
    const QString title = titles.value(column).trimmed();
    return QStringLiteral("Satır: %1, Sütun: %2").arg(rowNumber).arg(QChar(u'A' + column))
           + (title.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(title));
}

// the same on a line of its own, under a message
static QString cellPlace(int rowNumber, int column, const QStringList &titles)
{
    return QStringLiteral("\r") + cellName(rowNumber, column, titles);
}

QString ProductImport::failedRowMessage(const QStringList &row, int rowNumber, const QStringList &titles) const
{
    // Columns are tested left to right, and the first empty one decides the message: a row empty
    // in both A and B reports only A.
    for (int c = 0; c < Columns; ++c) {
        if (row.value(c).trimmed().isEmpty())
            return emptyMessages().at(c) + cellPlace(rowNumber, c, titles);
    }
    // the barcode must read as a number above zero
    static const QRegularExpression number(QStringLiteral("^([+-]?)([0-9]+)(,[0-9]+)?$"));
    const QString barcode = row.at(1).trimmed();
    const QRegularExpressionMatch m = number.match(barcode);
    if (!m.hasMatch())
        return QStringLiteral("%1. satırdaki \"%2\" barkodu bir sayı değil. Lütfen Excel dosyanızı kontrol edip tekrar "
                              "deneyiniz.")
                   .arg(rowNumber)
                   .arg(barcode)
               + cellPlace(rowNumber, 1, titles);
    static const QRegularExpression nonZero(QStringLiteral("[1-9]"));
    // A sign other than minus and a nonzero digit somewhere are both needed: "0,5" passes, "000"
    // and "+0,0" fail, and "-7" fails for its sign.
    const bool aboveZero = m.captured(1) != QLatin1String("-")
                           && (m.captured(2).contains(nonZero) || m.captured(3).contains(nonZero));
    return aboveZero ? QString() : zeroBarcodeMessage() + cellPlace(rowNumber, 1, titles);
}

std::optional<ProductImport::Known> ProductImport::lookup(const QString &barcode) const
{
    // When several products share a barcode, ORDER BY makes the lowest UrunNo the one returned;
    // only the first result row is read.
    db::Query q = m_connection.query(QStringLiteral("SELECT [UrunNo], [BirimSatisFiyati] FROM [Urunler] "
                                                    "WHERE [SeriNumarasi] = ? ORDER BY [UrunNo]"),
                                     {barcode});
    if (!q.next())
        return std::nullopt;
    return Known{q.integer(0), q.money(1)};
}

ProductImport::Read ProductImport::read(const QString &path, bool labelsWanted)
{
    // A read while a sheet is open is refused without touching the current sheet, staging or
    // flags.
    if (m_open)
        return {false, busyMessage()};
    // The previous read's flags and lists are reset before anything can fail, so a failed read
    // reports no staging and no rejected rows.
    m_labelsWanted = labelsWanted;
    m_hasRepriced = false;
    m_staged.clear();
    m_rejectedRows.clear();

    const platform::SheetRows sheet = platform::readSheet(path, sheetName());
    if (!sheet.ok())
        return fail(sheet.error);
    // The first row is the header: it must have at least six cells, is kept as column titles and
    // is never tested as a product.
    if (sheet.rows.isEmpty() || sheet.rows.first().size() < Columns)
        return fail(QStringLiteral("Excel dosyanızın \"%1\" sayfasında en az 6 sütun bulunmalıdır: Ürün Adı, Barkod, "
                                   "Alış Fiyatı, Satış Fiyatı, Miktar ve KDV. Lütfen Excel dosyanızı kontrol edip "
                                   "tekrar deneyiniz.")
                        .arg(sheetName()));
    const QList<QStringList> rows = sheet.rows.mid(1);
    for (int i = 0; i < rows.size(); ++i) {
        // Product index i is sheet row i + 2 (one for the header, one for 1-based numbering). Any
        // single failing row refuses the whole sheet.
        const QString message = failedRowMessage(rows[i], i + 2, sheet.rows.first());
        if (!message.isEmpty())
            return fail(message);
    }
    // Maps each later row to the index of the first row with the same trimmed barcode text; first
    // rows are not keys. Barcodes X, Y, X give {2: 0}. "0123" and "123" count as different.
    QHash<int, int> firstOf;
    {
        QHash<QString, int> seen;
        for (int i = 0; i < rows.size(); ++i) {
            const QString barcode = rows[i].at(1).trimmed();
            if (const auto first = seen.constFind(barcode); first != seen.cend())
                firstOf.insert(i, *first);
            else
                seen.insert(barcode, i);
        }
    }

    // A row gets a label only if it will be saved and is either new or has a changed sale price; a
    // product whose sheet sale price equals the stored one is skipped.
    if (labelsWanted) {
        try {
            db::Transaction tx(m_connection);
            for (int i = 0; i < rows.size(); ++i) {
                if (firstOf.contains(i))
                    continue; // not saved: no label
                const QStringList &row = rows[i];
                const std::optional<Known> found = lookup(row.at(1).trimmed());
                QString flag;
                if (!found) {
                    // The flag goes in field 10: "0" for a new product, "1" for a re-priced one;
                    // labelRows filters Repriced on it.
                    flag = QStringLiteral("0");
                } else {
                    const std::optional<Money> sale = strictPrice(row.at(3));
                    // A sale price that does not parse never equals the stored one, so such a row
                    // is staged as re-priced.
                    if (sale && *sale == found->sale)
                        continue;
                    flag = QStringLiteral("1");
                    m_hasRepriced = true;
                }
                LabelRow label;
                QVariantMap fields;
                for (int c = 0; c < 10; ++c) {
                    // Fields 1 to 6 hold the cells cut to width, 7 to 9 are empty and 10 holds the
                    // flag. label.fields always has ten entries, but empty texts are not written
                    // to the table.
                    const QString text = c < Columns ? scratchText(row.at(c)) : c == 9 ? flag : QString();
                    label.fields << text;
                    if (!text.isEmpty())
                        fields.insert(QStringLiteral("Alan%1").arg(c + 1), text);
                }
                // m_staged keeps the sheet index with each label so that labelRows can drop rows
                // that apply rejects.
                label.key = m_scratch.append(ScratchRows::Table::Staging, fields);
                m_staged.append({i, label});
            }
            tx.commit();
        } catch (const Error &e) {
            m_staged.clear();
            m_hasRepriced = false;
            return fail(e.message());
        }
    }
    // The sheet is kept only after every step has passed; until this point m_open stays false.
    m_titles = sheet.rows.first();
    m_rows = rows;
    m_firstOf = firstOf;
    m_open = true;
    return {true, {}};
}

QString ProductImport::printRefusal(Labels labels) const
{
    // A print needs a ticked box only when this read staged labels; without labelsWanted, None is
    // accepted.
    if (m_labelsWanted && labels == Labels::None)
        return QStringLiteral("Lütfen Hangi barkodların basılacağını seçin. Örneğin Tümü ya da Güncellenecekler.");
    return {};
}

QString ProductImport::applyRefusal(Labels labels) const
{
    // A sheet with only a header opens, but it has no product rows to apply.
    if (!m_open || m_rows.isEmpty())
        return QStringLiteral("Lütfen önce excel verisi ekleyiniz.");
    return printRefusal(labels);
}

std::optional<ProductImport::Values> ProductImport::values(const QStringList &row, int *badColumn)
{
    Values v;
    v.name = row.value(0).trimmed();
    v.barcode = row.value(1).trimmed();
    const auto purchase = strictPrice(row.value(2));
    const auto sale = strictPrice(row.value(3));
    const auto quantity = strictQuantity(row.value(4));
    const auto vat = strictVat(row.value(5));
    const auto fits = [](const QString &text) { return !text.isEmpty() && text.size() <= TextWidth; };
    // All six values are parsed first and then checked in column order, so badColumn names the
    // leftmost bad one. Name and barcode must be 1 to TextWidth characters, so a 300-character
    // name fails here although read() accepted it.
    const bool good[Columns] = {fits(v.name), fits(v.barcode), bool(purchase), bool(sale), bool(quantity), bool(vat)};
    for (int c = 0; c < Columns; ++c) {
        if (!good[c]) {
            if (badColumn)
                *badColumn = c;
            return std::nullopt;
        }
    }
    v.purchase = *purchase;
    v.sale = *sale;
    v.quantity = *quantity;
    v.vat = *vat;
    return v;
}

QString ProductImport::rejectReason(int index, int badColumn, const QString &failure) const
{
    const int rowNumber = index + 2;
    // A repeated barcode outranks every other reason; badColumn is then -1 because values() was
    // never called for that row.
    if (const auto first = m_firstOf.constFind(index); first != m_firstOf.cend())
        return cellName(rowNumber, 1, m_titles)
               + QStringLiteral(": bu barkod %1. satırda da var; aynı barkoddan yalnız ilk satır alınır.").arg(*first + 2);
    if (badColumn >= 0)
        return cellName(rowNumber, badColumn, m_titles) + QStringLiteral(": değer kaydedilemez.");
    // The statement's error text, when one was caught; otherwise the parentheses are empty.
    return QStringLiteral("Satır: %1: kaydedilemedi (%2).").arg(rowNumber).arg(failure);
}

ProductImport::Applied ProductImport::apply(Labels labels)
{
    Applied result;
    // When the apply is refused, done stays false and message gives the reason.
    result.message = applyRefusal(labels);
    if (!result.message.isEmpty())
        return result;

    QSet<int> rejected;
    // All inserts and updates, and the rebuilding of the rejected list, share this one
    // transaction, committed after the loop.
    db::Transaction tx(m_connection);
    // this apply's result and rejects workbook tell of this apply alone
    m_scratch.removeOwn(ScratchRows::Table::Rejected);
    for (int i = 0; i < m_rows.size(); ++i) {
        const QStringList &row = m_rows[i];
        bool saved = false;
        int badColumn = -1;
        QString failure;
        // a later row of a barcode would overwrite the first: it is listed instead
        const std::optional<Values> v = m_firstOf.contains(i) ? std::nullopt : values(row, &badColumn);
        if (v) {
            const products::ImportedProduct product{v->name, v->barcode, v->purchase, v->sale, v->quantity, v->vat};
            try {
                // A barcode already in Urunler updates the lowest-numbered product that has it,
                // keeping its UrunNo; any other barcode inserts a new product.
                if (const std::optional<Known> found = lookup(v->barcode)) {
                    products::updateImported(tx, found->urunNo, product);
                    ++result.updated;
                } else {
                    products::insertImported(tx, product);
                    ++result.inserted;
                }
                saved = true;
            } catch (const Error &e) {
                // a single statement that failed changed nothing; the row is listed below
                failure = e.message();
            }
        }
        // Repeated rows, rows that fail values() and rows whose statement threw all end up here.
        if (!saved) {
            rejected.insert(i);
            QVariantMap reject;
            for (int c = 0; c < Columns; ++c) {
                // barcode first, then name, prices, quantity and (for the rejects workbook) VAT
                const QString text = scratchText(row.value(c == 0 ? 1 : c == 1 ? 0 : c));
                if (!text.isEmpty())
                    reject.insert(QStringLiteral("Alan%1").arg(c + 1), text);
            }
            // Alan7 holds the reason, cut to the field width like every other cell.
            reject.insert(QStringLiteral("Alan7"), scratchText(rejectReason(i, badColumn, failure)));
            m_scratch.append(ScratchRows::Table::Rejected, reject);
        }
    }
    tx.commit();
    // Kept so that labelRows leaves out staged rows that were not written.
    m_rejectedRows = rejected;
    result.rejected = rejected.size();
    result.done = true;

    static const QString success = QStringLiteral("İşleminiz Başarılı bir şekilde gerçekleştirilmiştir.");
    static const QString problems = QStringLiteral("FAKAT SORUN TEŞKİL EDİP KAYDEDİLMEYEN ÜRÜNLER TESPİT ETTİK. İŞLEM "
                                                   "SONRASI EXCEL DOSYASI OLARAK SİZE SUNACAĞIZ.\r\nDÜZENLEYİP TEKRAR "
                                                   "YÜKLEYİNİZ.");
    // The rejected keys were cleared by removeOwn above, so this equals !rejected.isEmpty(): only
    // this apply's rejects are counted.
    const bool anyRejected = !m_scratch.keys(ScratchRows::Table::Rejected).isEmpty();
    // Only the message differs by the ticked box; nothing here prints.
    switch (labels) {
    case Labels::All:
        result.message = success + QStringLiteral(" Şimdi Tüm Barkodlar basılmaya başlanacaktır. ")
                         + (anyRejected ? QStringLiteral("\r\n") + problems : QString());
        break;
    case Labels::Repriced:
        result.message = success + QStringLiteral(" Şimdi Güncellenen Barkodlar basılmaya başlanacaktır.")
                         + (anyRejected ? QStringLiteral(" \r\n") + problems : QString());
        break;
    case Labels::None:
        result.message = success + (anyRejected ? QStringLiteral("\r\n") + problems : QString());
        break;
    }
    return result;
}

QList<ProductImport::LabelRow> ProductImport::labelRows(Labels labels) const
{
    QList<LabelRow> rows;
    // None returns no rows even when labels were staged.
    if (labels == Labels::None)
        return rows;
    for (const Staged &s : m_staged) {
        if (m_rejectedRows.contains(s.sheetRow))
            continue;
        // Repriced keeps only rows flagged "1" in field 10; All also keeps new products flagged
        // "0".
        if (labels == Labels::Repriced && s.row.fields.value(9) != QLatin1String("1"))
            continue;
        rows << s.row;
    }
    return rows;
}

QList<QStringList> ProductImport::rejectedRows() const
{
    QList<QStringList> rows;
    // One query per tracked key, in the order the keys were added, which is sheet order; a key
    // whose row is gone is skipped.
    const QList<int> keys = m_scratch.keys(ScratchRows::Table::Rejected);
    for (int key : keys) {
        db::Query q = m_connection.query(
            QStringLiteral("SELECT [Alan2], [Alan1], [Alan3], [Alan4], [Alan5], [Alan6], [Alan7] FROM [Tablo2] "
                           "WHERE [Kimlik] = ?"),
            {key});
        if (q.next())
            rows << QStringList{q.text(0), q.text(1), q.text(2), q.text(3), q.text(4), q.text(5), q.text(6)};
    }
    return rows;
}

void ProductImport::close()
{
    // Staging rows, m_staged and m_rejectedRows are left untouched, so labelRows still answers
    // after close.
    m_open = false;
    m_titles.clear();
    m_rows.clear();
    m_firstOf.clear();
}

} // namespace shell
