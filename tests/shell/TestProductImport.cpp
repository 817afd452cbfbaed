/*
 * Qt Test cases for the Excel product import. ProductImport reads the "Sayfa1" sheet's six columns
 * (name, barcode, purchase price, sale price, quantity and VAT). When labels are wanted, it stages
 * rows that need a label into scratch table Tablo3 through ScratchRows. apply then writes the
 * products to Urunler and reports how many rows were inserted, updated and rejected, with a result
 * text. A workbook is read once per opening, and a further read needs close() first. The cases
 * check that a failed or refused step stages nothing and leaves other features' scratch rows
 * alone. They also cover a round trip of the exported list, repeated barcodes, result texts and
 * refusals, and ImportLabel's choice of design and printer. Finally they drive the same sequence
 * through TFormFisAyar's import tab with queued dialog answers.
 */
#include "AccountFixture.h"
#include "ShopBuilders.h"
#include "TestRegistry.h"
#include "TestWorkbooks.h"

#include "core/TurkishText.h"
#include "db/Query.h"
#include "platform/DesktopOpen.h"
#include "platform/SettingsNames.h"
#include "platform/SheetExport.h"
#include "platform/SheetRead.h"
#include "products/ProductEditorLists.h"
#include "report/PrinterChoice.h"
#include "shell/ImportLabel.h"
#include "shell/ProductImport.h"
#include "shell/TFormFisAyar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QTableView>
#include <QHeaderView>
#include <QTest>
#include <QTimer>

using shell::ProductImport;
using Labels = shell::ProductImport::Labels;
using Table = shell::ScratchRows::Table;

namespace {

// The entry the design and printer boxes hold when nothing is chosen. It is built from UTF-8
// because it holds Ş.
const QString Bos = QString::fromUtf8("BOŞ");
const QString Success = QStringLiteral("İşleminiz Başarılı bir şekilde gerçekleştirilmiştir.");
// Added after Success and a "\r\n" when an apply rejects rows; resultTexts fixes the exact joins.
const QString Problems = QStringLiteral("FAKAT SORUN TEŞKİL EDİP KAYDEDİLMEYEN ÜRÜNLER TESPİT ETTİK. İŞLEM SONRASI "
                                        "EXCEL DOSYASI OLARAK SİZE SUNACAĞIZ.\r\nDÜZENLEYİP TEKRAR YÜKLEYİNİZ.");

using testshop::count;
using testshop::m;

// The header row every test sheet starts with. Its order gives the column letters A to F used in
// the messages, and the titles shown in brackets beside them.
QVariantList titles()
{
    return {QStringLiteral("Ürün Adı"), QStringLiteral("Barkod"), QStringLiteral("Alış"), QStringLiteral("Satış"),
            QStringLiteral("Miktar"), QStringLiteral("KDV")};
}

// Adds a product with fixed defaults: category 4, group MEYVE, unit Kg, purchase price 1, stock 5
// in both stock columns and VAT 8. The sale price is given as comma-decimal text for m. Any key in
// more replaces the default, and the key of the new row is returned.
int addProduct(db::Connection &c, const QString &name, const QString &barcode, const char *sale,
               const QVariantMap &more = {})
{
    QVariantMap row{{QStringLiteral("SeriNumarasi"), barcode},
                    {QStringLiteral("KategoriNo"), 4},
                    {QStringLiteral("GrupAdi"), QStringLiteral("MEYVE")},
                    {QStringLiteral("UrunBirim"), QStringLiteral("Kg")},
                    {QStringLiteral("BirimAlisFiyati"), QVariant::fromValue(m("1"))},
                    {QStringLiteral("BirimSatisFiyati"), QVariant::fromValue(m(sale))},
                    {QStringLiteral("StoktakiBirimMiktari"), QVariant::fromValue(m("5"))},
                    {QStringLiteral("StoktakiBirimMiktari2"), QVariant::fromValue(m("5"))},
                    {QStringLiteral("KDV"), 8}};
    // QVariantMap::insert replaces an existing key, which is how more overrides a default.
    for (auto it = more.begin(); it != more.end(); ++it)
        row.insert(it.key(), it.value());
    return testshop::addProduct(c, name, row);
}

// a product's row by its barcode: the named columns as texts
QStringList product(db::Connection &c, const QString &barcode, const QStringList &columns)
{
    // Column names are bracket-quoted for the SQL, and the barcode goes in as a bound parameter.
    QStringList quoted;
    for (const QString &col : columns)
        quoted << QStringLiteral("[%1]").arg(col);
    db::Query q = c.query(QStringLiteral("SELECT %1 FROM [Urunler] WHERE [SeriNumarasi] = ?").arg(quoted.join(u',')),
                          {barcode});
    QStringList values;
    if (q.next()) {
        for (int i = 0; i < columns.size(); ++i) {
            const QVariant v = q.raw(i);
            // Money columns are formatted with formatShort, so a price compares as "4,75". Every
            // other column is compared as its plain string. A barcode with no product gives an
            // empty list.
            values << (c.table(QStringLiteral("Urunler")).column(columns[i]).type == db::ColumnType::Money
                           ? trtext::formatShort(q.money(i))
                           : v.toString());
        }
    }
    return values;
}

// other features' rows in the scratch tables (a held sale, a day figure)
void addForeignRows(db::Connection &c)
{
    // A held sale in Tablo3 and a day figure in Tablo2 that the import must neither remove nor
    // count as its own.
    c.insert(QStringLiteral("Tablo3"), {{QStringLiteral("Alan1"), QStringLiteral("bekleyen satış")},
                                        {QStringLiteral("Alan10"), QStringLiteral("1")}});
    c.insert(QStringLiteral("Tablo2"), {{QStringLiteral("Alan1"), QStringLiteral("gün özeti")}});
}

// True only when each scratch table holds exactly its one foreign row, with its text unchanged.
// This shows both that the import left those rows alone and that no import row stayed in Tablo3 or
// Tablo2.
bool foreignRowsAlone(db::Connection &c)
{
    return count(c, QStringLiteral("Tablo3")) == 1 && count(c, QStringLiteral("Tablo2")) == 1
           && c.scalar(QStringLiteral("SELECT [Alan1] FROM [Tablo3]")).toString() == QStringLiteral("bekleyen satış")
           && c.scalar(QStringLiteral("SELECT [Alan1] FROM [Tablo2]")).toString() == QStringLiteral("gün özeti");
}

// Writes the rows as "urunler", or as name, with an .xls or .xlsx extension in the environment. It
// returns an empty path when writing fails, so a later read fails too.
QString writeBook(const TestEnvironment &env, bool xls, const QList<QVariantList> &rows, const QString &name = {})
{
    const QString path = env.path((name.isEmpty() ? QStringLiteral("urunler") : name)
                                  + (xls ? QStringLiteral(".xls") : QStringLiteral(".xlsx")));
    const bool ok = xls ? testbook::writeXls(path, rows) : testbook::writeXlsx(path, rows);
    return ok ? path : QString();
}

// the file dialog's answer, as typed into its name box (a dialog shown again
// keeps its earlier selection otherwise)
void pick(QFileDialog *dialog, const QString &path)
{
    // The name box is found by its object name inside the dialog.
    dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
    static_cast<QDialog *>(dialog)->accept();
}

// an import over a shop, as the settings window holds one
struct ImportFixture : ShopFixture {
    // Declared before import, which takes the scratch rows by reference, so the scratch rows are
    // built first.
    shell::ScratchRows scratch{*connection};
    ProductImport import{*connection, scratch};
};

} // namespace

