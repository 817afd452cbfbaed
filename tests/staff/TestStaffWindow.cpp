/*
 * Tests the staff window end to end. Each slot builds a fresh StaffFixture, adds rows through its
 * connection, opens the window with openStaff, and works its widgets with QTest clicks and key
 * presses. It then checks the dialog texts the fixture recorded, the rows read back with rows or
 * dump, and the grid columns. A confirmation that no test has queued an answer for is answered No,
 * as the first delete shows. Reports are prepared from the window's data sets, checked by page
 * size, texts and named items, and exported to a PDF in the fixture's folder.
 */
#include "StaffFixture.h"
#include "TestRegistry.h"

#include "db/DataSet.h"
#include "report/TextMetrics.h"
#include "staff/StaffReports.h"

#include <QDateEdit>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

using staff::TFormInsanKaynaklari;

namespace {

// The date the save columns are expected to hold, formatted as the program writes it; it is
// computed once, when the test binary loads.
const QString kToday = trtext::formatDate(QDate::currentDate());

// chooses the nth item of that text from the box's list
void choose(QComboBox *box, const QString &text, int nth)
{
    // seen counts the matches met so far. The post-increment compares the count before this match,
    // so nth 0 picks the first match and nth 1 the second, as with two namesakes.
    for (int i = 0, seen = 0; i < box->count(); ++i) {
        if (box->itemText(i) == text && seen++ == nth) {
            box->setCurrentIndex(i);
            return;
        }
    }
    // QFAIL records the failure and returns from this helper, not from the calling test.
    QFAIL("no such item");
}

QString cells(std::initializer_list<QString> values)
{
    // Builds an expected row for the fixture's rows helper, which joins columns with '|'; for
    // example, cells({"a", "", "b"}) gives "a||b", so an empty column still keeps its place.
    return QStringList(values).join(QLatin1Char('|'));
}

} // namespace

