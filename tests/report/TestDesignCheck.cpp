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
    DesignBuilder b(PageSetup::custom(80, 100, {5, 5, 5, 5}));
    b.title(20).field(0, 0, 70, 6, Shop, QStringLiteral("magazaAdi"));
    b.data(Lines, 5).field(0, 0, 40, 5, Lines, QStringLiteral("UrunAdi"));
    b.pageFooter(6).text(0, 0, 70, 6, QStringLiteral("[Page#]"));
    return b.design();
}

const QHash<QString, QStringList> Columns{{Shop, {QStringLiteral("magazaAdi")}},
                                          {Lines, {QStringLiteral("UrunAdi"), QStringLiteral("Tutar")}}};

Item &titleText(Design &d) { return d.reportTitle->items.first(); }

} // namespace

class TestDesignCheck : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void faults_data()
    {
        QTest::addColumn<std::function<void(Design &)>>("spoil");
        QTest::addColumn<QString>("told");
        using Spoil = std::function<void(Design &)>;
        QTest::newRow("fine") << Spoil([](Design &) {}) << QString();
        QTest::newRow("page too small") << Spoil([](Design &d) { d.page.width = 4; }) << "Sayfa ölçüsü 5 ile 1000 mm";
        QTest::newRow("page too large") << Spoil([](Design &d) { d.page.height = 1200; }) << "Sayfa ölçüsü";
        QTest::newRow("margins eat the page") << Spoil([](Design &d) { d.page.margins.left = 76; }) << "Kenar boşlukları";
        QTest::newRow("negative margin") << Spoil([](Design &d) { d.page.margins.top = -1; }) << "Kenar boşlukları";
        QTest::newRow("band taller than the page") << Spoil([](Design &d) { d.reportTitle->height = 91; })
                                                   << "\"Rapor Başlığı\" bandının yüksekliği 0 ile 90 mm";
        QTest::newRow("item right of the band") << Spoil([](Design &d) { titleText(d).rect.moveLeft(70.5); })
                                                << "\"Rapor Başlığı\" bandındaki \"Metin 1\" öğesinin yeri bandın dışında";
        QTest::newRow("item above the band") << Spoil([](Design &d) { titleText(d).rect.moveTop(-0.5); })
                                             << "yeri bandın dışında";
        QTest::newRow("item below its band") << Spoil([](Design &d) { d.data->band.items.first().rect.moveTop(5.5); })
                                             << "\"Veri Bandı\" bandındaki";
        QTest::newRow("item wider than the page") << Spoil([](Design &d) { titleText(d).rect.setWidth(81); })
                                                  << "ölçüsü sayfadan büyük";
        QTest::newRow("type too small") << Spoil([](Design &d) { titleText(d).font.size = 0.5; }) << "yazı boyutu 1 ile 200";
        QTest::newRow("type too large") << Spoil([](Design &d) { titleText(d).font.size = 201; }) << "yazı boyutu";
        QTest::newRow("frame too thick") << Spoil([](Design &d) { titleText(d).frame.width = 11; }) << "çizgi kalınlığı";
        QTest::newRow("huge picture") << Spoil([](Design &d) {
            Item picture;
            picture.kind = ItemKind::Picture;
            picture.picture = QImage(4001, 2, QImage::Format_ARGB32);
            d.pageFooter->items.append(picture);
        }) << "\"Sayfa Altlığı\" bandındaki \"Resim 2\" öğesi: Resim çok büyük: 4001 × 2 nokta";
        QTest::newRow("unreadable text") << Spoil([](Design &d) { titleText(d).text = QStringLiteral("[Dukkan.\"magazaAdi\""); })
                                         << "öğesinin metni okunamadı";
        QTest::newRow("unknown source") << Spoil([](Design &d) { titleText(d).text = QStringLiteral("[Kasa.\"Adi\"]"); })
                                        << "\"Kasa\" veri kaynağı bu belgede yok";
        QTest::newRow("unknown column") << Spoil([](Design &d) { titleText(d).text = QStringLiteral("[DUKKAN.\"Telefon\"]"); })
                                        << "metnindeki DUKKAN.\"Telefon\" alanı bu belgenin verilerinde yok";
        QTest::newRow("data band of no source") << Spoil([](Design &d) { d.data->source = QStringLiteral("Baska"); })
                                                << "Veri Bandı: \"Baska\" veri kaynağı";
        QTest::newRow("group on no column") << Spoil([](Design &d) {
            d.groups.append(Group{QStringLiteral("[Satirlar.\"Grup\"]"), Band{5, {}}, Band{}});
        }) << "\"Grup Başlığı 1\" bandının koşul metnindeki Satirlar.\"Grup\" alanı";
    }

    void faults()
    {
        QFETCH(std::function<void(Design &)>, spoil);
        QFETCH(QString, told);
        Design design = sample();
        spoil(design);
        const QString problem = DesignCheck::problem(design, Columns);
        if (told.isEmpty())
            QCOMPARE(problem, QString());
        else
            QVERIFY2(problem.contains(told), qPrintable(problem));
    }

    void rollsAndEdgesTakeWhatTheyShould()
    {
        Design roll = sample();
        roll.page.endless = true;
        roll.reportTitle->height = 300; // a roll's band may be longer than its nominal page
        QCOMPARE(DesignCheck::problem(roll, Columns), QString());
        Design edge = sample();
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
        QImage(5000, 1, QImage::Format_Mono).save(&buffer, "PNG");
        const QByteArray xml = "<dornika-report version=\"1\"><page width=\"80\" height=\"50\"/><page-items>"
                               "<picture x=\"0\" y=\"0\" width=\"10\" height=\"10\">"
                               + png.toBase64() + "</picture></page-items></dornika-report>";
        try {
            DesignFile::fromXml(xml);
            QFAIL("a huge picture was read");
        } catch (const Error &e) {
            QVERIFY2(e.message().contains(QStringLiteral("Resim çok büyük: 5000 × 1")), qPrintable(e.message()));
        }
    }

    void nothingIsDrawnPastThePaper()
    {
        PreparedPage page{QSizeF(20, 10), {}};
        Item text;
        text.rect = QRectF(0, 0, 60, 30);
        text.fill = Qt::black; // hangs 40 mm past the right edge and 20 mm below
        page.items.append(PlacedItem{text, BandKind::Page, {}});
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
