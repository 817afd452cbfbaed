/*
 * Qt tests drive the all-sales window (TformTumSatislar) and the customer sales window
 * (TformSatisAyrintilari) against RecordsFixture, a PastSalesFixture with expenses, a collection
 * and a returned item added. Each test opens a window as a child of the fixture's main widget,
 * then clicks buttons, sets date edits and chooses grid rows. It compares label texts, grid
 * columns, dialog texts captured by the fixture's environment, and reports sent to preview. One
 * data-driven test changes the sales and split rows in many ways and checks that
 * SalesStatistics::compute and computeFromRows still agree over several ranges.
 */
#include "PastSalesFixture.h"
#include "TestRegistry.h"

#include "accounts/AccountJournal.h"
#include "accounts/CustomerDocuments.h"
#include "accounts/TFormCARIDETAY.h"
#include "platform/Dialogs.h"
#include "records/DayClose.h"
#include "records/SaleReversal.h"
#include "records/SalesStatistics.h"
#include "records/TformSatisAyrintilari.h"
#include "records/TformTumSatislar.h"

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using records::TformSatisAyrintilari;
using records::TformTumSatislar;

namespace {

// PastSalesFixture (sales 1-6 today, 7 yesterday: 415 after a discount of 5,
// cost 337) with expenses of 12,50 today and 8 three days ago, and beside the
// sales a collection of 100 and a returned item of 25, which no sales figure counts.
struct RecordsFixture : PastSalesFixture {
    RecordsFixture()
    {
        expense("12,50", 0);
        expense("8", -3);
        // The collection goes through AccountJournal, so it lowers Ali Veli's balance:
        // customerSales expects 145,00, that is 245 less 100.
        accounts::AccountJournal(db(), frame::recordStamp, clock)
            .postCollection({ali, m("100"), {}, false, QStringLiteral("Nakit"), {}});
        connection->insert(QStringLiteral("Uruniade"), {{QStringLiteral("Tarih"), today()},
                                                        {QStringLiteral("Tutar"), QVariant::fromValue(m("25"))},
                                                        {QStringLiteral("deger"), 1}});
    }
    // days is an offset from today, negative for the past; amount is written with a decimal comma,
    // as "12,50".
    void expense(const char *amount, int days)
    {
        connection->insert(QStringLiteral("MasrafGiderler"), {{QStringLiteral("Tarih"), today().addDays(days)},
                                                              {QStringLiteral("Miktar"), QVariant::fromValue(m(amount))},
                                                              {QStringLiteral("deger"), 1}});
    }
    // Dates come from the fixture clock, the same clock the windows get, so ranges and tests agree
    // on what today is.
    QDate today() const { return clock.now().date(); }
    // The window is a child of main.widget, so Qt deletes it with that widget; it is shown so that
    // test clicks reach it, and each test closes it when done.
    TformTumSatislar *openRecords()
    {
        auto *w = new TformTumSatislar(main, clock, &main.widget);
        w->show();
        return w;
    }
    TformSatisAyrintilari *openDetails()
    {
        auto *w = new TformSatisAyrintilari(main, clock, &main.widget);
        w->show();
        return w;
    }
};

// the eight figures as shown
QStringList figures(TformTumSatislar *w)
{
    QStringList out;
    for (QLabel *l : {w->lSatisSayisi, w->lToplamSatisTutari, w->lToplamSatisKari, w->indirim, w->gider, w->Label5,
                      w->Label6, w->Label7})
        out << l->text();
    // Joining and splitting again gives one entry per label unless a label text holds a '|', whose
    // parts then become separate entries.
    return out.join(QLatin1Char('|')).split(QLatin1Char('|'));
}

// Moving the current index is enough for the windows to react, as DBGrid2 following the chosen
// sale shows.
void chooseRow(QTableView *grid, int row) { grid->setCurrentIndex(grid->model()->index(row, 0)); }

} // namespace