// Each private slot is one test, registered by the macro at the end; a slot with a _data twin runs
// once per data row.
class TestStaffWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void opensOverTheDisabledMainWindow()
    {
        // The members are added Zeynep first and Ali second, so a box that lists Ali first shows
        // that the names come sorted rather than in insertion order.
        StaffFixture f;
        f.addStaff(QStringLiteral("Zeynep Kaya"));
        f.addStaff(QStringLiteral("Ali Veli"));
        TFormInsanKaynaklari *w = f.openStaff();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QVERIFY(w->windowFlags() & Qt::WindowStaysOnTopHint);
        // Equal minimum and maximum sizes mean the window cannot be resized.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        // While the staff window is open, the main widget is disabled but the staff window itself
        // stays enabled.
        QVERIFY(!f.main.widget.isEnabled());
        QVERIFY(w->isEnabled());
        QCOMPARE(f.main.openWorkingWindows(), 0); // no part in the one-window rule
        QCOMPARE(w->PageControl1->currentWidget(), w->PageControl3);
        QCOMPARE(w->PageControl3->tabText(w->PageControl3->currentIndex()), QStringLiteral("MAAŞ ÖDEME EKLE"));
        const QDate today = QDate::currentDate();
        // The birth-date picker opens 10000 days back; pickers 9 and 10 span the last 30 days up
        // to today.
        QCOMPARE(w->DateTimePicker5->date(), today.addDays(-10000));
        QCOMPARE(w->DateTimePicker9->date(), today.addDays(-30));
        QCOMPARE(w->DateTimePicker10->date(), today);
        // Both name boxes are filled with both members but start with nothing chosen.
        for (QComboBox *box : {w->ComboBox3, w->ComboBox5}) {
            QCOMPARE(box->count(), 2);
            QCOMPARE(box->itemText(0), QStringLiteral("Ali Veli"));
            QVERIFY(box->currentText().isEmpty());
        }
        QCOMPARE(w->ComboBox4->itemText(0), QStringLiteral("BANKA TRANSFER(IBAN)"));
        // Closing the window must enable the main widget again.
        w->close();
        QVERIFY(f.main.widget.isEnabled());
    }

    void staffSavedListedAndDeletedWithoutItsPayments()
    {
        StaffFixture f;
        TFormInsanKaynaklari *w = f.openStaff();
        WindowFixture::type(w->Edit1, QStringLiteral("Ayşe Yılmaz"));
        w->Edit2->setText(QStringLiteral("0555 111 22 33"));
        // Index 1 of the gender box is stored as KADIN, as the row check below shows.
        w->ComboBox1->setCurrentIndex(1);
        w->ComboBox2->setEditText(QStringLiteral("İki haftalık"));
        w->DateTimePicker5->setDate(QDate(1990, 5, 4));
        w->DateTimePicker6->setDate(QDate(2024, 2, 15));
        w->Memo1->setPlainText(QStringLiteral("Kadıköy"));
        QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Personel Başarıyla Kaydedildi."));
        // rows joins the ten selected columns with '|'. The last three are filled by the save
        // itself: today's date, then the fixture's user name Admin and number 1.
        QCOMPARE(f.rows(QStringLiteral("SELECT [AdiSoyadi], [tel1], [cinsiyet], [OdemeAraligi], [DogumTarihi], "
                                       "[BaslamaTarihi], [adres], [KayitTarihi], [Kayiteden], [KayitedenNo] FROM [Personel]"),
                        10),
                 QStringList{QStringLiteral("Ayşe Yılmaz|0555 111 22 33|KADIN|İki haftalık|04.05.1990|15.02.2024|Kadıköy|")
                             + kToday + QStringLiteral("|Admin|1")});
        // "YENILE" after the save: the boxes empty, the dates stay
        QVERIFY(w->Edit1->text().isEmpty() && w->Memo1->toPlainText().isEmpty() && w->ComboBox2->currentText().isEmpty());
        // After the save the form is reset: the text boxes empty, but the start-date picker keeps
        // its value.
        QCOMPARE(w->DateTimePicker6->date(), QDate(2024, 2, 15));
        // In the list grid, column 1 holds the name and column 0 the start date.
        QCOMPARE(WindowFixture::column(w->DBGrid1, 1), QStringList{QStringLiteral("Ayşe Yılmaz")});
        QCOMPARE(WindowFixture::column(w->DBGrid1, 0), QStringList{QStringLiteral("15.02.2024")});

        // searches: Turkish case, literal "%"
        f.addStaff(QStringLiteral("İsmail %5"));
        // The capital dotted İ and the lowercase i must both match "İS". This checks that the
        // search folds case the Turkish way, rather than mapping İ to a plain I.
        f.addStaff(QStringLiteral("ismet"));
        // These members were added behind the window's back, so the list is only shown after a
        // refresh.
        w->qPersonel.refresh();
        w->PageControl1->setCurrentWidget(w->PageControl2);
        w->PageControl2->setCurrentIndex(1);
        WindowFixture::type(w->Edit21, QStringLiteral("İS"));
        QCOMPARE(WindowFixture::column(w->DBGrid1, 1), (QStringList{QStringLiteral("İsmail %5"), QStringLiteral("ismet")}));
        w->Edit21->clear();
        // "%" matches only the name that contains it, so the search treats it as a literal
        // character, not a LIKE wildcard.
        WindowFixture::type(w->Edit21, QStringLiteral("%"));
        QCOMPARE(WindowFixture::column(w->DBGrid1, 1), QStringList{QStringLiteral("İsmail %5")});
        w->Edit21->clear();
        WindowFixture::type(w->Edit21, QStringLiteral("Ayşe"));
        // Down from the search box moves focus into the grid.
        QTest::keyClick(w->Edit21, Qt::Key_Down);
        QCOMPARE(w->focusWidget(), w->DBGrid1);

        // deleting the member leaves the payment in her name
        f.connection->insert(QStringLiteral("PersonelOdemeler"),
                             {{QStringLiteral("PersonelAdi"), QStringLiteral("Ayşe Yılmaz")}, {QStringLiteral("PersonelNo"), QStringLiteral("1")}});
        // No answer is queued, so the confirmation gets No and all three members stay.
        StaffFixture::deleteRow(w->DBGrid1, 0, w->PopupMenu1); // answered No
        QCOMPARE(f.env.dialogs().shown().last().title, QStringLiteral("DORNIKA"));
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Seçilen Personeli silmek istediğinizden emin misiniz? ?"));
        QCOMPARE(f.dump(QStringLiteral("Personel")).size(), 3);
        // The Yes answer must be queued before the delete, since the dialog is asked for during
        // the delete.
        f.env.dialogs().queue(dialogs::Answer::Yes);
        StaffFixture::deleteRow(w->DBGrid1, 0, w->PopupMenu1);
        // Only Ayşe is gone; the payment row inserted above still carries her name, so deleting a
        // member does not touch her payments.
        QCOMPARE(f.rows(QStringLiteral("SELECT [AdiSoyadi] FROM [Personel] ORDER BY [no]"), 1),
                 (QStringList{QStringLiteral("İsmail %5"), QStringLiteral("ismet")}));
        QCOMPARE(f.rows(QStringLiteral("SELECT [PersonelAdi] FROM [PersonelOdemeler]"), 1), QStringList{QStringLiteral("Ayşe Yılmaz")});
    }

    // The payment and document pages offer the register as it stands: a
    // member saved on the first page at once, a deleted one no more; a
    // payment or document for a member deleted after being chosen is refused.
    void staffBoxesFollowTheRegister()
    {
        StaffFixture f;
        f.addStaff(QStringLiteral("Ali Veli"));
        const int zeynep = f.addStaff(QStringLiteral("Zeynep Kaya"));
        TFormInsanKaynaklari *w = f.openStaff();
        // Lists every entry of a box in order, so whole lists can be compared.
        const auto offered = [](QComboBox *box) {
            QStringList names;
            for (int i = 0; i < box->count(); ++i)
                names << box->itemText(i);
            return names;
        };
        choose(w->ComboBox3, QStringLiteral("Zeynep Kaya"), 0);
        w->ComboBox5->setEditText(QStringLiteral("Yazılan Ad"));
        // Saving a member from the first page must refill both name boxes at once, sorted by name.
        WindowFixture::type(w->Edit1, QStringLiteral("Ayşe Yılmaz"));
        QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
        const QStringList three{QStringLiteral("Ali Veli"), QStringLiteral("Ayşe Yılmaz"), QStringLiteral("Zeynep Kaya")};
        QCOMPARE(offered(w->ComboBox3), three);
        QCOMPARE(offered(w->ComboBox5), three);
        // what the pages held stays: the choice by its key, the typed name as typed
        QCOMPARE(w->ComboBox3->currentText(), QStringLiteral("Zeynep Kaya"));
        // The chosen entry keeps its member key in the item data, so the choice survives the
        // refill by key, not by position.
        QCOMPARE(w->ComboBox3->currentData().toInt(), zeynep);
        QCOMPARE(w->ComboBox5->currentText(), QStringLiteral("Yazılan Ad"));

        // deleted at another till after the choice: the payment is refused
        f.connection->exec(QStringLiteral("DELETE FROM [Personel] WHERE [no] = ?"), {zeynep});
        QTest::keyClicks(w->Edit9, QStringLiteral("1000"));
        QTest::mouseClick(w->BitBtn8, Qt::LeftButton);
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Seçilen Personel Kayıtlardan Silinmiş. Lütfen Personel Seçiniz."));
        QCOMPARE(f.dump(QStringLiteral("PersonelOdemeler")).size(), 0);
        // After the refusal the payment box is reloaded without Zeynep, and the choice is cleared.
        QCOMPARE(offered(w->ComboBox3), (QStringList{QStringLiteral("Ali Veli"), QStringLiteral("Ayşe Yılmaz")}));
        QVERIFY(w->ComboBox3->currentText().isEmpty());

        // the same for a document, before any file is copied
        choose(w->ComboBox5, QStringLiteral("Ayşe Yılmaz"), 0);
        w->Edit12->setText(QStringLiteral("Sözleşme"));
        // The document box was chosen by name, and the member is deleted by that name before
        // BitBtn11 saves the document.
        f.connection->exec(QStringLiteral("DELETE FROM [Personel] WHERE [AdiSoyadi] = ?"), {QStringLiteral("Ayşe Yılmaz")});
        QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Seçilen Personel Kayıtlardan Silinmiş. Lütfen Personel Seçiniz."));
        QCOMPARE(f.dump(QStringLiteral("PersonelDosyalari")).size(), 0);

        // deleted in the list: offered no more
        w->qPersonel.refresh();
        w->PageControl1->setCurrentWidget(w->PageControl2);
        w->PageControl2->setCurrentIndex(1);
        f.env.dialogs().queue(dialogs::Answer::Yes);
        // Row 0 is now Ali Veli, the only member left after the two deletions above, so removing
        // him leaves both boxes empty.
        StaffFixture::deleteRow(w->DBGrid1, 0, w->PopupMenu1);
        QVERIFY(offered(w->ComboBox3).isEmpty());
        QVERIFY(offered(w->ComboBox5).isEmpty());
    }

    void netAmount_data()
    {
        // The number before '=' picks the box (9 or 10), and the text after it is typed key by key
        // into a cleared box.
        QTest::addColumn<QStringList>("steps");     // "9=text": the total typed, "10=text": the deduction
        QTest::addColumn<QStringList>("expected");  // the net after each step
        // For example, 1000 minus 150 gives 850. With the deduction typed first, the net is 0 -
        // 150 = -150 until the total arrives.
        QTest::newRow("total then deduction") << QStringList{"9=1000", "10=150"} << QStringList{"1000", "850"};
        QTest::newRow("deduction first") << QStringList{"10=150", "9=1000"} << QStringList{"-150", "850"};
        QTest::newRow("decimals") << QStringList{"9=0,3", "10=0,1"} << QStringList{"0,3", "0,2"};
        QTest::newRow("total as typed without a deduction") << QStringList{"9=1.250,50"} << QStringList{"1.250,50"};
        // 1.250,50 - 0,5 = 1250, which is shown without a thousands point or decimals, while a
        // lone total is echoed just as it was typed.
        QTest::newRow("thousands points in the difference") << QStringList{"9=1.250,50", "10=0,5"} << QStringList{"1.250,50", "1250"};
        // An invalid box leaves Edit11 at its last valid net: 1000 - 15 = 985 stays through "15x"
        // and "abc".
        QTest::newRow("not an amount keeps the last net") << QStringList{"9=1000", "10=15", "10=15x", "9=abc"}
                                                          << QStringList{"1000", "985", "985", "985"};
    }
    void netAmount()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        StaffFixture f;
        TFormInsanKaynaklari *w = f.openStaff();
        for (int i = 0; i < steps.size(); ++i) {
            const QStringList parts = steps[i].split(QLatin1Char('='));
            // Any key other than "9" means the deduction box, Edit10.
            QLineEdit *box = parts[0] == QLatin1String("9") ? w->Edit9 : w->Edit10;
            box->clear();
            QTest::keyClicks(box, parts[1]);
            // The net is checked after each step, so every intermediate value is covered, not just
            // the final one.
            QCOMPARE(w->Edit11->text(), expected[i]);
        }
        // Typing invalid amounts must not raise a dialog; the net simply stays.
        QVERIFY(f.env.dialogs().shown().isEmpty()); // no error box while typing
    }

    void paymentsSavedFilteredAndPrinted()
    {
        StaffFixture f;
        f.addStaff(QStringLiteral("Ali Veli"));
        // Two members share one name; second holds the later key, which the saved payment must
        // carry.
        const int second = f.addStaff(QStringLiteral("Ali Veli"));
        TFormInsanKaynaklari *w = f.openStaff();

        // the second of two namesakes is carried by its key
        choose(w->ComboBox3, QStringLiteral("Ali Veli"), 1);
        // Payment type index 1 is stored as NAKİT; index 0 is the IBAN transfer.
        w->ComboBox4->setCurrentIndex(1);
        w->DateTimePicker7->setDate(QDate(2024, 2, 15));
        w->Edit41->setText(QStringLiteral("TR00 0001"));
        QTest::keyClicks(w->Edit9, QStringLiteral("1000"));
        QTest::keyClicks(w->Edit10, QStringLiteral("150"));
        w->Memo3->setPlainText(QStringLiteral("Şubat"));
        QTest::mouseClick(w->BitBtn8, Qt::LeftButton);
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Personel Ödemesi Başarıyla Alındı ve Kaydedildi.."));
        // A successful save resets the payment form, including the net.
        QVERIFY(w->ComboBox3->currentText().isEmpty() && w->Edit9->text().isEmpty() && w->Edit11->text().isEmpty());

        // a typed name matching nobody keeps no number; a non-amount is refused
        w->ComboBox3->setEditText(QStringLiteral("Yeni Biri"));
        w->DateTimePicker7->setDate(QDate(2024, 3, 15));
        // "1,5x" is not an amount, so the save is refused and the table still holds one row.
        QTest::keyClicks(w->Edit9, QStringLiteral("1,5x"));
        QTest::mouseClick(w->BitBtn8, Qt::LeftButton);
        QCOMPARE(f.env.dialogs().lastText(),
                 QStringLiteral("Lütfen Toplam Ödenen, Kesinti ve Net Ödenen Alanlarına Geçerli Bir Tutar Giriniz."));
        QCOMPARE(f.dump(QStringLiteral("PersonelOdemeler")).size(), 1);
        // With no deduction, the net equals the total, 500.
        w->Edit9->setText(QStringLiteral("500"));
        QTest::mouseClick(w->BitBtn8, Qt::LeftButton);
        // A row with the same day and month but from 2023 tests that the date filter compares real
        // dates, not text.
        f.connection->insert(QStringLiteral("PersonelOdemeler"),
                             {{QStringLiteral("PersonelAdi"), QStringLiteral("Geçen Yıl")},
                              {QStringLiteral("OdenenTarih"), QStringLiteral("15.02.2023")},
                              {QStringLiteral("ToplamTutar"), QVariant::fromValue(WindowFixture::m("1"))}});
        // rows reads 12 columns. The list {5, 6, 7} gives the zero-based positions of ToplamTutar,
        // Vergi and NetOdenen.
        QCOMPARE(f.rows(QStringLiteral("SELECT [PersonelAdi], [PersonelNo], [OdemeTuru], [OdenenTarih], [HesapNo], "
                                       "[ToplamTutar], [Vergi], [NetOdenen], [Not], [KayitTarihi], [Kayiteden], [KayitedenNo] "
                                       "FROM [PersonelOdemeler] ORDER BY [no]"),
                        12, {5, 6, 7}),
                 (QStringList{cells({"Ali Veli", QString::number(second), "NAKİT", "15.02.2024", "TR00 0001", "1000", "150",
                                     "850", "Şubat", kToday, "Admin", "1"}),
                              cells({"Yeni Biri", "", "", "15.03.2024", "", "500", "", "500", "", kToday, "Admin", "1"}),
                              cells({"Geçen Yıl", "", "", "15.02.2023", "", "1", "", "", "", "", "", ""})}));

        // the date filter goes by date: February 2024 alone, not the February of another year
        w->qOdemeler.refresh();
        w->DateTimePicker3->setDate(QDate(2024, 2, 1));
        w->DateTimePicker4->setDate(QDate(2024, 2, 28));
        // Only the February 2024 payment remains, and its net shows in grid column 6 in money
        // form, 850,00.
        QTest::mouseClick(w->BitBtn5, Qt::LeftButton);
        QCOMPARE(WindowFixture::column(w->DBGrid2, 0), QStringList{QStringLiteral("Ali Veli")});
        QCOMPARE(WindowFixture::column(w->DBGrid2, 6), QStringList{QStringLiteral("850,00")});
        // BitBtn9 clears the date filter, bringing back all three rows.
        QTest::mouseClick(w->BitBtn9, Qt::LeftButton);
        QCOMPARE(WindowFixture::column(w->DBGrid2, 0).size(), 3);

        // the printed list: the rows shown, with the three sums
        WindowFixture::type(w->Edit42, QStringLiteral("ali"));
        QCOMPARE(WindowFixture::column(w->DBGrid2, 0), QStringList{QStringLiteral("Ali Veli")});
        // The search is cleared, so the report takes all three rows. The sums are 1000 + 500 + 1 =
        // 1.501,00, a tax of 150,00, and nets 850 + 500 = 1.350,00, since the 2023 row has no net.
        w->qOdemeler.clearSearch();
        staff::StaffReport report = staff::StaffReport::paymentList(w->qOdemeler);
        const report::PreparedReport &pages = report.prepare();
        QCOMPARE(pages.pages.size(), 1);
        // A4 portrait in millimetres.
        QCOMPARE(pages.pages[0].size, QSizeF(210, 297));
        const QStringList texts = pages.pages[0].texts();
        QVERIFY(texts.contains(QStringLiteral("PERSONEL ÖDEMELERİ")));
        QCOMPARE(pages.pages[0].named(QStringLiteral("ToplamToplamTutar")).constFirst().item.text, QStringLiteral("1.501,00"));
        QCOMPARE(pages.pages[0].named(QStringLiteral("ToplamVergi")).constFirst().item.text, QStringLiteral("150,00"));
        QCOMPARE(pages.pages[0].named(QStringLiteral("ToplamNetOdenen")).constFirst().item.text, QStringLiteral("1.350,00"));
        const QString pdf = f.env.path(QStringLiteral("odemeler.pdf"));
        report.exportPdf(pdf);
        QVERIFY(QFileInfo(pdf).size() > 0);

        // "Raporla" shows it in the preview
        QTest::mouseClick(w->BitBtn6, Qt::LeftButton);
        QCOMPARE(f.main.output.previewed().size(), 1);
        QVERIFY(f.main.output.previewed().first().prepared().pages.value(0).texts().contains(QStringLiteral("PERSONEL ÖDEMELERİ")));
    }

    // the longest payment type stays inside its cell: no word wider than it
    void paymentTypeFitsItsCell()
    {
        StaffFixture f;
        const QString type = QStringLiteral("BANKA TRANSFER(IBAN)");
        f.connection->insert(QStringLiteral("PersonelOdemeler"),
                             {{QStringLiteral("PersonelAdi"), QStringLiteral("Ali Veli")}, {QStringLiteral("OdemeTuru"), type}});
        // The report is built from a DataSet opened directly on the table, with no window
        // involved.
        db::DataSet payments(*f.connection, QStringLiteral("PersonelOdemeler"));
        payments.open();
        staff::StaffReport list = staff::StaffReport::paymentList(payments);
        const QList<report::PlacedItem> cells = list.prepare().pages.value(0).named(QStringLiteral("OdemeTuru"));
        QCOMPARE(cells.size(), 1);
        const report::Item &cell = cells.first().item;
        QCOMPARE(cell.text, type);
        // At 10000 dots per metre, that is 10 dots per millimetre, so the metrics measure in
        // tenths of a millimetre and dividing by 10 gives millimetres.
        QImage tenDotsPerMm(1, 1, QImage::Format_RGB32);
        tenDotsPerMm.setDotsPerMeterX(10000);
        tenDotsPerMm.setDotsPerMeterY(10000);
        const QFontMetricsF metrics(report::TextMetrics::qtFont(cell.font), &tenDotsPerMm);
        // The usable width is the cell width less the padding on both sides.
        const double room = cell.rect.width() - 2 * report::TextMetrics::PaddingMm;
        // Each word is checked separately: text may wrap between words, but a single word wider
        // than the room would overflow the cell.
        for (const QString &word : type.split(QLatin1Char(' ')))
            QVERIFY2(metrics.horizontalAdvance(word) / 10 <= room, qPrintable(word));
    }

    void staffListPrinted()
    {
        StaffFixture f;
        f.connection->insert(QStringLiteral("Personel"), {{QStringLiteral("AdiSoyadi"), QStringLiteral("Ayşe Yılmaz")},
                                                          {QStringLiteral("BaslamaTarihi"), QStringLiteral("15.02.2024")}});
        f.connection->insert(QStringLiteral("Personel"), {{QStringLiteral("AdiSoyadi"), QStringLiteral("Can Demir")},
                                                          {QStringLiteral("BaslamaTarihi"), QStringLiteral("15.03.2024")}});
        TFormInsanKaynaklari *w = f.openStaff();
        // One member started in February and the other in March, so a February filter must leave
        // only Ayşe.
        w->DateTimePicker1->setDate(QDate(2024, 2, 1));
        w->DateTimePicker2->setDate(QDate(2024, 2, 28));
        QTest::mouseClick(w->BitBtn2, Qt::LeftButton);
        staff::StaffReport report = staff::StaffReport::staffList(w->qPersonel);
        const report::PreparedReport &pages = report.prepare();
        QCOMPARE(pages.pages.size(), 1);
        // The staff list is printed in landscape: 297 mm wide and 210 mm high.
        QCOMPARE(pages.pages[0].size, QSizeF(297, 210));
        const QStringList texts = pages.pages[0].texts();
        QVERIFY(texts.contains(QStringLiteral("PERSONEL LİSTESİ")));
        QVERIFY(texts.contains(QStringLiteral("Ayşe Yılmaz")));
        QVERIFY(!texts.contains(QStringLiteral("Can Demir")));
        const QString pdf = f.env.path(QStringLiteral("personel.pdf"));
        report.exportPdf(pdf);
        QVERIFY(QFileInfo(pdf).size() > 0);
    }
};

// Registers the class with the test registry, so the runner executes its slots.
DORNIKA_TEST(TestStaffWindow)
#include "TestStaffWindow.moc"
