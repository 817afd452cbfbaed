/*
 * Checks that DesignCheck::problem reports each kind of broken or oversized design with a readable
 * Turkish message. It also checks that DesignFile::fromXml refuses oversized files at the first
 * limit they exceed, citing the line it was on. Each data row takes a small valid sample design,
 * changes one thing, and compares the expected text against the problem found. Rows labelled "as
 * much as may be" fill every limit exactly and must pass, and the rows after them go one over. A
 * last test makes sure the page renderer clips items at the paper's edge.
 */
#include "TestRegistry.h"

#include "report/DesignBuilder.h"
#include "report/DesignCheck.h"
#include "report/DesignFile.h"
#include "report/PageRenderer.h"

#include "core/Error.h"

#include <QBuffer>
#include <QPainter>
#include <QTest>

using namespace report;

namespace {

const QString Shop = QStringLiteral("Dukkan");
const QString Lines = QStringLiteral("Satirlar");

// an 80 × 100 mm page, 5 mm margins: a title of 20 mm and a data band of 5 mm
Design sample()
{
    // The printable area is 70 × 90 mm, so band heights and item positions are checked against 70
    // mm of width and 90 mm of height.
    DesignBuilder b(PageSetup::custom(80, 100, {5, 5, 5, 5}));
    b.title(20).field(0, 0, 70, 6, Shop, QStringLiteral("magazaAdi"));
    b.data(Lines, 5).field(0, 0, 40, 5, Lines, QStringLiteral("UrunAdi"));
    b.pageFooter(6).text(0, 0, 70, 6, QStringLiteral("[Page#]"));
    return b.design();
}

// The columns the checker may look up in each source. The "unknown column" row uses DUKKAN and is
// told the column is missing, not the source, so source names match without regard to case.
const QHash<QString, QStringList> Columns{{Shop, {QStringLiteral("magazaAdi")}},
                                          {Lines, {QStringLiteral("UrunAdi"), QStringLiteral("Tutar")}}};

// The title's single text item, named "Metin 1" in the messages.
Item &titleText(Design &d) { return d.reportTitle->items.first(); }

// count small texts more on the page
void addTexts(Design &d, int count, int length = 1)
{
    // Each copy is a 1 × 1 mm text at the origin, added to the page items.
    Item text;
    text.rect = QRectF(0, 0, 1, 1);
    text.text = QString(length, u'x');
    for (int i = 0; i < count; ++i)
        d.pageItems.append(text);
}

Item picture(int width, int height)
{
    Item item;
    item.kind = ItemKind::Picture;
    item.picture = QImage(width, height, QImage::Format_Mono); // an eighth of a byte a dot
    return item;
}

// a design file of the page and these page items
QByteArray designFile(const QByteArray &items)
{
    return "<dornika-report version=\"1\"><page width=\"80\" height=\"50\"/><page-items>" + items
           + "</page-items></dornika-report>";
}

QByteArray pngOf(int width, int height)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(width, height, QImage::Format_Mono).save(&buffer, "PNG");
    // Returns the PNG as base64, the form a picture takes inside a design file.
    return png.toBase64();
}

} // namespace