class TestSalesRecords : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void statisticsOverTheScope()
    {
        RecordsFixture f;
        TformTumSatislar *w = f.openRecords();
        QCOMPARE(CustomerFixture::column(w->DBGrid1, 0).size(), 7);
        // The window opens in the all-records scope, with the date edits disabled.
        QVERIFY(!w->tarih1->isEnabled());
        const QStringList all{QStringLiteral("7"),     QStringLiteral("415,00"), QStringLiteral("78,00"),
                              QStringLiteral("5,00"),  QStringLiteral("20,50"),  QStringLiteral("250,00"),
                              QStringLiteral("20,00"), QStringLiteral("145,00")};
        // A second click must give the same figures, so the computation starts fresh each time and
        // does not add to what is shown.
        QTest::mouseClick(w->hesapla, Qt::LeftButton);
        QCOMPARE(figures(w), all);
        QTest::mouseClick(w->hesapla, Qt::LeftButton);
        QCOMPARE(figures(w), all);

        // today alone: the end day counts whole, yesterday's sale and the older expense drop out
        w->zamanAraligi->click();
        QVERIFY(w->tarih1->isEnabled());
        w->tarih1->setDate(f.today());
        // Changing a date clears the shown figures until hesapla is clicked again.
        QVERIFY(w->lSatisSayisi->text().isEmpty());
        QCOMPARE(CustomerFixture::column(w->DBGrid1, 0).size(), 6);
        // every line of the range until a sale is chosen
        QCOMPARE(CustomerFixture::column(w->DBGrid2, 0).size(), 12);
        chooseRow(w->DBGrid1, 1);
        QCOMPARE(CustomerFixture::column(w->DBGrid2, 1), (QStringList{QStringLiteral("Tuz"), QStringLiteral("Çay")}));
        QTest::mouseClick(w->hesapla, Qt::LeftButton);
        // Worked: dropping yesterday's sale takes 60 off both 415 and the sixth figure (250
        // becomes 190) and 12 off the profit (78 becomes 66), and the expense of 8 three days ago
        // leaves 20,50 − 8 = 12,50.
        QCOMPARE(figures(w), (QStringList{QStringLiteral("6"), QStringLiteral("355,00"), QStringLiteral("66,00"),
                                          QStringLiteral("5,00"), QStringLiteral("12,50"), QStringLiteral("190,00"),
                                          QStringLiteral("20,00"), QStringLiteral("145,00")}));

        // back to every record: all sales, expenses and splits again
        w->tumKayitlar->click();
        QVERIFY(w->lSatisSayisi->text().isEmpty());
        QCOMPARE(CustomerFixture::column(w->DBGrid1, 0).size(), 7);
        QCOMPARE(CustomerFixture::column(w->DBGrid2, 0).size(), 2);
        QTest::mouseClick(w->hesapla, Qt::LeftButton);
        QCOMPARE(figures(w), all);
        w->close();
    }

    void dateChecks_data()
    {
        // from and to are day offsets from today: tomorrow is still allowed, a later date or a
        // start after the end is refused with the exact text, which differs in spacing before the
        // final period.
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("message");
        QTest::newRow("tomorrow") << 1 << 1 << QString();
        QTest::newRow("start after tomorrow")
            << 2 << 2 << QStringLiteral("Başlangıç Tarihi Gelecek bir tarih olamaz. Lütfen düzeltip tekrar deneyiniz.");
        QTest::newRow("end after tomorrow")
            << 0 << 2 << QStringLiteral("Bitiş Tarihi Gelecek bir tarih olamaz. Lütfen düzeltip tekrar deneyiniz .");
        QTest::newRow("start after end")
            << 0 << -1
            << QStringLiteral("Başlangıç Tarihi Bitiş tarihinden sonra olamaz. Lütfen düzeltip tekrar deneyiniz .");
    }
    void dateChecks()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, message);
        RecordsFixture f;
        TformTumSatislar *w = f.openRecords();
        w->zamanAraligi->click();
        w->tarih1->setDate(f.today().addDays(from));
        w->tarih2->setDate(f.today().addDays(to));
        QTest::mouseClick(w->hesapla, Qt::LeftButton);
        QCOMPARE(f.env.dialogs().texts(), message.isEmpty() ? QStringList() : QStringList{message});
        // After a refused check the figures stay empty.
        QCOMPARE(w->lSatisSayisi->text().isEmpty(), !message.isEmpty());
        // the checks hold with every record chosen too
        w->tumKayitlar->click();
        // Cleared so the second comparison sees only the messages of the second click.
        f.env.dialogs().clear();
        QTest::mouseClick(w->hesapla, Qt::LeftButton);
        QCOMPARE(f.env.dialogs().texts(), message.isEmpty() ? QStringList() : QStringList{message});
        w->close();
    }

    // The figures read from the per-day sums equal the ones summed row by row
    // after each way the sales and their splits change, over every scope.
    void dayTotalsEqualRows_data()
    {
        QTest::addColumn<QString>("change");
        // Each name picks one branch of dayTotalsEqualRows; "sales" matches none and checks the
        // fixture as it stands.
        for (const char *c : {"sales", "cancellation", "line return", "last line return", "day close", "deletion",
                              "moved day", "edited amounts", "undated", "upgrade"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }
    // compute reads the per-day sums and computeFromRows sums the Satislar and satisHareketleri
    // rows themselves. Every change here, through SaleReversal, DayClose or raw SQL, must leave
    // both giving the same eight figures over each range.
    void dayTotalsEqualRows()
    {
        QFETCH(QString, change);
        RecordsFixture f;
        // A plain pointer so the upgrade branch can repoint it; reopened owns that connection and
        // must live until the comparisons are done.
        db::Connection *c = f.connection.get();
        std::unique_ptr<db::Connection> reopened;
        // The last second of yesterday in "yyyy-MM-dd HH:mm:ss" form, so the moved rows sit right
        // at a day edge.
        const QString yesterday = QDateTime(f.today().addDays(-1), QTime(23, 59, 59)).toString(Qt::ISODate).replace(u'T', u' ');
        records::SaleReversal reversal(*c, f.clock);
        if (change == QLatin1String("cancellation")) {
            reversal.cancelSale(4);
        } else if (change == QLatin1String("line return")) {
            reversal.returnLine(f.lineKeys(5).constFirst());
        } else if (change == QLatin1String("last line return")) {
            for (int key : f.lineKeys(2))
                reversal.returnLine(key);
        } else if (change == QLatin1String("day close")) {
            records::DayClose(*c).close(f.clock.now());
        } else if (change == QLatin1String("deletion")) {
            c->exec(QStringLiteral("DELETE FROM [Satislar] WHERE [SatisNo] = 1"));
            // Sale 1 loses its row but keeps its split, and sale 7 keeps its row but loses its
            // split, so the two tables go out of step.
            c->exec(QStringLiteral("DELETE FROM [satisHareketleri] WHERE [satisNo] = '7'"));
        } else if (change == QLatin1String("moved day")) {
            c->exec(QStringLiteral("UPDATE [Satislar] SET [SatisTarihi] = ? WHERE [SatisNo] = 3"), {yesterday});
            c->exec(QStringLiteral("UPDATE [satisHareketleri] SET [tarih] = ? WHERE [satisNo] = '4'"), {yesterday});
        } else if (change == QLatin1String("edited amounts")) {
            // A NULL amount and very large values must be summed alike by both ways.
            c->exec(QStringLiteral("UPDATE [Satislar] SET [ToplamTutar] = NULL, [Kazanc] = 70000 WHERE [SatisNo] = 6"));
            c->exec(QStringLiteral("UPDATE [satisHareketleri] SET [kart] = 90000, [nakit] = NULL WHERE [satisNo] = '1'"));
        } else if (change == QLatin1String("undated")) {
            // Rows with no date: both ways must count them the same in every scope, whatever that
            // is.
            c->exec(QStringLiteral("INSERT INTO [Satislar] ([ToplamTutar], [AlisFiyati], [Kazanc]) VALUES (30000, 20000, 0)"));
            c->exec(QStringLiteral("INSERT INTO [satisHareketleri] ([nakit], [satisNo]) VALUES (30000, '8')"));
        } else if (change == QLatin1String("upgrade")) {
            // a file made before the per-day sums: they are filled from its rows on opening
            for (const char *t : {"Satislar_gun_ekle", "Satislar_gun_sil", "Satislar_gun_degistir",
                                  "satisHareketleri_gun_ekle", "satisHareketleri_gun_sil", "satisHareketleri_gun_degistir"})
                c->exec(QStringLiteral("DROP TRIGGER [tr_%1]").arg(QLatin1String(t)));
            // The six triggers and the per-day table are gone before sale 2 is deleted, so the
            // sums rebuilt on reopening must match the rows as they are then.
            c->exec(QStringLiteral("DROP TABLE [SatisGunlukToplamlari]"));
            c->exec(QStringLiteral("DELETE FROM [Satislar] WHERE [SatisNo] = 2"));
            forgetUpgradeSteps(*c);
            // The same database file is opened anew and the checks below use that connection.
            reopened = db::Connection::openFile(f.env.path(QStringLiteral("veritabani.db")));
            c = reopened.get();
        }
        using Range = records::SalesStatistics::Range;
        const QDate today = f.today();
        // The scopes: all records, today, yesterday, a span from three days back to tomorrow that
        // takes in the older expense, and a span wholly in the future where nothing falls.
        for (const Range &range : {Range(), Range({today, today}), Range({today.addDays(-1), today.addDays(-1)}),
                                   Range({today.addDays(-3), today.addDays(1)}), Range({today.addDays(5), today.addDays(9)})}) {
            const records::SalesFigures days = records::SalesStatistics::compute(*c, range);
            const records::SalesFigures rows = records::SalesStatistics::computeFromRows(*c, range);
            // Raw values make the comparison exact, free of any rounding in shown text.
            const auto all = [](const records::SalesFigures &x) {
                return QList<qint64>{x.saleCount, x.total.raw(), x.profit.raw(), x.discount.raw(),
                                     x.expenses.raw(), x.cash.raw(), x.card.raw(), x.onAccount.raw()};
            };
            QCOMPARE(all(days), all(rows));
        }
        // the fixture's sales are seen at all
        QVERIFY(records::SalesStatistics::compute(*c, std::nullopt).saleCount >= 5);
    }

    void accountDetailOverTheScope()
    {
        RecordsFixture f;
        TformTumSatislar *w = f.openRecords();
        // BitBtn4 first shows a notice for the chosen scope, then opens the account detail window.
        QTest::mouseClick(w->BitBtn4, Qt::LeftButton);
        QCOMPARE(f.env.dialogs().texts(),
                 QStringList{QStringLiteral("Tüm Kayıtlar Seçtiğiniz için o şekilde ilerliyorum. İşleminiz biraz "
                                            "zaman alabilir. Lütfen Bekleyiniz.")});
        // QPointer turns null if the window is deleted, so a stale pointer cannot pass the check.
        QPointer<accounts::TFormCARIDETAY> detail;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<accounts::TFormCARIDETAY *>(top); d && d->isVisible())
                detail = d;
        QVERIFY(detail);
        QCOMPARE(detail->objectName(), QStringLiteral("FormCARIDETAY2"));
        // The records window stays disabled while the detail window is open and is enabled again
        // once it closes.
        QVERIFY(!w->isEnabled());
        detail->close();
        QVERIFY(w->isEnabled());

        f.env.dialogs().clear();
        w->zamanAraligi->click();
        w->tarih1->setDate(f.today().addDays(-20));
        w->tarih2->setDate(f.today().addDays(-10));
        // No customer had movements 20 to 10 days ago, so a second message follows the notice.
        QTest::mouseClick(w->BitBtn4, Qt::LeftButton);
        QCOMPARE(f.env.dialogs().texts(),
                 (QStringList{QStringLiteral("Zaman Aralığı Seçtiğiniz için o şekilde ilerliyorum. İşleminiz biraz "
                                             "zaman alabilir. Lütfen Bekleyiniz."),
                              QStringLiteral("İŞLEM YAPILAN CARİ/MÜŞTERİ BULUNAMADI.")}));
        w->close();
    }

    void commandsHoldTheirMark()
    {
        RecordsFixture f;
        // The records commands must be installed before main.run can find them by name.
        records::installRecordCommands(f.main);
        for (const char *name : {"MenuTumSatislar", "MenuSatisAyrintilari"}) {
            const QString item = QString::fromLatin1(name);
            QVERIFY(f.main.run(item));
            QVERIFY(f.main.isCommandChecked(item));
            QCOMPARE(f.main.openWorkingWindows(), 1);
            QVERIFY(!f.main.panelsVisible);
            // The newest direct child of main.widget is the window the command just opened.
            QWidget *w = f.main.widget.findChildren<QWidget *>(Qt::FindDirectChildrenOnly).constLast();
            QVERIFY(w->inherits("records::TformTumSatislar") || w->inherits("records::TformSatisAyrintilari"));
            w->close();
            QVERIFY(!f.main.isCommandChecked(item));
            QCOMPARE(f.main.openWorkingWindows(), 0);
            QVERIFY(f.main.panelsVisible);
            // the shared lines table is left unfiltered
            QVERIFY(f.shop->tableSatilanUrunler.filter().isEmpty());
        }
    }

    void customerSales()
    {
        RecordsFixture f;
        TformSatisAyrintilari *w = f.openDetails();
        QVERIFY(w->DBGrid1->isColumnHidden(2)); // "Baba Adı"
        // the first customer, Ali Veli, with the oldest of his sales selected
        QCOMPARE(CustomerFixture::column(w->DBGrid2, 0),
                 (QStringList{QStringLiteral("5"), QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("2")}));
        // The list runs from newest to oldest, yet the oldest sale, 2, is the current one, and the
        // shared lines table holds its two lines.
        QCOMPARE(w->tableSatislar.currentKey(), 2);
        QCOMPARE(f.shop->tableSatilanUrunler.recordCount(), 2);
        QCOMPARE(w->musteriAdi->text(), QStringLiteral("Ali Veli"));
        QCOMPARE(w->borc2->text(), QStringLiteral("TL 145,00")); // 245 less the collection
        QCOMPARE(CustomerFixture::column(w->DBGrid2, 2).constFirst(), QStringLiteral("TL 55,00"));
        QTest::mouseClick(w->BitBtn2, Qt::LeftButton);
        QCOMPARE(w->lBorc->text(), QStringLiteral("TL 235,00"));
        // BitBtn2 also moves the current sale to 5, the newest.
        QCOMPARE(w->tableSatislar.currentKey(), 5);

        // a receipt number takes digits only and lists that sale of this customer at most
        CustomerFixture::type(w->FisNo, QStringLiteral("3a"));
        QCOMPARE(w->FisNo->text(), QStringLiteral("3"));
        QCOMPARE(CustomerFixture::column(w->DBGrid2, 0), QStringList{QStringLiteral("3")});
        w->FisNo->selectAll();
        // The pasted text is refused as a whole, not filtered down to its digits, so the field
        // still reads "3".
        w->FisNo->insert(QStringLiteral("4 or 1=1")); // pasted text is held to digits too
        QCOMPARE(w->FisNo->text(), QStringLiteral("3"));
        // Sale 1 belongs to no customer, so this customer's list is empty and the shared lines
        // table follows it to zero.
        w->FisNo->setText(QStringLiteral("1")); // a sale of nobody
        QVERIFY(CustomerFixture::column(w->DBGrid2, 0).isEmpty());
        QCOMPARE(f.shop->tableSatilanUrunler.recordCount(), 0);
        // "Filtrele" over an empty list does nothing
        QTest::mouseClick(w->filtrele, Qt::LeftButton);
        QVERIFY(CustomerFixture::column(w->DBGrid2, 0).isEmpty());
        // choosing the customer again lists his sales
        w->DBGrid1CellClick();
        QCOMPARE(CustomerFixture::column(w->DBGrid2, 0).size(), 4);
        QCOMPARE(w->lBorc->text(), QStringLiteral("TL 235,00")); // a click leaves the spending shown
        w->FisNo->clear();

        // by day: the other Ali Veli's sale of yesterday
        chooseRow(w->DBGrid1, 1);
        QVERIFY(w->lBorc->text().isEmpty());
        QCOMPARE(CustomerFixture::column(w->DBGrid2, 0), QStringList{QStringLiteral("7")});
        w->tarih2->setDate(f.today());
        QTest::mouseClick(w->filtrele, Qt::LeftButton);
        // With tarih2 today the filter drops sale 7; with tarih2 yesterday, the day of that sale,
        // it keeps it.
        QVERIFY(CustomerFixture::column(w->DBGrid2, 0).isEmpty());
        w->DBGrid1CellClick();
        w->tarih2->setDate(f.today().addDays(-1));
        QTest::mouseClick(w->filtrele, Qt::LeftButton);
        QCOMPARE(CustomerFixture::column(w->DBGrid2, 0), QStringList{QStringLiteral("7")});
        w->close();
    }

    void reprintGoesBySaleNumber()
    {
        RecordsFixture f;
        // the payment row of sale 3 is lost: its lines are found by its number all the same
        f.db().exec(QStringLiteral("DELETE FROM [satisHareketleri] WHERE [satisNo] = '3'"));
        TformTumSatislar *w = f.openRecords();
        chooseRow(w->DBGrid1, 4); // sale 3
        // BitBtn1 sends the chosen sale's receipt to the preview output, read back below.
        QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
        w->close();
        TformSatisAyrintilari *d = f.openDetails();
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton); // sale 2, the oldest of Ali Veli's
        d->FisNo->setText(QStringLiteral("1"));
        QTest::mouseClick(d->BitBtn1, Qt::LeftButton); // no sale listed: nothing
        d->close();
        QVERIFY(f.env.dialogs().texts().isEmpty());
        QList<QStringList> shown;
        // Two reports are expected, one per click that had a sale; each lists the UrunAdi items of
        // its first page.
        for (const report::Report &r : f.main.output.previewed()) {
            QStringList lines;
            for (const report::PlacedItem &p : r.prepared().pages.first().named(QStringLiteral("UrunAdi")))
                lines << p.item.text;
            shown << lines;
        }
        QCOMPARE(shown, (QList<QStringList>{{QStringLiteral("Çay"), QStringLiteral("Tuz")},
                                            {QStringLiteral("Çay"), QStringLiteral("Tuz")}}));
    }

    void nameSearch()
    {
        RecordsFixture f;
        // The new customer carries a balance of 7, which borc2 shows once he alone is found.
        f.addCustomer(QStringLiteral("İsmail %100"), "7");
        TformSatisAyrintilari *w = f.openDetails();
        // Turkish case rules; "%" and "_" are letters
        w->musteriAdi->setText(QStringLiteral("iSMAİL %"));
        w->musteriAdiChange();
        QCOMPARE(CustomerFixture::column(w->DBGrid1, 1), QStringList{QStringLiteral("İsmail %100")});
        QCOMPARE(w->borc2->text(), QStringLiteral("TL 7,00"));
        QVERIFY(CustomerFixture::column(w->DBGrid2, 0).isEmpty());
        // No customer name holds a "_", so an empty list shows it is matched as a letter, not as a
        // wildcard, and borc2 falls back to 0,00.
        w->musteriAdi->setText(QStringLiteral("_"));
        w->musteriAdiChange();
        QVERIFY(CustomerFixture::column(w->DBGrid1, 1).isEmpty());
        QCOMPARE(w->borc2->text(), QStringLiteral("TL 0,00"));
        w->close();
    }
};

DORNIKA_TEST(TestSalesRecords)
#include "TestSalesRecords.moc"
