/*
 * Exercises the customer list window and the CustomerDocuments reports end to end against a
 * fixture database. Tests seed customers, finance, return and sale rows through CustomerFixture.
 * They open the list through the "MenuAylikOdemeler" command or over a given sales-screen widget,
 * then drive buttons, the grid, the search box and the type combo. Results are read back from the
 * grid, the fixture's dialog log, SQL queries, a recorded spreadsheet and the prepared report
 * pages. accountWindows sets the account window opener through free functions and clears it again
 * before returning, so later tests start without it.
 */
#include "CustomerFixture.h"
#include "TestRegistry.h"

#include "accounts/AccountWindows.h"
#include "accounts/CustomerDocuments.h"
#include "accounts/TformAylikOdemeler.h"
#include "platform/SheetExport.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QImage>
#include <QTest>

using accounts::AccountWindow;
using accounts::CustomerDocuments;
using accounts::TformAylikOdemeler;

namespace {

const QString kNoCustomer = QStringLiteral("Lütfen Önce Müşteri Ekleyiniz.");
// This is the refusal for a nonzero balance. remove compares the first dialog against it to decide
// whether the title check applies.
const QString kRefusal =
    QStringLiteral("Bu Müşterinin Aktif Tahsilat/Ödemesi Olduğundan Kayıtlardan Silmenize İzin Verilmedi.");

// the list from "Cari Finans", shown and active as a user finds it
TformAylikOdemeler *openList(CustomerFixture &f)
{
    auto *w = f.open<TformAylikOdemeler>(QStringLiteral("MenuAylikOdemeler"));
    // The main widget is shown and made active because the tests send focus changes and key
    // presses. A window that never becomes active yields nullptr, which fails the caller's
    // QVERIFY(w).
    if (w) {
        f.main.widget.resize(1024, 700);
        f.main.widget.show();
        QApplication::setActiveWindow(&f.main.widget);
        w->resize(1024, 700);
        if (!QTest::qWaitForWindowActive(&f.main.widget))
            return nullptr;
    }
    return w;
}

// empties the search box (it holds the selected customer's name) and types
void typeSearch(TformAylikOdemeler *w, const QString &text)
{
    QTest::mouseClick(w->musteriAdi, Qt::LeftButton);
    QTest::keyClick(w->musteriAdi, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w->musteriAdi, Qt::Key_Backspace);
    CustomerFixture::type(w->musteriAdi, text);
}

QStringList listed(TformAylikOdemeler *w)
{
    // Column 1 is the customer name. Column 4 carries the formatted balance, as the balance tests
    // read it.
    return CustomerFixture::column(w->DBGrid1, 1);
}

void selectRow(TformAylikOdemeler *w, int row)
{
    w->DBGrid1->setCurrentIndex(w->DBGrid1->model()->index(row, 1));
}

// a customer of a type and group with a balance
int addCustomer(CustomerFixture &f, const char *name, const char *balance, const char *type = "Borçlu",
                const char *group = "GENEL")
{
    // Every customer gets the same phone number, so the export test can check column 3 on any row.
    return f.addCustomer(QString::fromUtf8(name), balance,
                         {{QStringLiteral("MusteriTipi"), QString::fromUtf8(type)},
                          {QStringLiteral("MusteriGrubAdi"), QString::fromUtf8(group)},
                          {QStringLiteral("TelefonNumarasi"), QStringLiteral("0532 000 00 00")}});
}

// a document's texts, after it was also written as a PDF
QStringList documentTexts(CustomerFixture &f, const CustomerDocuments &documents)
{
    // The PDF is written first. An empty file turns into a one-item list that no expectation
    // matches, so a failed export fails every comparison.
    const QString pdf = f.env.path(QStringLiteral("belge.pdf"));
    documents.report().exportPdf(pdf);
    if (QFileInfo(pdf).size() == 0)
        return {QStringLiteral("no PDF")};
    QStringList texts;
    // Texts are gathered page by page in order, which the index comparisons in the document tests
    // rely on.
    for (const report::PreparedPage &page : documents.report().prepared().pages)
        texts << page.texts();
    return texts;
}

} // namespace

