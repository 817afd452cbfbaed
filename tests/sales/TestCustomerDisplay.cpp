/*
 * Tests TForm2, the customer-facing display built from a database connection and a pictures
 * folder. It picks up the open sale on the one-second Timer8, showing the lines and their plain
 * sum. It also rotates pictures with six timers, Timer2 to Timer7, only one of which should run at
 * a time. The tests call the timer slots directly instead of waiting, so every step is
 * deterministic.
 */
#include "SalesFixture.h"
#include "ScreenDriver.h"
#include "TestRegistry.h"

#include "sales/TForm2.h"
#include "sales/TFormUrunSatis.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>

using sales::TForm2;
using namespace screendriver;

namespace {

// the one picture timer running (their names "Timer2".."Timer7"), empty when none or more than one
QString runningPictureTimer(TForm2 &display)
{
    // Every one of Timer2..Timer7 must exist, since findChild's result is used unchecked. Two
    // timers running at once also yields an empty result, so the calling test fails.
    QStringList running;
    for (int k = 2; k <= 7; ++k) {
        if (display.findChild<QTimer *>(QStringLiteral("Timer%1").arg(k))->isActive())
            running << QStringLiteral("Timer%1").arg(k);
    }
    return running.size() == 1 ? running.first() : QString();
}

// the running picture timer's turn, as its timeout would run it
void turn(TForm2 &display)
{
    // Stops the running timer, then invokes the slot named by that timer plus "Timer" (e.g.
    // "Timer4Timer") as its timeout would. The timer it starts is then the only one active, and
    // runningPictureTimer reads it. invokeMethod returns false when no such slot exists, which
    // fails the test.
    const QString running = runningPictureTimer(display);
    QVERIFY(!running.isEmpty());
    display.findChild<QTimer *>(running)->stop();
    QVERIFY(QMetaObject::invokeMethod(&display, qPrintable(running + QStringLiteral("Timer"))));
}

} // namespace

class TestCustomerDisplay : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // the lines as posted, at the next tick, and their plain sum: the discount is the sales screen's
    void followsTheOpenSale()
    {
        SalesFixture f;
        f.addProduct(QStringLiteral("Çay"), QStringLiteral("111"), QStringLiteral("25"));
        f.addProduct(QStringLiteral("Şeker"), QStringLiteral("222"), QStringLiteral("1250,5"));
        // The shop name stored in ayarlar is what sLabelFX2 shows.
        f.db().insert(QStringLiteral("ayarlar"), {{QStringLiteral("magazaAdi"), QStringLiteral("KARDEŞLER MARKET")}});
        sales::TFormUrunSatis screen(f.main, QSize(1366, 768));
        QVERIFY(showActive(screen));
        TForm2 display(f.db(), f.shop.env.path(QStringLiteral("RESIMLER")));
        QCOMPARE(display.windowTitle(), QStringLiteral("DORNIKA"));
        QCOMPARE(display.sLabelFX2->text(), QStringLiteral("KARDEŞLER MARKET"));
        QCOMPARE(display.sLabelFX1->text(), QStringLiteral("HOŞGELDİNİZ"));
        QCOMPARE(display.labelToplamTutar->text(), QStringLiteral("0,00"));
        QVERIFY(display.Timer8->isActive() && display.Timer8->interval() == 1000);
        QStringList titles;
        for (int c = 0; c < display.DBGrid1->model()->columnCount(); ++c)
            titles << display.DBGrid1->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        QCOMPARE(titles, (QStringList{"Barkod", "Stok Adı", "Miktar", "Fiyat", "Tutar"}));

        // Çay goes in at quantity 1. Edit2 then sets quantity 2 for the next scan, so Şeker comes
        // to 2 × 1250,50 = 2501,00.
        scan(screen, QStringLiteral("111"));
        screen.Edit2->setText(QStringLiteral("2"));
        scan(screen, QStringLiteral("222"));
        screen.indirim->setText(QStringLiteral("10"));
        // The sales screen takes its discount of 10 off 2526,00 and shows 2516,00.
        QCOMPARE(screen.labelToplamTutar->text(), QStringLiteral("2.516,00"));
        // The display changes only on a Timer8 tick, called here directly.
        display.Timer8Timer();
        // The display shows the plain sum 25 + 2501 = 2526,00, without the sales screen's
        // discount.
        QCOMPARE(display.labelToplamTutar->text(), QStringLiteral("2.526,00"));
        QCOMPARE(display.DBGrid1->model()->rowCount(), 2);
        const QAbstractItemModel *m = display.DBGrid1->model();
        QStringList rows;
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < m->columnCount(); ++c)
                cells << m->index(r, c).data().toString();
            rows << cells.join(QLatin1Char('|'));
        }
        // Lines are in scan order, oldest first, with a dot for thousands, as in 1.250,50.
        QCOMPARE(rows, (QStringList{"111|Çay|1|25,00|25,00", "222|Şeker|2|1.250,50|2.501,00"}));

        screen.ButtonSilClick(); // the sale emptied: the next tick shows it
        display.Timer8Timer();
        QCOMPARE(display.labelToplamTutar->text(), QStringLiteral("0,00"));
        QCOMPARE(display.DBGrid1->model()->rowCount(), 0);
    }

    // 1 .. 6 and 1 again, one timer at a time; a missing or unreadable picture keeps the last one up
    void picturesGoRound()
    {
        SalesFixture f;
        const QString folder = f.shop.env.path(QStringLiteral("RESIMLER"));
        QVERIFY(QDir().mkpath(folder));
        for (int n : {1, 2, 4, 6}) {
            QImage image(40 + n, 30, QImage::Format_RGB32);
            image.fill(Qt::darkCyan);
            QVERIFY(image.save(QDir(folder).filePath(QStringLiteral("%1.jpeg").arg(n)), "JPEG"));
        }
        QFile broken(QDir(folder).filePath(QStringLiteral("5.jpeg")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("no picture here");
        broken.close();

        TForm2 display(f.db(), folder);
        display.resize(1366, 768);
        // Picture 1 is shown at once and Timer2 runs, every 5 seconds.
        QCOMPARE(display.shownPicture(), 1);
        QVERIFY(!display.sImage1->pixmap().isNull());
        QCOMPARE(runningPictureTimer(display), QStringLiteral("Timer2"));
        QCOMPARE(display.Timer2->interval(), 5000);
        // Each TimerK's turn shows picture K and starts the next timer, and Timer7's turn wraps to
        // picture 1 and Timer2. Picture 3 is missing and 5 is unreadable, so those turns keep 2
        // and 4 on screen.
        const struct { const char *next; int shown; } turns[] = {
            {"Timer3", 2}, {"Timer4", 2}, {"Timer5", 4}, {"Timer6", 4}, {"Timer7", 6}, {"Timer2", 1}, {"Timer3", 2}};
        for (const auto &t : turns) {
            turn(display);
            QCOMPARE(runningPictureTimer(display), QLatin1String(t.next));
            QCOMPARE(display.shownPicture(), t.shown);
        }
    }

    void noPicturesAtAll()
    {
        SalesFixture f;
        TForm2 display(f.db(), f.shop.env.path(QStringLiteral("RESIMLER")));
        // The folder was never created, so nothing is shown (0).
        QCOMPARE(display.shownPicture(), 0);
        turn(display);
        QCOMPARE(display.shownPicture(), 0);
        // The turn still hands over to the next timer, so the rotation goes on with nothing to
        // show.
        QCOMPARE(runningPictureTimer(display), QStringLiteral("Timer3"));
    }
};

DORNIKA_TEST(TestCustomerDisplay)
#include "TestCustomerDisplay.moc"
