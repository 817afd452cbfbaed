/*
 * Tests how the scale text file TERAZI.TXT is built and written. ScaleFile::line formats one
 * record, ScaleFile::write gathers products from the fixture database into a given folder, and the
 * product editor's button runs the same writing and reports through dialogs. Each record is the
 * barcode, ten blanks, a 32-column field holding the name and the price in kuruş, then CRLF. Each
 * test builds its own ShopFixture, adds products, then compares the raw file bytes.
 */
#include "FakeMainWindow.h"
#include "ProductTestData.h"
#include "ShopFixture.h"
#include "TestRegistry.h"

#include "core/Error.h"
#include "products/ScaleFile.h"
#include "products/TformUrunBilgileriD.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

using namespace producttest;
using products::ScaleFile;

namespace {

QByteArray blanks(int n) { return QByteArray(n, ' '); }

// Adds a product with KategoriNo 8 and a unit price parsed by m. The tests show such products are
// listed in the file while plain addProduct ones are not. Returns the product key, which is used
// later to change the price.
int addWeighed(db::Connection &c, const QString &name, const QString &barcode, const char *price)
{
    return addProduct(c, name, barcode,
                      {{QStringLiteral("KategoriNo"), 8}, {QStringLiteral("BirimSatisFiyati"), QVariant::fromValue(m(price))}});
}

// Returns "(none)" when the file can't be opened, so a missing file fails the comparison with a
// visible value instead of reading as empty.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// Expected record for ELMA at 3,50: the 7-character barcode, 10 blanks, the name padded to 29
// columns, 350 kuruş, then CRLF.
const QByteArray kElma = "2700001" + blanks(10) + "ELMA" + blanks(25) + "350\r\n";

} // namespace

class TestScaleFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The name is left-aligned and the price is right-aligned in kuruş: 3,50 gives "350", 1 gives
    // "100", and 1234,56 gives "123456". A 25-letter name, one blank and six digits fill exactly
    // 32 columns.
    void lines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Money>("price");
        QTest::addColumn<QByteArray>("columns");   // what follows the barcode and its ten blanks
        QTest::newRow("ELMA 3,50") << QStringLiteral("ELMA") << m("3,50") << "ELMA" + blanks(25) + "350";
        QTest::newRow("25 letters, 6 digits") << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY") << m("1234,56")
                                              << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXY 123456");
        QTest::newRow("one letter, 3 digits") << QStringLiteral("K") << m("1") << "K" + blanks(28) + "100";
        // Each non-ASCII letter is expected as a single byte, so the padding counts letters and
        // bytes alike.
        QTest::newRow("Turkish capitals") << QStringLiteral("ŞEKER İĞNE") << m("12,5")
                                          << "\xDE" "EKER \xDD\xD0NE" + blanks(18) + "1250";
        QTest::newRow("Turkish small letters") << QStringLiteral("ığş çöü") << m("5") << "\xFD\xF0\xFE \xE7\xF6\xFC" + blanks(22) + "500";
        // cut so that one blank stays before the price
        QTest::newRow("30 letters") << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234") << m("3,5")
                                    << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ12 350");
        // The tab becomes a blank, and each character with no byte becomes one '?', including the
        // apple, which takes two UTF-16 units. A price of 0,99 gives just "99".
        QTest::newRow("control, unknown, euro") << QStringLiteral("A\tB\u2713\U0001F34E\u20AC") << m("0,99")
                                                << "A B??\x80" + blanks(24) + "99";
        QTest::newRow("I and dot above composed") << QStringLiteral("I\u0307NCI\u0307R") << m("20")
                                                  << "\xDDNC\xDDR" + blanks(23) + "2000";
        // A null name leaves the whole name part blank.
        QTest::newRow("no name") << QString() << m("3,5") << blanks(29) + "350";
        // 3,505 rounds half up to 351.
        QTest::newRow("half a kuruş up") << QStringLiteral("X") << m("3,505") << "X" + blanks(28) + "351";
    }
    void lines()
    {
        QFETCH(QString, name);
        QFETCH(Money, price);
        QFETCH(QByteArray, columns);
        // Checks the row data itself before the real comparison.
        QCOMPARE(columns.size(), 32);
        QCOMPARE(ScaleFile::line(QStringLiteral("2700001"), name, price), "2700001" + blanks(10) + columns + "\r\n");
    }

    void weighedProductsInKeyOrder()
    {
        ShopFixture f;
        addWeighed(*f.connection, QStringLiteral("ELMA"), QStringLiteral("2700001"), "3,5");
        addProduct(*f.connection, QStringLiteral("TUZ"), QStringLiteral("8690001"));   // not weighed
        const int seker = addWeighed(*f.connection, QStringLiteral("ŞEKER"), QStringLiteral("2700002"), "12,5");
        const QString path = f.env.path(QStringLiteral("TERAZI.TXT"));

        // write takes the folder and returns true when it wrote. ELMA comes before ŞEKER by key,
        // and TUZ is skipped.
        QVERIFY(ScaleFile::write(*f.connection, f.env.path()));
        const QByteArray seker1250 = "2700002" + blanks(10) + "\xDE" "EKER" + blanks(23) + "1250\r\n";
        QCOMPARE(fileBytes(path), kElma + seker1250);

        // the price of today, not that of the last product save; the file is replaced
        f.connection->exec(QStringLiteral("UPDATE [Urunler] SET [BirimSatisFiyati] = ? WHERE [UrunNo] = ?"),
                           {QVariant::fromValue(m("13,75")), seker});
        // The rewrite reads the price now in the table.
        QVERIFY(ScaleFile::write(*f.connection, f.env.path()));
        QCOMPARE(fileBytes(path), kElma + "2700002" + blanks(10) + "\xDE" "EKER" + blanks(23) + "1375\r\n");
        // No other TERAZI* file, such as a leftover temporary copy, remains beside the result.
        QCOMPARE(QDir(f.env.path()).entryList({QStringLiteral("TERAZI*")}, QDir::Files), QStringList{"TERAZI.TXT"});

        // no weighed product: the file is left as it was
        f.connection->exec(QStringLiteral("UPDATE [Urunler] SET [KategoriNo] = 1"));
        // With nothing to list, write returns false and leaves the earlier file unchanged.
        QVERIFY(!ScaleFile::write(*f.connection, f.env.path()));
        QCOMPARE(fileBytes(path), kElma + "2700002" + blanks(10) + "\xDE" "EKER" + blanks(23) + "1375\r\n");
    }

    void aFolderThatTakesNoFile()
    {
        ShopFixture f;
        addWeighed(*f.connection, QStringLiteral("ELMA"), QStringLiteral("2700001"), "3,5");
        // A folder that doesn't exist raises Error.
        QVERIFY_THROWS_EXCEPTION(Error, ScaleFile::write(*f.connection, f.env.path(QStringLiteral("yok"))));
        // a link in the file's place is not followed out of the folder
        QDir(f.env.path()).mkdir(QStringLiteral("baska"));
        QVERIFY(QFile::link(f.env.path(QStringLiteral("baska/hedef.txt")), f.env.path(QStringLiteral("TERAZI.TXT"))));
        QVERIFY_THROWS_EXCEPTION(Error, ScaleFile::write(*f.connection, f.env.path()));
        // The link target was not created, so nothing was written through the link.
        QVERIFY(!QFile::exists(f.env.path(QStringLiteral("baska/hedef.txt"))));
    }

    void theEditorsButton()
    {
        ShopFixture f;
        FakeMainWindow main(*f.shop);
        products::TformUrunBilgileriD *w = products::TformUrunBilgileriD::open(main);
        // The button is enabled even with no scale products; the check happens only on click.
        QVERIFY(w->BitBtnTxt->isEnabled());
        w->BitBtnTxtClick();
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Lütfen Önce Terazili Ürün Ekleyiniz."));
        QVERIFY(!QFile::exists(f.env.path(QStringLiteral("TERAZI.TXT"))));

        addWeighed(*f.connection, QStringLiteral("ELMA"), QStringLiteral("2700001"), "3,5");
        w->BitBtnTxtClick();
        // The button writes into the process's current directory, not the fixture folder, and the
        // message names that path.
        QCOMPARE(f.env.dialogs().lastText(),
                 QStringLiteral("TERAZI.TXT dosyası başarılı bir şekilde ") + QDir::currentPath()
                     + QStringLiteral(" klasörüne kaydedilmiştir. \rLütfen  Admin Teraziye yüklemeden txt dosyanızı "
                                      "kontrol ediniz."));
        QCOMPARE(fileBytes(QDir::current().filePath(QStringLiteral("TERAZI.TXT"))), kElma);
        // Closes the editor opened above so it doesn't outlive the fixture.
        w->close();
    }
};

DORNIKA_TEST(TestScaleFile)
#include "TestScaleFile.moc"