class TestDesignCheck : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void faults_data()
    {
        // Each row holds a change made to the sample and a fragment that the reported problem must
        // contain; an empty fragment means no problem is expected.
        QTest::addColumn<std::function<void(Design &)>>("spoil");
        QTest::addColumn<QString>("told");
        using Spoil = std::function<void(Design &)>;
        QTest::newRow("fine") << Spoil([](Design &) {}) << QString();
        // 4 mm is below the 5 mm minimum for a page side.
        QTest::newRow("page too small") << Spoil([](Design &d) { d.page.width = 4; }) << "Sayfa ölçüsü 5 ile 1000 mm";
        QTest::newRow("page too large") << Spoil([](Design &d) { d.page.height = 1200; }) << "Sayfa ölçüsü";
        // With 5 mm on the other side, a 76 mm left margin leaves nothing of the 80 mm width.
        QTest::newRow("margins eat the page") << Spoil([](Design &d) { d.page.margins.left = 76; }) << "Kenar boşlukları";
        QTest::newRow("negative margin") << Spoil([](Design &d) { d.page.margins.top = -1; }) << "Kenar boşlukları";
        // 91 mm is more than the 90 mm left inside the margins.
        QTest::newRow("band taller than the page") << Spoil([](Design &d) { d.reportTitle->height = 91; })
                                                   << "\"Rapor Başlığı\" bandının yüksekliği 0 ile 90 mm";
        // The item keeps its 70 mm width but now starts at 70.5 mm, past the band's 70 mm.
        QTest::newRow("item right of the band") << Spoil([](Design &d) { titleText(d).rect.moveLeft(70.5); })
                                                << "\"Rapor Başlığı\" bandındaki \"Metin 1\" öğesinin yeri bandın dışında";
        QTest::newRow("item above the band") << Spoil([](Design &d) { titleText(d).rect.moveTop(-0.5); })
                                             << "yeri bandın dışında";
        // The data band is 5 mm tall, so a 5 mm item moved down to 5.5 mm starts below it.
        QTest::newRow("item below its band") << Spoil([](Design &d) { d.data->band.items.first().rect.moveTop(5.5); })
                                             << "\"Veri Bandı\" bandındaki";
        QTest::newRow("item wider than the page") << Spoil([](Design &d) { titleText(d).rect.setWidth(81); })
                                                  << "ölçüsü sayfadan büyük";
        QTest::newRow("type too small") << Spoil([](Design &d) { titleText(d).font.size = 0.5; }) << "yazı boyutu 1 ile 200";
        QTest::newRow("type too large") << Spoil([](Design &d) { titleText(d).font.size = 201; }) << "yazı boyutu";
        QTest::newRow("frame too thick") << Spoil([](Design &d) { titleText(d).frame.width = 11; }) << "çizgi kalınlığı";
        // The footer already holds one text item, so the picture is the second item and is called
        // "Resim 2".
        QTest::newRow("huge picture") << Spoil([](Design &d) {
            Item picture;
            picture.kind = ItemKind::Picture;
            picture.picture = QImage(4001, 2, QImage::Format_ARGB32);
            d.pageFooter->items.append(picture);
        }) << "\"Sayfa Altlığı\" bandındaki \"Resim 2\" öğesi: Resim çok büyük: 4001 × 2 nokta";
        // The closing bracket is missing, so the text cannot be parsed.
        QTest::newRow("unreadable text") << Spoil([](Design &d) { titleText(d).text = QStringLiteral("[Dukkan.\"magazaAdi\""); })
                                         << "öğesinin metni okunamadı";
        QTest::newRow("unknown source") << Spoil([](Design &d) { titleText(d).text = QStringLiteral("[Kasa.\"Adi\"]"); })
                                        << "\"Kasa\" veri kaynağı bu belgede yok";
        QTest::newRow("unknown column") << Spoil([](Design &d) { titleText(d).text = QStringLiteral("[DUKKAN.\"Telefon\"]"); })
                                        << "metnindeki DUKKAN.\"Telefon\" alanı bu belgenin verilerinde yok";
        QTest::newRow("data band of no source") << Spoil([](Design &d) { d.data->source = QStringLiteral("Baska"); })
                                                << "Veri Bandı: \"Baska\" veri kaynağı";
        // Grup is not among the Satirlar columns, so the group's condition refers to an unknown
        // field.
        QTest::newRow("group on no column") << Spoil([](Design &d) {
            d.groups.append(Group{QStringLiteral("[Satirlar.\"Grup\"]"), Band{5, {}}, Band{}});
        }) << "\"Grup Başlığı 1\" bandının koşul metnindeki Satirlar.\"Grup\" alanı";
        // how much a design holds: up to each bound, and one over
        QTest::newRow("as much as may be") << Spoil([](Design &d) {
            // The sample's 3 items plus MaxItems − 52 short texts plus 49 long ones make exactly
            // MaxItems. The picture added below and the first item removed keep that count.
            addTexts(d, DesignCheck::MaxItems - 3 - 49);
            // 49 × 2.000 = 98.000 characters of long text; with the short texts this stays under
            // the 100.000 total.
            addTexts(d, 49, DesignCheck::MaxTextLength); // with the rest, just under all texts' bound
            for (int g = 0; g < DesignCheck::MaxGroups; ++g)
                d.groups.append(Group{QStringLiteral("[Satirlar.\"UrunAdi\"]"), Band{}, Band{}});
            d.pageItems << picture(DesignCheck::MaxPictureSide, DesignCheck::MaxPictureSide);
            d.pageItems.removeFirst();
        }) << QString();
        // MaxItems − 3 + 1 on top of the sample's 3 items is one over the limit.
        QTest::newRow("an item more") << Spoil([](Design &d) { addTexts(d, DesignCheck::MaxItems - 3 + 1); })
                                      << "Tasarımda çok fazla öğe var (en çok 1.000).";
        QTest::newRow("a group more") << Spoil([](Design &d) {
            // Counting from 0 up to MaxGroups inclusive adds MaxGroups + 1 groups.
            for (int g = 0; g <= DesignCheck::MaxGroups; ++g)
                d.groups.append(Group{QStringLiteral("[Satirlar.\"UrunAdi\"]"), Band{}, Band{}});
        }) << "Tasarımda çok fazla grup var (en çok 10).";
        QTest::newRow("a text too long") << Spoil([](Design &d) { titleText(d).text = QString(2001, u'x'); })
                                         << "\"Rapor Başlığı\" bandındaki \"Metin 1\" öğesi: Yazı çok uzun: 2.001 karakter (en çok 2.000).";
        QTest::newRow("a font name too long") << Spoil([](Design &d) { titleText(d).font.family = QString(2001, u'x'); })
                                              << "öğesi: Yazı çok uzun: 2.001 karakter";
        QTest::newRow("a condition too long") << Spoil([](Design &d) {
            d.groups.append(Group{QString(2001, u'x'), Band{}, Band{}});
        }) << "\"Grup Başlığı 1\" bandının koşul metni: Yazı çok uzun: 2.001 karakter";
        // 51 × 2.000 = 102.000 characters, over the 100.000 total.
        QTest::newRow("all texts too long") << Spoil([](Design &d) { addTexts(d, 51, DesignCheck::MaxTextLength); })
                                            << "Tasarımdaki yazılar toplamda çok uzun (en çok 100.000 karakter).";
        QTest::newRow("all pictures too large") << Spoil([](Design &d) {
            // One MaxPictureSide square picture fits the total exactly; a further 1 × 1 picture
            // pushes it over.
            d.pageItems << picture(DesignCheck::MaxPictureSide, DesignCheck::MaxPictureSide) << picture(1, 1);
        }) << "Tasarımdaki resimler toplamda çok büyük (en çok 16.000.000 nokta).";
    }

    void faults()
    {
        QFETCH(std::function<void(Design &)>, spoil);
        QFETCH(QString, told);
        Design design = sample();
        spoil(design);
        const QString problem = DesignCheck::problem(design, Columns);
        // An empty expectation requires no problem at all; otherwise the fragment only has to
        // appear somewhere in the message.
        if (told.isEmpty())
            QCOMPARE(problem, QString());
        else
            QVERIFY2(problem.contains(told), qPrintable(problem));
    }

    void rollsAndEdgesTakeWhatTheyShould()
    {
        Design roll = sample();
        // On an endless roll, band height is not held to the nominal 90 mm.
        roll.page.endless = true;
        roll.reportTitle->height = 300; // a roll's band may be longer than its nominal page
        QCOMPARE(DesignCheck::problem(roll, Columns), QString());
        Design edge = sample();
        // Zero height at y = 20, the band's bottom edge, and x = 70 on its right edge are
        // accepted; the 80 mm width is not more than the page.
        titleText(edge).rect = QRectF(70, 20, 80, 0); // starts on the band's last point, hangs over: drawn cut
        QCOMPARE(DesignCheck::problem(edge, Columns), QString());
        Design unchecked = sample();
        titleText(unchecked).text = QStringLiteral("[Kasa.\"Adi\"]"); // no columns given: fields are not looked at
        QCOMPARE(DesignCheck::problem(unchecked, {}), QString());
    }

    void aFileWithAHugePictureIsNotDecoded()
    {
        // a small PNG whose header claims 5000 × 1 pixels
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        // A blank mono image stays a small file even though its header gives a width of 5000.
        QImage(5000, 1, QImage::Format_Mono).save(&buffer, "PNG");
        const QByteArray xml = "<dornika-report version=\"1\"><page width=\"80\" height=\"50\"/><page-items>"
                               "<picture x=\"0\" y=\"0\" width=\"10\" height=\"10\">"
                               + png.toBase64() + "</picture></page-items></dornika-report>";
        // fromXml should throw an Error; returning normally means the picture was accepted.
        try {
            DesignFile::fromXml(xml);
            QFAIL("a huge picture was read");
        } catch (const Error &e) {
            QVERIFY2(e.message().contains(QStringLiteral("Resim çok büyük: 5000 × 1")), qPrintable(e.message()));
        }
    }

    // A file over what a design may hold is left at the first bound it passes, with the line
    // it stands on: the file's own bounds, and those the designer keeps to.
    void filesHoldingTooMuchAreRefused_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("message");   // empty: read
        const QByteArray line = "<line width=\"1\" height=\"1\"/>";
        const QByteArray longText = "<text>" + QByteArray(DesignCheck::MaxTextLength, 'x') + "</text>";
        // MaxItems − 50 lines and 50 texts give exactly MaxItems items and exactly 100.000
        // characters, both at their limits.
        QTest::newRow("as much as may be")
            << designFile(line.repeated(DesignCheck::MaxItems - 50) + longText.repeated(50)) << QString();
        QTest::newRow("an item more") << designFile(line.repeated(DesignCheck::MaxItems + 1))
                                      << "satır 1: Tasarımda çok fazla öğe var (en çok 1.000).";
        QTest::newRow("a text too long") << designFile("<text>" + QByteArray(2001, 'x') + "</text>")
                                         << "satır 1: Yazı çok uzun: 2.001 karakter (en çok 2.000).";
        QTest::newRow("a name too long") << designFile("<text name=\"" + QByteArray(2001, 'x') + "\"/>")
                                         << "satır 1: \"name\": Yazı çok uzun: 2.001 karakter (en çok 2.000).";
        QTest::newRow("all texts too long") << designFile(longText.repeated(51))
                                            << "satır 1: Tasarımdaki yazılar toplamda çok uzun (en çok 100.000 karakter).";
        QByteArray groups = "<dornika-report version=\"1\"><page/>";
        for (int g = 0; g <= DesignCheck::MaxGroups; ++g)
            groups += "<group condition=\"[A.B]\"/>\n";
        QTest::newRow("a group more") << groups + "</dornika-report>"
                                      << "satır 11: Tasarımda çok fazla grup var (en çok 10).";
        // the XML reader would check each attribute against every one before it
        QByteArray crowded = "<text";
        // Attributes a0 to a64 make 65, one more than the limit of 64.
        for (int a = 0; a <= 64; ++a)
            crowded += " a" + QByteArray::number(a) + "=\"=\"";
        QTest::newRow("an element of 65 attributes") << designFile("<!-- a=1 b=2 -->\n" + crowded + "/>")
                                                     << "satır 2: bir öğede çok fazla nitelik var (en çok 64)";
        // 4000 × 4000 = 16.000.000 dots fills the total; the extra 1 × 1 picture goes over it.
        const QByteArray bigPicture = "<picture>" + pngOf(4000, 4000) + "</picture>";
        QTest::newRow("all pictures too large") << designFile(bigPicture + "<picture>" + pngOf(1, 1) + "</picture>")
                                                << "satır 1: Tasarımdaki resimler toplamda çok büyük (en çok 16.000.000 nokta).";
        // 51 nested brackets go one level past the 50 allowed.
        QTest::newRow("brackets too deep") << designFile("<text>[" + QByteArray(51, '(') + "1" + QByteArray(51, ')') + "]</text>")
                                           << "Rapor tasarımındaki ifade çok iç içe (en çok 50 düzey): [";
        // 51 leading minus signs nest just as deeply as brackets do.
        QTest::newRow("signs too deep") << designFile("<text>[" + QByteArray(51, '-') + "1]</text>")
                                        << "Rapor tasarımındaki ifade çok iç içe (en çok 50 düzey): [";
    }
    void filesHoldingTooMuchAreRefused()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, message);
        try {
            DesignFile::fromXml(xml);
            QVERIFY2(message.isEmpty(), "read");
        } catch (const Error &e) {
            // The message must start with the expected text; printing only its first 300
            // characters keeps failure output short.
            QVERIFY2(!message.isEmpty() && e.message().startsWith(message), qPrintable(e.message().left(300)));
        }
    }

    void nothingIsDrawnPastThePaper()
    {
        // The paper is 20 × 10 mm, smaller than the 60 × 30 mm item drawn on it.
        PreparedPage page{QSizeF(20, 10), {}};
        Item text;
        text.rect = QRectF(0, 0, 60, 30);
        text.fill = Qt::black; // hangs 40 mm past the right edge and 20 mm below
        page.items.append(PlacedItem{text, BandKind::Page, {}});
        // 4000 dots per metre is 4 dots per mm, so pixel (40, 20) lies at 10 × 5 mm on the paper,
        // (100, 20) at 25 mm across, past the right edge, and (40, 80) at 20 mm down, below the
        // bottom.
        QImage image(240, 120, QImage::Format_RGB32); // 60 × 30 mm at 4 dots per mm
        image.setDotsPerMeterX(4000);
        image.setDotsPerMeterY(4000);
        image.fill(Qt::white);
        QPainter painter(&image);
        PageRenderer::paint(painter, page);
        painter.end();
        QCOMPARE(image.pixelColor(40, 20), QColor(Qt::black));   // on the paper
        QCOMPARE(image.pixelColor(100, 20), QColor(Qt::white));  // right of it
        QCOMPARE(image.pixelColor(40, 80), QColor(Qt::white));   // under it
    }
};

DORNIKA_TEST(TestDesignCheck)
#include "TestDesignCheck.moc"