class TestProductImport : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each row breaks one cell of an otherwise good product. The expected message names the cause,
    // the sheet row and the column letter with its title.
    void failedReadsLeaveNothing_data()
    {
        QTest::addColumn<QVariantList>("badRow");
        QTest::addColumn<QString>("message");
        const auto check = [](const char *what) {
            return QString::fromUtf8(what)
                   + QStringLiteral(" Ürün ya da Ürünler mevcut Lütfen Excel dosyanızı kontrol edip tekrar deneyiniz.");
        };
        // The barcode is a double, as Excel stores a number.
        const QVariantList good{QStringLiteral("Elma"), 869001.0, 1.5, 2.5, 10, 8};
        auto without = [&](int column) {
            QVariantList row = good;
            row[column] = QVariant();
            return row;
        };
        // each names the sheet's row (the fourth) and the column at fault with its title
        QTest::newRow("name") << without(0) << check("Ürün Adı Boş") + "\rSatır: 4, Sütun: A (Ürün Adı)";
        QTest::newRow("barcode") << without(1) << check("Barkodu Boş") + "\rSatır: 4, Sütun: B (Barkod)";
        QTest::newRow("purchase price") << without(2) << check("Ürün Alış Fiyatı Boş") + "\rSatır: 4, Sütun: C (Alış)";
        QTest::newRow("sale price") << without(3) << check("Ürün Satış Fiyatı Boş") + "\rSatır: 4, Sütun: D (Satış)";
        QTest::newRow("quantity") << without(4)
                                  << check("Ürünlerden Miktar/Kg/Adet kısmı Boş olan") + "\rSatır: 4, Sütun: E (Miktar)";
        QTest::newRow("VAT") << without(5) << check("Ürünlerden KDV kısmı Boş olan") + "\rSatır: 4, Sütun: F (KDV)";
        // A name of blanks only counts as empty.
        QTest::newRow("name blank") << QVariantList{QStringLiteral("  "), 869001.0, 1.5, 2.5, 10, 8}
                                    << check("Ürün Adı Boş") + "\rSatır: 4, Sütun: A (Ürün Adı)";
        // the first failing test in column order wins
        QTest::newRow("name before VAT") << QVariantList{QVariant(), 869001.0, 1.5, 2.5, 10, QVariant()}
                                         << check("Ürün Adı Boş") + "\rSatır: 4, Sütun: A (Ürün Adı)";
        QTest::newRow("barcode zero") << QVariantList{QStringLiteral("Elma"), 0, 1.5, 2.5, 10, 8}
                                      << check("Barkodu 0 (Sıfır) a eşit,") + "\rSatır: 4, Sütun: B (Barkod)";
        // A negative barcode gets the same message as zero.
        QTest::newRow("barcode negative") << QVariantList{QStringLiteral("Elma"), QStringLiteral("-5"), 1.5, 2.5, 10, 8}
                                          << check("Barkodu 0 (Sıfır) a eşit,") + "\rSatır: 4, Sütun: B (Barkod)";
        // This message counts the bad row as the 3rd, so the case reads path2, where that row is
        // the sheet's third.
        QTest::newRow("barcode no number")
            << QVariantList{QStringLiteral("Elma"), QStringLiteral("ABC-1"), 1.5, 2.5, 10, 8}
            << QStringLiteral("3. satırdaki \"ABC-1\" barkodu bir sayı değil. Lütfen Excel dosyanızı kontrol edip "
                              "tekrar deneyiniz.\rSatır: 3, Sütun: B (Barkod)");
    }
    void failedReadsLeaveNothing()
    {
        QFETCH(QVariantList, badRow);
        QFETCH(QString, message);
        ImportFixture f;
        addForeignRows(*f.connection);
        // Armut already exists with sale price 1, so the sheet row pricing it at 9 re-prices it
        // and would be staged ahead of the bad row.
        addProduct(*f.connection, QStringLiteral("Armut"), QStringLiteral("869002"), "1");
        // a new and a re-priced product before the bad row would have been staged
        const QList<QVariantList> rows = {titles(),
                                          {QStringLiteral("Kiraz"), 869003.0, 1, 2, 3, 8},
                                          {QStringLiteral("Armut"), 869002.0, 1, 9, 3, 8}};
        // The header is row 1, Kiraz row 2 and Armut row 3, so the appended bad row is row 4.
        const QString path = writeBook(f.env, false, rows + QList<QVariantList>{badRow});
        // the bad row is the sheet's fourth ("no number" names it by its sheet row)
        QList<QVariantList> withBadThird = rows;
        // Inserted at index 2, the bad row becomes the sheet's third row and Armut moves to the
        // fourth.
        withBadThird.insert(2, badRow);
        const QString path2 = writeBook(f.env, false, withBadThird, QStringLiteral("ucuncu"));

        const ProductImport::Read read =
            f.import.read(message.startsWith(QStringLiteral("3.")) ? path2 : path, true);
        QVERIFY(!read.ok);
        QCOMPARE(read.message, message);
        QVERIFY(!f.import.isOpen());
        QVERIFY(f.import.rows().isEmpty());
        QVERIFY(foreignRowsAlone(*f.connection));
        QVERIFY(f.scratch.keys(Table::Staging).isEmpty());
        // After a failed read there is nothing to apply, and applyRefusal says so.
        QCOMPARE(f.import.applyRefusal(Labels::All), QStringLiteral("Lütfen önce excel verisi ekleyiniz."));

        // corrected, it reads again
        const QString fixed = writeBook(f.env, false, rows, QStringLiteral("duzeltilmis"));
        // The same import reads again after the failure, and stages Kiraz as new and Armut as
        // re-priced.
        QVERIFY(f.import.read(fixed, true).ok);
        QCOMPARE(f.scratch.keys(Table::Staging).size(), 2);
    }

    // The list "Ürünler Excel Dışa Aktar" writes reads back through the import:
    // every product found by its barcode, and nothing of it changed.
    void exportedProductListReadsBackUnchanged()
    {
        ImportFixture f;
        db::Connection &c = *f.connection;
        addProduct(c, QStringLiteral("Elma"), QStringLiteral("869001"), "4,75");
        // A name starting with "=", a 13-digit barcode, a four-decimal purchase price, a negative
        // stock and VAT 18 must all come back unchanged.
        addProduct(c, QStringLiteral("=Çay 1.000 g"), QStringLiteral("8690000000017"), "1234,5",
                   {{QStringLiteral("BirimAlisFiyati"), QVariant::fromValue(m("0,1235"))},
                    {QStringLiteral("StoktakiBirimMiktari"), QVariant::fromValue(m("-2,5"))},
                    {QStringLiteral("StoktakiBirimMiktari2"), QVariant::fromValue(m("-2,5"))},
                    {QStringLiteral("KDV"), 18}});
        // The leading zero of "0200" must survive the round trip.
        addProduct(c, QStringLiteral("Peynir"), QStringLiteral("0200"), "99,99",
                   {{QStringLiteral("StoktakiBirimMiktari"), QVariant::fromValue(m("1,25"))},
                    {QStringLiteral("StoktakiBirimMiktari2"), QVariant::fromValue(m("1,25"))},
                    {QStringLiteral("KDV"), 1}});
        const QStringList columns = {QStringLiteral("UrunAdi"), QStringLiteral("BirimAlisFiyati"),
                                     QStringLiteral("BirimSatisFiyati"), QStringLiteral("StoktakiBirimMiktari"),
                                     QStringLiteral("StoktakiBirimMiktari2"), QStringLiteral("KDV"),
                                     QStringLiteral("GrupAdi")};
        const QStringList barcodes = {QStringLiteral("869001"), QStringLiteral("8690000000017"), QStringLiteral("0200")};
        QList<QStringList> before;
        for (const QString &barcode : barcodes)
            before << product(c, barcode, columns);

        platform::SheetRecorder recorder;
        platform::SheetExport sheet(QStringLiteral("Ürünler"));
        // Makes the shop's products table see rows added straight through the connection before it
        // is exported.
        f.shop->tableUrunler.refresh();
        products::exportProducts(f.shop->tableUrunler, sheet);
        QVERIFY(sheet.finish());
        const QString path = f.env.path(QStringLiteral("Ürünler.xlsx"));
        QVERIFY(platform::writeWorkbook(recorder.sheets().first(), path));

        const ProductImport::Read read = f.import.read(path, false);
        QVERIFY2(read.ok, qPrintable(read.message));
        QCOMPARE(f.import.rows().size(), 3);
        const ProductImport::Applied applied = f.import.apply(Labels::None);
        // All three rows match existing barcodes, so all three are updates and none is an insert.
        QCOMPARE(applied.updated, 3);
        QCOMPARE(applied.inserted, 0);
        QCOMPARE(applied.rejected, 0);
        QCOMPARE(count(c, QStringLiteral("Urunler")), 3);
        for (int i = 0; i < barcodes.size(); ++i)
            QCOMPARE(product(c, barcodes[i], columns), before[i]);
    }

    void unreadableWorkbooksLeaveNothing()
    {
        ImportFixture f;
        addForeignRows(*f.connection);
        struct Case {
            QString path;
            QString message;
        };
        QFile junk(f.env.path(QStringLiteral("bozuk.xlsx")));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not a workbook");
        junk.close();
        // A sheet named "Ürünler" where "Sayfa1" is expected.
        testbook::Options other;
        other.sheetName = QStringLiteral("Ürünler");
        const QString wrongSheet = f.env.path(QStringLiteral("baska.xls"));
        QVERIFY(testbook::writeXls(wrongSheet, {titles()}, other));
        // A sheet with only two columns, where at least six are required.
        const QString narrow = writeBook(f.env, false, {{QStringLiteral("Ad"), QStringLiteral("Barkod")},
                                                        {QStringLiteral("Elma"), 869001.0}});
        // a row number no sheet holds, after rows that would have been staged
        const QString hostile = f.env.path(QStringLiteral("kotu.xlsx"));
        // The second row is numbered with the largest 32-bit signed value, far beyond the
        // 1,048,576 rows the message allows.
        QVERIFY(testbook::writeRawXlsx(
            hostile, "<sheetData><row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>Elma</t></is></c><c r=\"B2\"><v>869001"
                     "</v></c></row><row r=\"2147483647\"><c r=\"A2147483647\"><v>1</v></c></row></sheetData>"));
        const QList<Case> cases = {
            {hostile, QStringLiteral("\"kotu.xlsx\" dosyası okunamayacak kadar büyük: bir sayfada en çok 1.048.576 "
                                     "satır ve 16.384 sütun, açıldığında en çok 200 MB okunur. Lütfen listenizi bölüp "
                                     "tekrar deneyiniz.")},
            {junk.fileName(), QStringLiteral("\"bozuk.xlsx\" dosyası okunamadı. Dosyanın bozuk olmadığından ve Excel "
                                             "dosyası olduğundan emin olup tekrar deneyiniz.")},
            {wrongSheet, QStringLiteral("Excel dosyanızda \"Sayfa1\" adlı sayfa bulunamadı. Lütfen sayfanızın adını "
                                        "\"Sayfa1\" olarak belirleyip tekrar deneyiniz.")},
            {narrow, QStringLiteral("Excel dosyanızın \"Sayfa1\" sayfasında en az 6 sütun bulunmalıdır: Ürün Adı, Barkod, "
                                    "Alış Fiyatı, Satış Fiyatı, Miktar ve KDV. Lütfen Excel dosyanızı kontrol edip "
                                    "tekrar deneyiniz.")},
        };
        // One import serves every case, so each failure must leave it closed and ready for the
        // next read.
        for (const Case &c : cases) {
            const ProductImport::Read read = f.import.read(c.path, true);
            QVERIFY(!read.ok);
            QCOMPARE(read.message, c.message);
            QVERIFY(!f.import.isOpen());
            QVERIFY(foreignRowsAlone(*f.connection));
            QVERIFY(f.scratch.keys(Table::Staging).isEmpty());
        }
    }

    void stagingAndASecondRead()
    {
        ImportFixture f;
        addForeignRows(*f.connection);
        addProduct(*f.connection, QStringLiteral("Armut"), QStringLiteral("869002"), "2,5");
        addProduct(*f.connection, QStringLiteral("Elma"), QStringLiteral("869001"), "4");
        // Armut is renamed at the same price 2,5, Elma's price goes from 4 to 4,25, and Kiraz is
        // new. Only Elma and Kiraz need a label.
        const QString path = writeBook(f.env, true,
                                       {titles(),
                                        {QStringLiteral("Armut yeni adı"), 869002.0, 1, 2.5, 7, 8}, // same price
                                        {QStringLiteral("Elma"), 869001.0, 1, QStringLiteral("4,25"), 7, 8},
                                        {QStringLiteral("Kiraz"), 8690000000017.0, 1, 30, 7, 8}});
        // no labels wanted: nothing staged
        QVERIFY(f.import.read(path, false).ok);
        QCOMPARE(f.import.rows().size(), 3);
        QVERIFY(f.scratch.keys(Table::Staging).isEmpty());
        // close() is what allows the same import to read again.
        f.import.close();

        QVERIFY(f.import.read(path, true).ok);
        const QList<int> keys = f.scratch.keys(Table::Staging);
        QCOMPARE(keys.size(), 2);
        QStringList staged;
        for (int key : keys) {
            db::Query q = f.connection->query(
                QStringLiteral("SELECT [Alan1], [Alan2], [Alan4], [Alan6], [Alan10] FROM [Tablo3] WHERE [Kimlik] = ?"), {key});
            QVERIFY(q.next());
            staged << QStringList{q.text(0), q.text(1), q.text(2), q.text(3), q.text(4)}.join(u'|');
        }
        // Alan10 is 1 for the re-priced Elma and 0 for the new Kiraz. This is how Repriced selects
        // one row and All selects two.
        QCOMPARE(staged, (QStringList{QStringLiteral("Elma|869001|4,25|8|1"),
                                      QStringLiteral("Kiraz|8690000000017|30|8|0")}));
        QVERIFY(f.import.hasRepriced());
        QCOMPARE(f.import.labelRows(Labels::Repriced).size(), 1);
        QCOMPARE(f.import.labelRows(Labels::All).size(), 2);
        QVERIFY(f.import.labelRows(Labels::None).isEmpty());

        // one workbook per opening: a second read is refused and changes nothing
        const ProductImport::Read again = f.import.read(path, true);
        QVERIFY(!again.ok);
        QCOMPARE(again.message, QStringLiteral("Aktif Bir işleminiz bulunmktadır."));
        QVERIFY(f.import.isOpen());
        QCOMPARE(f.scratch.keys(Table::Staging), keys);
        // removeOwn deletes only the import's scratch rows; the foreign ones stay.
        f.scratch.removeOwn();
        QVERIFY(foreignRowsAlone(*f.connection));
    }

    void applyWritesTheNamedFields_data()
    {
        QTest::addColumn<bool>("xls");
        QTest::newRow("xlsx") << false;
        QTest::newRow("xls") << true;
    }
    void applyWritesTheNamedFields()
    {
        QFETCH(bool, xls);
        ImportFixture f;
        db::Connection &c = *f.connection;
        addForeignRows(c);
        // Elma carries derived fields (BarkodFiyat2, HizliButonNo, KDVtutariSatis) that the apply
        // must not touch.
        addProduct(c, QStringLiteral("Elma"), QStringLiteral("869001"), "4",
                   {{QStringLiteral("BarkodFiyat2"), QVariant::fromValue(m("3,5"))},
                    {QStringLiteral("HizliButonNo"), QStringLiteral("7")},
                    {QStringLiteral("KDVtutariSatis"), QVariant::fromValue(m("0,3"))}});
        // Elma is updated. Kiraz (negative stock, VAT 1) and Binlik (sale "1.234,5" read as
        // 1234,5) are inserted. Three rows are rejected: a VAT of "18,5", a purchase price written
        // with a point ("12.50"), and a negative sale price. That gives 2 inserted, 1 updated and
        // 3 rejected.
        const QString path = writeBook(f.env, xls,
                                       {titles(),
                                        {QStringLiteral("Elma Starking"), 869001.0, 2.25, QStringLiteral("4,75"), 3, 18},
                                        {QStringLiteral("Kiraz"), 8690000000017.0, 10, 1234.5, -2.5, 1},
                                        {QStringLiteral("=Bozuk KDV"), 8690000000024.0, 1, 2, 3, QStringLiteral("18,5")},
                                        {QStringLiteral("Noktalı"), 8690000000031.0, QStringLiteral("12.50"), 2, 3, 8},
                                        {QStringLiteral("Eksi fiyat"), 8690000000048.0, 1, -2, 3, 8},
                                        {QStringLiteral("Binlik"), 8690000000055.0, 1, QStringLiteral("1.234,5"), 3, 8}});
        QVERIFY(f.import.read(path, false).ok);
        const ProductImport::Applied applied = f.import.apply(Labels::None);
        QVERIFY(applied.done);
        QCOMPARE(applied.inserted, 2);
        QCOMPARE(applied.updated, 1);
        QCOMPARE(applied.rejected, 3);
        QCOMPARE(applied.message, Success + QStringLiteral("\r\n") + Problems);

        const QStringList columns = {QStringLiteral("UrunAdi"), QStringLiteral("BirimAlisFiyati"),
                                     QStringLiteral("BirimSatisFiyati"), QStringLiteral("StoktakiBirimMiktari"),
                                     QStringLiteral("StoktakiBirimMiktari2"), QStringLiteral("KDV"),
                                     QStringLiteral("KategoriNo"), QStringLiteral("GrupAdi"), QStringLiteral("UrunBirim"),
                                     QStringLiteral("BarkodFiyat2"), QStringLiteral("HizliButonNo"),
                                     QStringLiteral("KDVtutariSatis")};
        // stock replaced, not added to; group, unit and derived prices as they were
        QCOMPARE(product(c, QStringLiteral("869001"), columns),
                 (QStringList{"Elma Starking", "2,25", "4,75", "3", "3", "18", "4", "MEYVE", "Kg", "3,5", "7", "0,3"}));
        // a new product: group 1 "GENEL", "Adet", its 13 digits as they were
        QCOMPARE(product(c, QStringLiteral("8690000000017"), columns),
                 (QStringList{"Kiraz", "10", "1234,5", "-2,5", "-2,5", "1", "1", "GENEL", "Adet", "0", "", "0"}));
        QCOMPARE(product(c, QStringLiteral("8690000000055"), {QStringLiteral("BirimSatisFiyati")}),
                 QStringList{QStringLiteral("1234,5")});
        // Elma, Kiraz and Binlik; no rejected row reached Urunler.
        QCOMPARE(count(c, QStringLiteral("Urunler")), 3);

        // Each rejected row comes back as its six cells in text, as the sheet had them, plus a
        // reason naming the sheet row and the column. For example, "=Bozuk KDV" is row 4, after
        // the header, Elma and Kiraz.
        const QList<QStringList> rejected = f.import.rejectedRows();
        // each with the cell that could not be stored
        QCOMPARE(rejected, (QList<QStringList>{{"=Bozuk KDV", "8690000000024", "1", "2", "3", "18,5",
                                                "Satır: 4, Sütun: F (KDV): değer kaydedilemez."},
                                               {"Noktalı", "8690000000031", "12.50", "2", "3", "8",
                                                "Satır: 5, Sütun: C (Alış): değer kaydedilemez."},
                                               {"Eksi fiyat", "8690000000048", "1", "-2", "3", "8",
                                                "Satır: 6, Sütun: D (Satış): değer kaydedilemez."}}));

        // applied again: every product exists; the rejects of the first apply are not repeated
        const ProductImport::Applied second = f.import.apply(Labels::None);
        QCOMPARE(second.inserted, 0);
        QCOMPARE(second.updated, 3);
        QCOMPARE(second.rejected, 3);
        QCOMPARE(f.import.rejectedRows().size(), 3);
        // Tablo2 holds four rows, the foreign one and three more, so the second apply added
        // nothing there.
        QCOMPARE(count(c, QStringLiteral("Tablo2")), 4);
        QCOMPARE(count(c, QStringLiteral("Urunler")), 3);
        f.scratch.removeOwn();
        QVERIFY(foreignRowsAlone(c));
    }

    // Rows of one workbook that share a barcode: the first is taken whole, the
    // later ones are neither counted, staged for a label nor saved, and are
    // listed with the rows not saved, saying why.
    void repeatedBarcodes()
    {
        AccountFixture f;
        db::Connection &c = *f.connection;
        addProduct(c, QStringLiteral("Çay"), QStringLiteral("869011"), "40");
        // Barcode 869010 is on sheet rows 2, 3 and 6, and 869011 on rows 4 and 5. That leaves two
        // products and three repeats. The row with the price "abc" is rejected as a repeat, not
        // for its price.
        const QString path = writeBook(f.env, false,
                                       {titles(),
                                        {QStringLiteral("Zeytinyağı 1 L #10"), 869010.0, 12, QStringLiteral("17,15"), 19, 8},
                                        {QStringLiteral("Zeytinyağı 1 L #11"), 869010.0, 13, QStringLiteral("18,00"), 5, 8},
                                        {QStringLiteral("Çay"), 869011.0, 30, 45, 7, 8},
                                        {QStringLiteral("Çay ikinci"), 869011.0, 30, 46, 7, 8},
                                        {QStringLiteral("Zeytinyağı 1 L #12"), 869010.0, 1, QStringLiteral("abc"), 5, 8}});
        // AccountFixture supplies the main-window services the settings window opens over.
        QPointer<shell::TFormFisAyar> w = shell::TFormFisAyar::openFromMenu(f.main);
        // The Yes answers "Barkod Basacak misiniz?", so the read stages labels.
        f.env.dialogs().queue(dialogs::Answer::Yes); // labels wanted
        QTimer::singleShot(0, w, [&] { pick(w->OpenDialog2, path); });
        // BitBtn18 reads a workbook through OpenDialog2; importTab uses BitBtn14 for .xls.
        w->BitBtn18->click();
        QCOMPARE(w->Label29->text(), QStringLiteral("Toplam Ürün Sayısı :2"));
        QVERIFY(!w->LabelTekrarBarkod->isHidden());
        QCOMPARE(w->LabelTekrarBarkod->text(), QStringLiteral("Barkodu önceki bir satırla aynı olan 3 satır "
                                                              "kaydedilmeyecek; yalnız ilk satır alınır."));
        // The grid shows all five sheet rows, repeats included, while the product total counts
        // two.
        QCOMPARE(w->DBGrid1->model()->rowCount(), 5); // the sheet shown whole
        ProductImport &import = w->productImport();
        QStringList staged;
        for (const ProductImport::LabelRow &row : import.labelRows(Labels::All))
            staged << row.fields.value(0);
        QCOMPARE(staged, (QStringList{QStringLiteral("Zeytinyağı 1 L #10"), QStringLiteral("Çay")}));

        // Çay already exists and is updated, and the 869010 product is inserted.
        const ProductImport::Applied applied = import.apply(Labels::All);
        QCOMPARE(applied.inserted, 1);
        QCOMPARE(applied.updated, 1);
        QCOMPARE(applied.rejected, 3);
        QVERIFY(applied.message.endsWith(Problems));
        QCOMPARE(product(c, QStringLiteral("869010"), {QStringLiteral("UrunAdi"), QStringLiteral("BirimSatisFiyati"),
                                                       QStringLiteral("StoktakiBirimMiktari")}),
                 (QStringList{"Zeytinyağı 1 L #10", "17,15", "19"}));
        QCOMPARE(product(c, QStringLiteral("869011"), {QStringLiteral("UrunAdi"), QStringLiteral("BirimSatisFiyati")}),
                 (QStringList{"Çay", "45"}));
        // The reason gives the sheet row of the first row with that barcode: 2 for 869010 and 4
        // for 869011.
        const QString reason = QStringLiteral("Sütun: B (Barkod): bu barkod %1. satırda da var; aynı barkoddan yalnız "
                                              "ilk satır alınır.");
        QCOMPARE(import.rejectedRows(),
                 (QList<QStringList>{{"Zeytinyağı 1 L #11", "869010", "13", "18,00", "5", "8",
                                      QStringLiteral("Satır: 3, ") + reason.arg(2)},
                                     {"Çay ikinci", "869011", "30", "46", "7", "8", QStringLiteral("Satır: 5, ") + reason.arg(4)},
                                     {"Zeytinyağı 1 L #12", "869010", "1", "abc", "5", "8",
                                      QStringLiteral("Satır: 6, ") + reason.arg(2)}}));
        delete w;
    }

    void resultTexts_data()
    {
        QTest::addColumn<int>("labels");
        QTest::addColumn<bool>("withRejects");
        QTest::addColumn<QString>("text");
        // The expected texts are matched exactly, including the spaces around each join.
        const QString all = Success + QStringLiteral(" Şimdi Tüm Barkodlar basılmaya başlanacaktır. ");
        const QString repriced = Success + QStringLiteral(" Şimdi Güncellenen Barkodlar basılmaya başlanacaktır.");
        QTest::newRow("Tümü") << int(Labels::All) << false << all;
        QTest::newRow("Tümü, rejects") << int(Labels::All) << true << all + QStringLiteral("\r\n") + Problems;
        QTest::newRow("Güncellenecekler") << int(Labels::Repriced) << false << repriced;
        QTest::newRow("Güncellenecekler, rejects")
            << int(Labels::Repriced) << true << repriced + QStringLiteral(" \r\n") + Problems;
        QTest::newRow("neither") << int(Labels::None) << false << Success;
        QTest::newRow("neither, rejects") << int(Labels::None) << true << Success + QStringLiteral("\r\n") + Problems;
    }
    // Reads with labels not wanted, yet applyRefusal stays empty and the result text still follows
    // the ticked option.
    void resultTexts()
    {
        QFETCH(int, labels);
        QFETCH(bool, withRejects);
        QFETCH(QString, text);
        ImportFixture f;
        QList<QVariantList> rows = {titles(), {QStringLiteral("Elma"), 869001.0, 1, 2, 3, 8}};
        // A VAT given as the text "yüzde 8" makes this row a reject.
        if (withRejects)
            rows << QVariantList{QStringLiteral("Armut"), 869002.0, 1, 2, 3, QStringLiteral("yüzde 8")};
        // no labels wanted: the text still follows the ticked box
        QVERIFY(f.import.read(writeBook(f.env, false, rows), false).ok);
        QCOMPARE(f.import.applyRefusal(Labels(labels)), QString());
        QCOMPARE(f.import.apply(Labels(labels)).message, text);
    }

    // apply refuses with no read, and it refuses after a read of the header row alone. After a
    // read that wanted labels, it also refuses Labels::None and writes no product.
    void refusedApplies()
    {
        ImportFixture f;
        QCOMPARE(f.import.apply(Labels::All).message, QStringLiteral("Lütfen önce excel verisi ekleyiniz."));
        // titles alone: no rows to apply
        QVERIFY(f.import.read(writeBook(f.env, false, {titles()}), true).ok);
        QCOMPARE(f.import.apply(Labels::None).message, QStringLiteral("Lütfen önce excel verisi ekleyiniz."));
        f.import.close();
        QVERIFY(f.import.read(writeBook(f.env, false, {titles(), {QStringLiteral("Elma"), 869001.0, 1, 2, 3, 8}},
                                        QStringLiteral("bir")),
                              true)
                    .ok);
        const ProductImport::Applied refused = f.import.apply(Labels::None);
        QVERIFY(!refused.done);
        QCOMPARE(refused.message,
                 QStringLiteral("Lütfen Hangi barkodların basılacağını seçin. Örneğin Tümü ya da Güncellenecekler."));
        QCOMPARE(count(*f.connection, QStringLiteral("Urunler")), 0);
    }

    void labelOfAStagingRow()
    {
        TestEnvironment env;
        shell::ProductImport::LabelRow row;
        // Fields in staging order: index 0 is the name, 1 the barcode and 3 the sale price, which
        // is printed as "1.234,50".
        row.fields = QStringList{QStringLiteral("Kaşar Peyniri"), QStringLiteral("8690000000017"), QStringLiteral("10"),
                                 QStringLiteral("1234,5"), QStringLiteral("3"), QStringLiteral("8"), {}, {}, {},
                                 QStringLiteral("0")};
        // With no label design set, the built-in design gives one 78×33 page and the printer name
        // "Default".
        shell::ImportLabel label({}, {}, {});
        const report::PreparedReport &prepared = label.prepare(row);
        QCOMPARE(prepared.pages.size(), 1);
        const report::PreparedPage &page = prepared.pages.first();
        QCOMPARE(page.size, QSizeF(78, 33));
        QCOMPARE(page.named(QStringLiteral("frxDBDatasetTABLE1Alan1")).value(0).item.text, QStringLiteral("Kaşar Peyniri"));
        QCOMPARE(page.named(QStringLiteral("frxDBDatasetTABLE1Alan4")).value(0).item.text, QStringLiteral("1.234,50"));
        const report::PlacedItem bars = page.named(QStringLiteral("BarCode1")).value(0);
        QCOMPARE(bars.item.text, QStringLiteral("8690000000017"));
        QVERIFY(!bars.bars.isEmpty());
        QVERIFY(!page.named(QStringLiteral("Picture1")).value(0).item.picture.isNull());
        QCOMPARE(label.report().printerName(), QStringLiteral("Default"));
    }

    // With no label design setting, the boxes are ignored: built-in page "barkod" and printer
    // "Default". Boxes that are "BOŞ" or empty give the built-in page and an empty printer name.
    // An existing design file gives its own page "ozel" and the printer from the box. A design
    // name with no file gives the built-in page, the printer from the box and one warning.
    void labelDesignAndPrinter_data()
    {
        QTest::addColumn<QString>("barkodTasarim");
        QTest::addColumn<QString>("designBox");
        QTest::addColumn<QString>("printerBox");
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QString>("printer");
        QTest::addColumn<bool>("warned");
        // until a label design is set, the boxes are not read
        QTest::newRow("no label design set") << "" << "OZELEXCEL.fr3" << "Lazer" << "barkod" << "Default" << false;
        QTest::newRow("both boxes BOŞ") << "etiket.fr3" << Bos << Bos << "barkod" << "" << false;
        QTest::newRow("both boxes empty") << "etiket.fr3" << "" << "" << "barkod" << "" << false;
        QTest::newRow("design file") << "etiket.fr3" << "OZELEXCEL.fr3" << "Lazer" << "ozel" << "Lazer" << false;
        QTest::newRow("no such file: built-in") << "etiket.fr3" << "YOKEXCEL.fr3" << "Lazer" << "barkod" << "Lazer" << true;
    }
    void labelDesignAndPrinter()
    {
        QFETCH(QString, barkodTasarim);
        QFETCH(QString, designBox);
        QFETCH(QString, printerBox);
        QFETCH(QString, pageName);
        QFETCH(QString, printer);
        QFETCH(bool, warned);
        TestEnvironment env;
        report::Design own = shell::ImportLabel::builtInDesign();
        own.page.name = QStringLiteral("ozel");
        // Saves a copy of the built-in design with its page renamed "ozel", so the page name shows
        // which design was loaded.
        report::Report(own).saveDesign(env.path(QStringLiteral("OZELEXCEL.fr3")));

        const shell::ImportLabel label(barkodTasarim, designBox, printerBox);
        QCOMPARE(label.report().design().page.name, pageName);
        QCOMPARE(label.report().printerName(), printer);
        QCOMPARE(env.dialogs().shown().size(), warned ? 1 : 0);
        if (warned)
            QVERIFY(env.dialogs().lastText().contains(QStringLiteral("programın kendi tasarımı ile yazdırılacak")));
    }

    // a long sheet's grid: the longest name whole wherever it stands, and the
    // figures' columns still on show beside it
    void longSheetShowsNamesWhole()
    {
        AccountFixture f;
        QList<QVariantList> rows{titles()};
        // Two thousand products, so the grid must size its columns over far more rows than it
        // shows.
        for (int i = 1; i <= 2000; ++i)
            rows << QVariantList{QStringLiteral("Ürün %1").arg(i), 869000000000.0 + i, 1, 2, 3, 8};
        const QString longest = QStringLiteral("Çikolatalı Fındıklı Gofret Büyük Boy Aile Paketi 24'lü Koli");
        // Index 0 is the header, so the longest name stands on data row 1900, far below the first
        // screen.
        rows[1900][0] = longest;
        const QString path = writeBook(f.env, false, rows);
        QPointer<shell::TFormFisAyar> w = shell::TFormFisAyar::openFromMenu(f.main);
        // Shows the import tab, so the grid has its real viewport width.
        w->PageControl1->setCurrentIndex(2);
        // No answers the label question, so nothing is staged.
        f.env.dialogs().queue(dialogs::Answer::No);
        QTimer::singleShot(0, w, [&] { pick(w->OpenDialog2, path); });
        w->BitBtn18->click();
        QCOMPARE(w->DBGrid1->model()->rowCount(), 2000);
        // Column 0 is wide enough for the longest name even though that name stands deep in the
        // sheet.
        QVERIFY(w->DBGrid1->columnWidth(0) >= w->DBGrid1->fontMetrics().horizontalAdvance(longest));
        int all = 0;
        for (int c = 0; c < w->DBGrid1->model()->columnCount(); ++c)
            all += w->DBGrid1->columnWidth(c);
        // The widths of all the columns together fit in the viewport, so the figure columns stay
        // visible beside the wide name.
        QVERIFY2(all <= w->DBGrid1->viewport()->width(), qPrintable(QString::number(all)));
        w->close();
    }

    // a failed read in the tab: its message, an empty grid, and the next read allowed
    void failedReadInTheTab()
    {
        AccountFixture f;
        // The bad sheet lacks the VAT of its one row.
        const QString bad = writeBook(f.env, false, {titles(), {QStringLiteral("Elma"), 869001.0, 1, 2, 3, QVariant()}},
                                      QStringLiteral("kotu"));
        const QString good = writeBook(f.env, false, {titles(), {QStringLiteral("Elma"), 869001.0, 1, 2, 3, 8}});
        QPointer<shell::TFormFisAyar> w = shell::TFormFisAyar::openFromMenu(f.main);
        for (const QString &path : {bad, good}) {
            // One answer is queued for each pass, since each read asks the label question.
            f.env.dialogs().queue(dialogs::Answer::No);
            QTimer::singleShot(0, w, [&] { pick(w->OpenDialog2, path); });
            w->BitBtn18->click();
            if (path == bad) {
                QVERIFY(f.env.dialogs().lastText().startsWith(QStringLiteral("Ürünlerden KDV kısmı Boş olan")));
                QCOMPARE(w->DBGrid1->model()->rowCount(), 0);
                QVERIFY(w->Label29->text().isEmpty());
            }
        }
        // No answered the label question, so the label box is not ticked.
        QVERIFY(!w->barkodbasilacak->isChecked());
        QCOMPARE(w->DBGrid1->model()->rowCount(), 1);
        QCOMPARE(w->Label29->text(), QStringLiteral("Toplam Ürün Sayısı :1"));
        // one workbook per opening of the window
        f.env.dialogs().clear();
        // BitBtn14 is refused while a workbook is open, with only that message shown.
        w->BitBtn14->click();
        QCOMPARE(f.env.dialogs().texts(), QStringList{QStringLiteral("Aktif Bir işleminiz bulunmktadır.")});
        delete w;
    }

    // the tab as a user works it: read, tick a box, apply, labels, rejects, close
    void importTab_data()
    {
        QTest::addColumn<bool>("xls");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("labelled");
        QTest::newRow("xlsx, Tümü") << false << "TumBARKOD" << QStringList{"Elma", "Kiraz"};
        QTest::newRow("xls, Tümü") << true << "TumBARKOD" << QStringList{"Elma", "Kiraz"};
        QTest::newRow("xlsx, Güncellenecekler") << false << "GuncelBARKOD" << QStringList{"Elma"};
    }
    void importTab()
    {
        QFETCH(bool, xls);
        QFETCH(QString, box);
        QFETCH(QStringList, labelled);
        AccountFixture f;
        db::Connection &c = *f.connection;
        addForeignRows(c);
        addProduct(c, QStringLiteral("Elma"), QStringLiteral("869001"), "4");
        addProduct(c, QStringLiteral("Armut"), QStringLiteral("869002"), "2");
        const QString path = writeBook(f.env, xls,
                                       {titles(),
                                        {QStringLiteral("Elma"), 869001.0, 1, 4.5, 3, 8},
                                        {QStringLiteral("Armut"), 869002.0, 1, 2, 3, 8},
                                        {QStringLiteral("Kiraz"), 8690000000017.0, 1, 30, 3, 8},
                                        {QStringLiteral("=Hatalı"), 8690000000024.0, QStringLiteral("12.50"), 2, 3, 8}});
        f.write(setting::BarkodTasarim, QStringLiteral("etiket.fr3"));
        f.write(setting::BarkodYazicisi, QStringLiteral("Etiket"));
        // Empty design files: the design box lists ETIKETEXCEL.fr3 but not fis.fr3.
        QFile(f.env.path(QStringLiteral("ETIKETEXCEL.fr3"))).open(QIODevice::WriteOnly);
        QFile(f.env.path(QStringLiteral("fis.fr3"))).open(QIODevice::WriteOnly);
        // Two printers with Lazer as the default, so the printer box holds two entries and shows
        // the stored Etiket.
        const report::FakePrinters printers({QStringLiteral("Lazer"), QStringLiteral("Etiket")}, QStringLiteral("Lazer"));
        QPointer<shell::TFormFisAyar> w = shell::TFormFisAyar::openFromMenu(f.main);
        QVERIFY(w);
        // the label printer box as the stored label printer; the import's own designs listed
        QCOMPARE(w->ComboBox18->currentText(), QStringLiteral("Etiket"));
        QCOMPARE(w->ComboBox18->count(), 2);
        QCOMPARE(w->ComboBox17->currentText(), Bos);
        QCOMPARE(w->ComboBox17->count(), 1);
        QCOMPARE(w->ComboBox17->itemText(0), QStringLiteral("ETIKETEXCEL.fr3"));
        // a design box naming no file: the built-in label, after a message; "BOŞ" printer: the default one
        w->ComboBox17->setEditText(QStringLiteral("YOKEXCEL.fr3"));
        w->ComboBox18->setEditText(Bos);

        f.env.dialogs().queue(dialogs::Answer::Yes); // "Barkod Basacak misiniz?"
        QTimer::singleShot(0, w, [&] { pick(w->OpenDialog2, path); });
        (xls ? w->BitBtn14 : w->BitBtn18)->click();
        // The title and the question are matched exactly, including their spaces and the leading
        // "\r".
        QCOMPARE(f.env.dialogs().shown().value(0).title, QStringLiteral(" HIZLI BARKOD BASIM"));
        QCOMPARE(f.env.dialogs().shown().value(0).text, QStringLiteral("\r      Barkod Basacak misiniz?      "));
        QVERIFY(w->barkodbasilacak->isChecked());
        QCOMPARE(w->Label29->text(), QStringLiteral("Toplam Ürün Sayısı :4"));
        QVERIFY(w->LabelTekrarBarkod->isHidden()); // no barcode repeated
        QCOMPARE(w->DBGrid1->model()->rowCount(), 4);
        // The 13-digit barcode shows as plain digits in the grid.
        QCOMPARE(w->DBGrid1->model()->data(w->DBGrid1->model()->index(2, 1)).toString(), QStringLiteral("8690000000017"));
        // The Güncellenecekler box is shown because a re-priced row exists.
        QVERIFY(!w->GuncelBARKOD->isHidden());

        // at most one box ticked
        w->TumBARKOD->click();
        w->GuncelBARKOD->click();
        QVERIFY(!w->TumBARKOD->isChecked() && w->GuncelBARKOD->isChecked());
        if (box == QLatin1String("TumBARKOD")) {
            w->TumBARKOD->click();
            QVERIFY(w->TumBARKOD->isChecked() && !w->GuncelBARKOD->isChecked());
        }

        f.env.dialogs().clear();
        QDir().mkpath(f.env.path(QStringLiteral("pdf")));
        platform::SheetRecorder sheets;
        // The print-again buttons stay hidden until an apply has printed labels.
        QVERIFY(w->BitBtn23->isHidden() && w->BitBtn24->isHidden());
        // BitBtn16 applies. It shows two texts: the result, ending with the problems notice for
        // the rejected row, and the warning about the missing design.
        w->BitBtn16->click();
        const QStringList texts = f.env.dialogs().texts();
        QCOMPARE(texts.size(), 2);
        QVERIFY(texts.value(0).startsWith(Success));
        QVERIFY(texts.value(0).endsWith(Problems));
        QVERIFY(texts.value(1).contains(QStringLiteral("YOKEXCEL.fr3")));

        // each label its own print job
        QStringList names;
        const QList<report::Report> printed = f.main.output.printed();
        for (const report::Report &label : printed) {
            QCOMPARE(label.prepared().pages.size(), 1);
            QCOMPARE(label.printerName(), QString()); // "BOŞ": the default printer
            names << label.prepared().pages.first().named(QStringLiteral("frxDBDatasetTABLE1Alan1")).value(0).item.text;
            // Each printed label is exported to its own numbered PDF, so the page count and size
            // can be checked per file.
            label.exportPdf(f.env.path(QStringLiteral("pdf/%1.pdf").arg(names.size())));
        }
        QCOMPARE(names, labelled);
        // one 78 × 33 mm page (221 × 93.5 pt) per label in the PDF output
        const QStringList pdfs = QDir(f.env.path(QStringLiteral("pdf"))).entryList({QStringLiteral("*.pdf")});
        QCOMPARE(pdfs.size(), labelled.size());
        for (const QString &pdf : pdfs) {
            QProcess info;
            info.start(QStringLiteral("pdfinfo"), {f.env.path(QStringLiteral("pdf/")) + pdf});
            QVERIFY(info.waitForFinished(30000));
            const QString out = QString::fromUtf8(info.readAllStandardOutput());
            QVERIFY2(out.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(out));
            // 93.5 points may be reported as 93 or 94, so the pattern accepts either, with or
            // without decimals.
            QVERIFY2(out.contains(QRegularExpression(QStringLiteral("Page size:\\s+221(\\.\\d+)? x 9[34](\\.\\d+)? pts"))), qPrintable(out));
        }
        QVERIFY(!w->BitBtn23->isHidden() && !w->BitBtn24->isHidden());
        // Printing leaves no filter conditions on the shop's products table.
        QCOMPARE(f.main.shop().tableUrunler.filter().conditions().size(), 0);

        // the rejects workbook in the sheet's own six columns, every cell a text,
        // and why beside them: corrected, it is read in again
        QCOMPARE(sheets.sheets().size(), 1);
        const QString written = f.env.path(QStringLiteral("red.xlsx"));
        QVERIFY(platform::writeWorkbook(sheets.sheets().first(), written));
        const platform::SheetRows back = platform::readSheet(written, QStringLiteral("Sayfa1"));
        QVERIFY2(back.ok(), qPrintable(back.error));
        // The seventh column "Kaydedilmeme Nedeni" holds the reason, and the price keeps its point
        // as text.
        QCOMPARE(back.rows, (QList<QStringList>{{"Ürün Adı", "Barkod", "Alış", "Satış", "Miktar", "KDV", "Kaydedilmeme Nedeni"},
                                                {"=Hatalı", "8690000000024", "12.50", "2", "3", "8",
                                                 "Satır: 5, Sütun: C (Alış): değer kaydedilemez."}}));
        {
            // The corrected row uses a comma price, and a separate import over its own scratch
            // rows inserts it without touching the window's import.
            const QString corrected = writeBook(f.env, false, {titles(),
                                                {QStringLiteral("Hatalı"), 8690000000024.0, QStringLiteral("12,50"), 2, 3, 8}},
                                                QStringLiteral("duzeltildi"));
            shell::ScratchRows scratch(c);
            ProductImport again(c, scratch);
            QVERIFY(again.read(corrected, false).ok);
            QCOMPARE(again.apply(Labels::None).inserted, 1);
            // Removes this import's scratch rows, so that only the window's own rows remain for
            // its close to clear.
            scratch.removeOwn();
        }

        // printed again from the button of the ticked box only
        const qsizetype before = f.main.output.printed().size();
        // Both print-again buttons are clicked, and the printed count grows by one run only, from
        // the button of the ticked box.
        w->BitBtn24->click();
        w->BitBtn23->click();
        QCOMPARE(f.main.output.printed().size(), before + labelled.size());

        QCOMPARE(product(c, QStringLiteral("869001"), {QStringLiteral("BirimSatisFiyati")}), QStringList{"4,5"});
        QCOMPARE(product(c, QStringLiteral("8690000000017"), {QStringLiteral("UrunAdi")}), QStringList{"Kiraz"});
        // BitBtn21 closes the window, and its deletion is deferred. Afterwards only the foreign
        // scratch rows are left, so closing the window removes the import's staged and rejected
        // rows.
        w->BitBtn21->click();
        QTRY_VERIFY(w.isNull());
        QVERIFY(foreignRowsAlone(c));
    }
};

// Registers the class with the suite's test registry.
DORNIKA_TEST(TestProductImport)
#include "TestProductImport.moc"
