// A new item in the designer: placed where it covers no other item of its
// band (the band grown to hold it where it must), chosen, and one undo step;
// and the designer keeps the keys after "Alan Ekle".

#include "DesignerFixture.h"
#include "TestRegistry.h"

#include "designer/FieldPicker.h"
#include "designer/FreePlace.h"

#include <QPushButton>
#include <QTreeWidget>

using designer::FreePlace;

namespace {

report::Item box(double x, double y, double w, double h)
{
    report::Item item;
    item.rect = QRectF(x, y, w, h);
    return item;
}

// the area an item takes, a line's as half a millimetre
QRectF taken(const report::Item &item)
{
    QRectF r = item.rect;
    r.setWidth(qMax(r.width(), 0.5));
    r.setHeight(qMax(r.height(), 0.5));
    return r;
}

} // namespace

class TestNewItemPlace : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void place_data()
    {
        QTest::addColumn<QList<report::Item>>("items");
        QTest::addColumn<QSizeF>("band");
        QTest::addColumn<double>("growTo");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<double>("height");
        const QSizeF band(190, 22);
        const report::Item full = box(0, 0, 190, 10);
        QTest::newRow("empty band: its corner") << QList<report::Item>{} << band << 277.0 << QPointF(0, 0) << 22.0;
        QTest::newRow("under the lowest item") << QList<report::Item>{full, box(0, 10, 30, 4.2)} << band << 277.0
                                               << QPointF(0, 14.5) << 22.0;
        QTest::newRow("no room under: beside an item")
            << QList<report::Item>{full, box(0, 10, 100, 12)} << band << 277.0 << QPointF(100, 10) << 22.0;
        QTest::newRow("a line takes room")
            << QList<report::Item>{full, box(20, 10, 0, 12)} << band << 277.0 << QPointF(20.5, 10) << 22.0;
        QTest::newRow("no free place: the band grows")
            << QList<report::Item>{full, box(0, 10, 190, 12)} << band << 277.0 << QPointF(0, 22) << 28.0;
        QTest::newRow("the page never grows: its corner")
            << QList<report::Item>{full, box(0, 10, 190, 12)} << band << 0.0 << QPointF(0, 0) << 22.0;
        QTest::newRow("no taller than a band may be")
            << QList<report::Item>{full, box(0, 10, 190, 12)} << band << 25.0 << QPointF(0, 0) << 22.0;
    }
    void place()
    {
        QFETCH(QList<report::Item>, items);
        QFETCH(QSizeF, band);
        QFETCH(double, growTo);
        QFETCH(QPointF, at);
        QFETCH(double, height);
        const FreePlace place = FreePlace::find(items, QSizeF(40, 6), band, growTo);
        QCOMPARE(place.at, at);
        QCOMPARE(place.bandHeight, height);
    }

    // The invoice's shop name chosen (its type of 29 pixels shown rounded),
    // "Alan Ekle": the field lands in the title band over nothing, chosen;
    // one Ctrl+Z leaves the design as it was. The keys are the designer's
    // (modal, as the settings window opens it) again when the picker goes,
    // even when they had gone nowhere meanwhile.
    void aFieldFromThePicker()
    {
        DesignerFixture f(QStringLiteral("frxReportAnlikFatura"), Qt::ApplicationModal);
        const report::Design builtIn = f.model().design();
        f.model().select(f.named(QStringLiteral("magazaAdi")));
        f.window->pageView->setFocus();
        whenModal([](QWidget *modal) {
            auto *picker = qobject_cast<designer::FieldPicker *>(modal);
            QVERIFY(picker);
            picker->list->setCurrentItem(picker->list->findItems(QStringLiteral("mail"), Qt::MatchRecursive).value(0));
            picker->accept();
            QApplication::setActiveWindow(nullptr); // the keys gone to the screen's root
        });
        f.window->fieldButton->click();

        const report::Item *added = f.model().selectedItem();
        QVERIFY(added);
        QCOMPARE(added->text, QStringLiteral("[frxDBDatasetMusteriler.\"mail\"]"));
        const report::BandRef title{report::BandKind::ReportTitle, -1};
        QCOMPARE(f.model().selection().band, title);
        const QList<report::Item> &items = f.model().design().reportTitle->items;
        for (qsizetype i = 0; i + 1 < items.size(); ++i)
            QVERIFY2(!taken(items[i]).intersects(taken(*added)), qPrintable(items[i].text));
        QVERIFY(added->rect.bottom() <= f.model().design().reportTitle->height);

        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(f.window.get()));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.window->pageView));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f.model().design(), builtIn);
    }
};

DORNIKA_TEST(TestNewItemPlace)
#include "TestNewItemPlace.moc"