class TestCustomerList : public QObject
{
    Q_OBJECT
private Q_SLOTS:

    // only the typed text searches: Turkish letter case, "%" matched as itself
    void search_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        // Turkish order: Ç after C, ı before i
        const QStringList all{"Ali Çiğköfte", "Ayşe %20", "Çınar Market", "ÇİĞDEM Şahin", "Veli Kaya"};
        // A null typed string lists everyone, sorted by Turkish rules rather than by insertion
        // order.
        QTest::newRow("everything") << QString() << all;
        QTest::newRow("Turkish case") << "çiğ" << QStringList{"Ali Çiğköfte", "ÇİĞDEM Şahin"};
        QTest::newRow("inside the name") << "kay" << QStringList{"Veli Kaya"};
        // "%" and "_" are taken literally. "%" finds the one name holding it, and "_" finds none,
        // though as a LIKE wildcard it would match every name.
        QTest::newRow("percent sign") << "%" << QStringList{"Ayşe %20"};
        QTest::newRow("underscore") << "_" << QStringList{};
    }
    void search()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        CustomerFixture f;
        for (const char *name : {"Veli Kaya", "ÇİĞDEM Şahin", "Ayşe %20", "Çınar Market", "Ali Çiğköfte"})
            addCustomer(f, name, "0");
        TformAylikOdemeler *w = openList(f);
        QVERIFY(w);
        typeSearch(w, typed);
        QCOMPARE(listed(w), expected);
        // The box must still hold exactly what was typed, so filtering does not overwrite it with
        // the selected customer's name.
        QCOMPARE(w->musteriAdi->text(), typed);
    }

    // the balance box keeps white on red under a theme that clears label backgrounds
    void balanceReadableUnderATheme()
    {
        CustomerFixture f;
        addCustomer(f, "Ali", "10");
        qApp->setStyleSheet(QStringLiteral("QLabel { background: transparent; }"));
        TformAylikOdemeler *w = openList(f);
        // The grab happens while the theme is active. The style sheet is cleared before comparing,
        // so a failed check does not leave the theme on for later tests.
        const QImage shot = w->lBorc->grab().toImage();
        qApp->setStyleSheet(QString());
        QCOMPARE(shot.pixelColor(2, 2), QColor(Qt::red));
    }

    // moving through the grid fills the boxes without searching
    void rowChangeFillsTheBoxes()
    {
        CustomerFixture f;
        addCustomer(f, "Ali", "10", "Borçlu");
        addCustomer(f, "Bora", "-2,5", "Toptancı");
        addCustomer(f, "Cem", "0", "Tanımsız");
        TformAylikOdemeler *w = openList(f);
        QCOMPARE(w->musteriAdi->text(), QStringLiteral("Ali"));
        // Balances show with a decimal comma and two places: "10" becomes "10,00" and "-2,5"
        // becomes "-2,50".
        QCOMPARE(w->lBorc->text(), QStringLiteral("10,00"));
        // Focus goes to the grid first, as when a user moves through it; the boxes then follow
        // each selected row.
        w->DBGrid1->setFocus();
        selectRow(w, 1);
        QCOMPARE(w->musteriAdi->text(), QStringLiteral("Bora"));
        QCOMPARE(w->ComboBox1->currentText(), QStringLiteral("Toptancı"));
        QCOMPARE(w->lBorc->text(), QStringLiteral("-2,50"));
        selectRow(w, 2);
        QCOMPARE(w->ComboBox1->currentIndex(), -1); // not one of the three
        // Row moves do not filter: all three customers are still listed.
        QCOMPARE(listed(w).size(), 3);
    }

    // picking a type lists that type alone; "Temizle" lists all again
    void typeFilterAndClear()
    {
        CustomerFixture f;
        addCustomer(f, "Ali", "0", "Borçlu");
        addCustomer(f, "Bora", "0", "Toptancı");
        addCustomer(f, "Can", "0", "Toptancı");
        TformAylikOdemeler *w = openList(f);
        typeSearch(w, QStringLiteral("Ali"));
        QCOMPARE(listed(w), QStringList{"Ali"});
        w->ComboBox1->setFocus();
        QTest::keyClick(w->ComboBox1, Qt::Key_Down);
        QCOMPARE(listed(w), QStringList{}); // "Alacaklı": nobody
        QTest::keyClick(w->ComboBox1, Qt::Key_Down);
        QCOMPARE(w->ComboBox1->currentText(), QStringLiteral("Toptancı"));
        QCOMPARE(listed(w), (QStringList{"Bora", "Can"})); // the search gave way
        // BitBtn10 drops both the typed search and the type filter.
        QTest::mouseClick(w->BitBtn10, Qt::LeftButton);
        QCOMPARE(listed(w), (QStringList{"Ali", "Bora", "Can"}));
    }

    void remove_data()
    {
        QTest::addColumn<QString>("balance");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("removed");
        const QString question = QStringLiteral("Seçili Kaydı Silmek İstediğinizden Emin misiniz ?");
        // Any nonzero balance blocks deletion, whether negative or as small as one cent, and no
        // question is asked.
        QTest::newRow("shop owes") << "-10" << true << QStringList{kRefusal} << false;
        QTest::newRow("a cent of debt") << "0,01" << true << QStringList{kRefusal} << false;
        // With a zero balance the question is asked, and only Yes deletes.
        QTest::newRow("zero, no") << "0" << false << QStringList{question} << false;
        QTest::newRow("zero, yes") << "0" << true << QStringList{question} << true;
    }
    void remove()
    {
        QFETCH(QString, balance);
        QFETCH(bool, yes);
        QFETCH(QStringList, shown);
        QFETCH(bool, removed);
        CustomerFixture f;
        const int ali = addCustomer(f, "Ali", balance.toUtf8().constData());
        addCustomer(f, "Bora", "5");
        TformAylikOdemeler *w = openList(f);
        // The answer is queued before the click. For refused rows it is never consumed.
        f.env.dialogs().queue(yes ? dialogs::Answer::Yes : dialogs::Answer::No);
        QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
        // texts() must equal shown exactly, so exactly one dialog appears in each case.
        QCOMPARE(f.env.dialogs().texts(), shown);
        if (shown.first() != kRefusal)
            QCOMPARE(f.env.dialogs().shown().first().title, QStringLiteral("Cari Listesi"));
        // Removal is checked in the table by Ali's number and in the grid, where Bora always
        // remains.
        QCOMPARE(f.rows(QStringLiteral("SELECT [MusteriNo] FROM [Musteriler] WHERE [MusteriNo] = %1").arg(ali), 1).size(),
                 removed ? 0 : 1);
        QCOMPARE(listed(w).size(), removed ? 1 : 2);
    }

    // a balance posted after the list was read keeps the customer
    void removeTestsTheStoredBalance()
    {
        CustomerFixture f;
        const int ali = addCustomer(f, "Ali", "0");
        TformAylikOdemeler *w = openList(f);
        // The grid was filled with a zero balance. The refusal that follows shows the delete tests
        // the stored value, 50000, which f.balance reads back as 5.
        f.db().exec(QStringLiteral("UPDATE [Musteriler] SET [ToplamBorc] = 50000 WHERE [MusteriNo] = ?"), {ali});
        f.env.dialogs().queue(dialogs::Answer::Yes);
        QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
        QCOMPARE(f.env.dialogs().lastText(), kRefusal);
        // The customer and the posted balance are left untouched.
        QCOMPARE(f.balance(ali), CustomerFixture::m("5"));
    }

    // every button that needs a customer refuses on an empty list
    void emptyListRefuses()
    {
        CustomerFixture f;
        // The recorder captures every spreadsheet written, so the test can show that none was.
        platform::SheetRecorder sheets;
        TformAylikOdemeler *w = openList(f);
        for (QPushButton *b : {w->BitBtn1, w->BitBtn4, w->BitBtn5, w->BitBtn7, w->BitBtn8, w->BitBtn9})
            QTest::mouseClick(b, Qt::LeftButton);
        // Each of the six buttons shows the same message once.
        QCOMPARE(f.env.dialogs().texts(), QStringList(6, kNoCustomer));
        QVERIFY(sheets.sheets().isEmpty());
    }

    // the list in its order, typed cells, and the total in row N + 3 as a number with two decimals
    void exportToSpreadsheet()
    {
        CustomerFixture f;
        platform::SheetRecorder sheets;
        const int bora = addCustomer(f, "Bora", "20,5", "Toptancı", "TOPTAN");
        addCustomer(f, "Ali", "10");
        addCustomer(f, "Cem", "-5");
        TformAylikOdemeler *w = openList(f);
        QTest::mouseClick(w->BitBtn5, Qt::LeftButton);
        QCOMPARE(sheets.sheets().size(), 1);
        const platform::SheetCells &sheet = sheets.sheets().first();
        // Row 1 holds the title and row 2 the headers, with the balance header in column 7.
        // Customers start at row 3 in name order, so Ali is row 3 and Bora row 4, though Bora was
        // added first.
        QCOMPARE(sheet.at(1, 1).toString(), QStringLiteral("DORNIKA"));
        QCOMPARE(sheet.at(2, 7).toString(), QStringLiteral("Toplam Borç"));
        QCOMPARE(sheet.at(3, 2).toString(), QStringLiteral("Ali"));
        // The customer number is an integer cell, not text.
        QCOMPARE(sheet.at(4, 1).metaType().id(), QMetaType::LongLong);
        QCOMPARE(sheet.at(4, 1).toLongLong(), qint64(bora));
        QCOMPARE(sheet.at(4, 3).toString(), QStringLiteral("0532 000 00 00"));
        QCOMPARE(sheet.at(4, 5).toString(), QStringLiteral("Toptancı"));
        QCOMPARE(sheet.at(4, 6).toString(), QStringLiteral("TOPTAN"));
        QCOMPARE(sheet.at(4, 7).value<Money>(), CustomerFixture::m("20,5"));
        QCOMPARE(sheet.at(6, 6).toString(), QStringLiteral("TOPLAM :"));
        // Row 6 is N + 3 for N = 3 customers, and the total is 20,5 + 10 - 5 = 25,5.
        QCOMPARE(sheet.at(6, 7).value<Money>(), CustomerFixture::m("25,5"));
        // Only the total cell is in the amounts set; the per-customer balance at (4,7) is not.
        QVERIFY(sheet.amounts.contains({6, 7}));
        QVERIFY(!sheet.amounts.contains({4, 7}));
        // Nothing is written below the total.
        QCOMPARE(sheet.lastRow(), 6);
    }

    // the list report: by group, each group once with its true sum
    void customerListDocument()
    {
        CustomerFixture f;
        addCustomer(f, "Ali", "10", "Borçlu", "PERAKENDE");
        addCustomer(f, "Bora", "5", "Toptancı", "TOPTAN");
        addCustomer(f, "Cem", "2,5", "Borçlu", "PERAKENDE");
        CustomerDocuments documents(f.db());
        // With both arguments empty, all three customers are included.
        QVERIFY(documents.prepareCustomerList({}, {}).isEmpty());
        const QStringList texts = documentTexts(f, documents);
        // Each group heading appears once, though PERAKENDE has two customers, and PERAKENDE comes
        // before TOPTAN.
        QCOMPARE(texts.filter(QStringLiteral("GRUP ADI")),
                 (QStringList{"GRUP ADI : PERAKENDE", "GRUP ADI : TOPTAN"}));
        // The PERAKENDE subtotal, 10 + 2,5 = 12,50, is printed after its last customer, Cem, and
        // before the TOPTAN group's Bora.
        QVERIFY(texts.indexOf(QStringLiteral("12,50")) > texts.indexOf(QStringLiteral("Cem")));
        QVERIFY(texts.indexOf(QStringLiteral("12,50")) < texts.indexOf(QStringLiteral("Bora")));
        QVERIFY(texts.contains(QStringLiteral("17,50"))); // the grand total
        // The count sits two texts after its label: 3 customers in all.
        QCOMPARE(texts.at(texts.indexOf(QStringLiteral("TOPLAM CARİ/MÜŞTERİ SAYISI")) + 2), QStringLiteral("3"));
        // the list as narrowed by a search
        QVERIFY(documents.prepareCustomerList({}, {QStringLiteral("AdiSoyadi"), db::Match::Contains, "bor"}).isEmpty());
        QCOMPARE(documentTexts(f, documents).filter(QStringLiteral("GRUP ADI")), QStringList{"GRUP ADI : TOPTAN"});
    }

    // two customers of one name: each sees its own collections and payments
    void financeDocumentByCustomerNumber()
    {
        CustomerFixture f;
        const int first = addCustomer(f, "Ali Kaya", "0");
        // The two customers share a name, so their rows differ only by MusteriNo.
        const int second = addCustomer(f, "Ali Kaya", "0");
        const auto finans = [&](int musteriNo, const char *note, const char *tahsilat, const char *odeme) {
            f.db().insert(QStringLiteral("Finans"),
                          {{QStringLiteral("MusteriNo"), musteriNo},
                           {QStringLiteral("MusteriAdi"), QStringLiteral("Ali Kaya")},
                           {QStringLiteral("Tarih"), QDateTime(QDate(2026, 12, 1), QTime(0, 0))},
                           {QStringLiteral("Aciklama"), QString::fromUtf8(note)},
                           {QStringLiteral("TahsilatMiktari"), QVariant::fromValue(CustomerFixture::m(tahsilat))},
                           {QStringLiteral("OdemeMiktari"), QVariant::fromValue(CustomerFixture::m(odeme))}});
        };
        finans(first, "birinci tahsilat", "100", "0");
        finans(first, "birinci ödeme", "0", "30");
        finans(second, "ikinci tahsilat", "7", "0");
        CustomerDocuments documents(f.db());
        QVERIFY(documents.prepareFinance(first).isEmpty());
        const QStringList texts = documentTexts(f, documents);
        QVERIFY(texts.contains(QStringLiteral("birinci ödeme")));
        QVERIFY(!texts.contains(QStringLiteral("ikinci tahsilat")));
        QVERIFY(texts.contains(QStringLiteral("Müşteri Adı :Ali Kaya")));
        // GuncelBakiye is this customer's payments minus collections: 30 - 100 = -70,00. Counting
        // the other customer's 7 would give -77,00.
        QCOMPARE(documents.report().prepared().pages.first().named(QStringLiteral("GuncelBakiye")).first().item.text,
                 QStringLiteral("-70,00"));
    }

    void returnsAndSalesDocuments()
    {
        CustomerFixture f;
        const int ali = addCustomer(f, "Ali", "0");
        // MusteriNo goes into Uruniade as text, while SatilanUrunler below receives an integer.
        for (const char *amount : {"4", "6"})
            f.db().insert(QStringLiteral("Uruniade"), {{QStringLiteral("MusteriNo"), QString::number(ali)},
                                                       {QStringLiteral("UrunAdi"), QStringLiteral("Süt")},
                                                       {QStringLiteral("AlisAdedi"), 1},
                                                       {QStringLiteral("Tutar"), QVariant::fromValue(CustomerFixture::m(amount))}});
        for (const auto &[sale, amount] : {std::pair{7, "3"}, std::pair{7, "4,5"}, std::pair{9, "10"}})
            f.db().insert(QStringLiteral("SatilanUrunler"), {{QStringLiteral("MusteriNo"), ali},
                                                             {QStringLiteral("SatisNo"), sale},
                                                             {QStringLiteral("UrunAdi"), QStringLiteral("Ekmek")},
                                                             {QStringLiteral("UrunSatisTutari"),
                                                              QVariant::fromValue(CustomerFixture::m(amount))}});
        CustomerDocuments documents(f.db());
        QVERIFY(documents.prepareReturns(ali).isEmpty());
        QStringList texts = documentTexts(f, documents);
        // Two return rows give two İADE NO headings, and their total 4 + 6 prints as 10,00.
        QCOMPARE(texts.filter(QStringLiteral("İADE NO")).size(), 2);
        QVERIFY(texts.contains(QStringLiteral("10,00"))); // "GENEL FİŞ TOPLAM  :"
        QVERIFY(documents.prepareSales(ali).isEmpty());
        texts = documentTexts(f, documents);
        // Sales are grouped by SatisNo: sale 7 totals 3 + 4,5 = 7,50, sale 9 is 10, and the grand
        // total is 17,50.
        QCOMPARE(texts.filter(QStringLiteral("FİŞ NO")), (QStringList{"FİŞ NO : 7", "FİŞ NO : 9"}));
        QVERIFY(texts.contains(QStringLiteral("FİŞ TUTAR : 7,50")));
        QVERIFY(texts.contains(QStringLiteral("17,50")));
    }

    void emptyDocuments_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("message");
        // The collections message includes the customer's name and ends with a space.
        QTest::newRow("collections") << "BitBtn7" << "Ödeme/Tahsilat Ali Kaya için veri bulunmamaktadır. ";
        QTest::newRow("returns") << "BitBtn8" << "İade alınan Ürün bulunmamaktadır.";
        QTest::newRow("sales") << "BitBtn9" << "Satışı Gerçekleşen Ürün bulunmamaktadır.";
    }
    void emptyDocuments()
    {
        QFETCH(QString, button);
        QFETCH(QString, message);
        CustomerFixture f;
        addCustomer(f, "Ali Kaya", "0");
        // another customer's rows are not this one's
        const int other = addCustomer(f, "Zeki", "0");
        // Zeki's Finans row carries Ali Kaya's name, so a lookup by name instead of by number
        // would find it for Ali.
        f.db().insert(QStringLiteral("Finans"), {{QStringLiteral("MusteriNo"), other}, {QStringLiteral("MusteriAdi"), QStringLiteral("Ali Kaya")}});
        f.db().insert(QStringLiteral("Uruniade"), {{QStringLiteral("MusteriNo"), QString::number(other)}});
        f.db().insert(QStringLiteral("SatilanUrunler"), {{QStringLiteral("MusteriNo"), other}});
        TformAylikOdemeler *w = openList(f);
        // Row 0 is Ali Kaya, selected on open. The button shows the message and opens no preview.
        QTest::mouseClick(w->findChild<QPushButton *>(button), Qt::LeftButton);
        QCOMPARE(f.env.dialogs().texts(), QStringList{message});
        QCOMPARE(f.main.output.previewed().size(), 0);
        // Row 1 is Zeki, who has a row in each table, so the same button now previews one
        // document.
        selectRow(w, 1);
        QTest::mouseClick(w->findChild<QPushButton *>(button), Qt::LeftButton);
        QCOMPARE(f.main.output.previewed().size(), 1);
    }

    // "Cari Finans": a maximised child with check mark, claim and hidden panels
    void mainWindowVariant()
    {
        CustomerFixture f;
        addCustomer(f, "Ali", "10");
        TformAylikOdemeler *w = openList(f);
        // Opened from the menu, the window is named formAylikOdemeler; opened over the sales
        // screen, it is formAylikOdemeler2.
        QCOMPARE(w->objectName(), QStringLiteral("formAylikOdemeler"));
        QVERIFY(f.main.isCommandChecked(QStringLiteral("MenuAylikOdemeler")));
        // Opening checks the menu command, takes one claim on the main window and hides its
        // panels. Escape in the grid undoes all three.
        QCOMPARE(f.main.claims, 1);
        QVERIFY(!f.main.panelsVisible);
        QCOMPARE(w->lBorc->text(), QStringLiteral("10,00"));
        // The grid's balance column 4 uses the label's format, with no currency prefix.
        QCOMPARE(w->DBGrid1->model()->index(0, 4).data().toString(), QStringLiteral("10,00"));
        // checked: the command does nothing more
        f.main.run(QStringLiteral("MenuAylikOdemeler"));
        QCOMPARE(f.main.widget.findChildren<TformAylikOdemeler *>().size(), 1);
        QTest::keyClick(w->DBGrid1, Qt::Key_Escape);
        QVERIFY(!f.main.isCommandChecked(QStringLiteral("MenuAylikOdemeler")));
        QCOMPARE(f.main.claims, 0);
        QVERIFY(f.main.panelsVisible);
    }

    // over the sales screen: "TL ", the sales screen disabled until it closes
    void salesScreenTwin()
    {
        CustomerFixture f;
        addCustomer(f, "Ali", "10");
        QWidget salesScreen;
        // This variant disables the given sales screen and takes a claim but leaves the panels
        // shown. It also prefixes amounts with "TL ".
        auto *w = TformAylikOdemeler::openOverSalesScreen(f.main, &salesScreen);
        QCOMPARE(w->objectName(), QStringLiteral("formAylikOdemeler2"));
        QVERIFY(!salesScreen.isEnabled());
        QCOMPARE(f.main.claims, 1);
        QVERIFY(f.main.panelsVisible);
        QCOMPARE(w->lBorc->text(), QStringLiteral("TL 10,00"));
        QCOMPARE(w->DBGrid1->model()->index(0, 4).data().toString(), QStringLiteral("TL 10,00"));
        // kapat closes the window, re-enables the sales screen and releases the claim.
        QTest::mouseClick(w->kapat, Qt::LeftButton);
        QVERIFY(salesScreen.isEnabled());
        QCOMPARE(f.main.claims, 0);
    }

    // one window of each kind, given the selected customer's key; Next while open
    void accountWindows()
    {
        CustomerFixture f;
        const int ali = addCustomer(f, "Ali", "10");
        const int bora = addCustomer(f, "Bora", "0");
        TformAylikOdemeler *w = openList(f);
        QList<int> opened, shown;
        QWidget statement;
        // The first function opens a Statement window and returns it; the second receives a window
        // that is already open.
        accounts::setAccountWindowOpener(AccountWindow::Statement,
                                         {[&](TformAylikOdemeler &, int musteriNo) {
                                              opened << musteriNo;
                                              return &statement;
                                          },
                                          [&](QWidget *, int musteriNo) { shown << musteriNo; }});
        QVERIFY(w->BitBtn2->isEnabled());
        QVERIFY(w->BitBtn6->isEnabled());
        selectRow(w, 1);
        // BitBtn6 opens a statement for the selected customer, Bora at row 1.
        QTest::mouseClick(w->BitBtn6, Qt::LeftButton);
        QCOMPARE(opened, QList<int>{bora});
        const QPoint first = w->DBGrid1->visualRect(w->DBGrid1->model()->index(0, 1)).center();
        // Clicking row 0 selects Ali. The double-click then finds the statement open, so nothing
        // opens again: the second function gets Ali's number and the main window's Next is called
        // once.
        QTest::mouseClick(w->DBGrid1->viewport(), Qt::LeftButton, {}, first);
        QTest::mouseDClick(w->DBGrid1->viewport(), Qt::LeftButton, {}, first);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(f.main.nextCalls, 1);
        QCOMPARE(shown, QList<int>{ali});
        // Both the opener and the open window are reset, so later tests do not meet lambdas that
        // capture this test's locals.
        accounts::setAccountWindowOpener(AccountWindow::Statement, {});
        accounts::setOpenAccountWindow(AccountWindow::Statement, nullptr);
    }

    // a balance posted elsewhere shows at once
    void customerChangedShowsTheNewBalance()
    {
        CustomerFixture f;
        const int ali = addCustomer(f, "Ali", "10");
        TformAylikOdemeler *w = openList(f);
        // 250000 stored shows as 25,00, the same scale as in removeTestsTheStoredBalance.
        f.db().exec(QStringLiteral("UPDATE [Musteriler] SET [ToplamBorc] = 250000 WHERE [MusteriNo] = ?"), {ali});
        // customerChanged re-reads that customer's stored balance and refreshes both the label and
        // the grid's column 4.
        w->customerChanged(ali);
        QCOMPARE(w->lBorc->text(), QStringLiteral("25,00"));
        QCOMPARE(CustomerFixture::column(w->DBGrid1, 4), QStringList{"25,00"});
    }
};

DORNIKA_TEST(TestCustomerList)
#include "TestCustomerList.moc"
