/*
 * Tests the new-customer record window that opens through the MenuYeniMusteri command. It covers
 * the command mark and the one-window rule, the checks a save makes in turn, how the group box
 * maps to a stored group number, how an edit of a picked customer writes only the window's own
 * fields and then returns to new mode, and what controlShift gives for several screen sizes. The
 * helpers open the window through the fixture and fill every required field except the group.
 * kCustomerRow reads the stored columns in one fixed order, so a whole row compares as one
 * pipe-joined string.
 */
#include "CustomerFixture.h"
#include "TestRegistry.h"

#include "accounts/TformMusteriKayit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using accounts::TformMusteriKayit;

namespace {

TformMusteriKayit *openRecord(CustomerFixture &f)
{
    // Opening through the command name is what makes the command mark and the working-window count
    // apply.
    return f.open<TformMusteriKayit>(QStringLiteral("MenuYeniMusteri"));
}

// fill leaves the group box alone. Type index 2 is stored as Toptancı, as newCustomer expects.
void fill(TformMusteriKayit *w, const QString &name)
{
    w->adiSoyadi->setText(name);
    w->faturaAdresi->setText(QStringLiteral("Atatürk Cad. 5"));
    w->telefonNo->setText(QStringLiteral("0532 000 00 00"));
    w->vergiNo->setText(QStringLiteral("12345678901"));
    w->mail->setText(QStringLiteral("ali@ornek.com"));
    w->ComboMusteriTipi->setCurrentIndex(2);
}

// The fifteen columns come in this fixed order; column 6 is ToplamBorc, and the expected strings
// below follow this order exactly.
const QString kCustomerRow = QStringLiteral(
    "SELECT [AdiSoyadi], [BabaAdi], [SirketAdi], [FaturaAdresi], [TelefonNumarasi], [FaksNumarasi], [ToplamBorc], "
    "[MusteriTipi], [MusteriGrubAdi], [MusteriGrupNo], [KullaniciTuru], [KullaniciAdi], [VergiNo], [mail], "
    "[OdemeTarihi] FROM [Musteriler] ORDER BY [MusteriNo]");

} // namespace

class TestCustomerRecord : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Opening checks the command, takes the one working window and hides the panels; closing must
    // undo each of these.
    void commandAndClosing()
    {
        CustomerFixture f;
        TformMusteriKayit *w = openRecord(f);
        QVERIFY(w && !w->isHidden());
        QVERIFY(f.main.isCommandChecked(QStringLiteral("MenuYeniMusteri")));
        QCOMPARE(f.main.openWorkingWindows(), 1);
        QVERIFY(!f.main.panelsVisible);
        f.main.run(QStringLiteral("MenuYeniMusteri")); // the mark: nothing happens
        QCOMPARE(f.main.widget.findChildren<TformMusteriKayit *>().size(), 1);
        QVERIFY(f.env.dialogs().shown().isEmpty());
        // The due date defaults to 30 days after today; for example, opening on the 1st of a
        // 31-day month gives the 31st.
        QCOMPARE(w->OdemeTarihi->date(), QDate::currentDate().addDays(30));

        QTest::mouseClick(w->btnListe, Qt::LeftButton);
        // With no customers stored, the list button refuses with a message.
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Lütfen Önce Müşteri Ekleyiniz."));

        // The narrowing stays alive through the close, yet the close must clear the customer
        // table's filter.
        auto narrowed = f.shop->tableMusteriler.narrow(db::eq(QStringLiteral("MusteriNo"), 1));
        QTest::mouseClick(w->Kapat, Qt::LeftButton);
        QVERIFY(f.shop->tableMusteriler.filter().isEmpty());
        QVERIFY(!f.main.isCommandChecked(QStringLiteral("MenuYeniMusteri")));
        QCOMPARE(f.main.openWorkingWindows(), 0);
        QVERIFY(f.main.panelsVisible);
    }

    void validation_data()
    {
        QTest::addColumn<QString>("emptied");
        QTest::addColumn<QString>("message");
        QTest::newRow("name") << "adiSoyadi" << "Lütfen Müşteri Adını Giriniz.";
        QTest::newRow("address") << "faturaAdresi" << "Lütfen Fatura Adresini Giriniz.";
        QTest::newRow("phone") << "telefonNo" << "Lütfen Telefon No yu Giriniz.";
        QTest::newRow("type") << "ComboMusteriTipi" << "Lütfen Müşteri Tipini Seçiniz.";
        QTest::newRow("group") << "ComboMusteriGrubu" << "Lütfen Müşteri Grubunu seçiniz.";
    }
    void validation()
    {
        QFETCH(QString, emptied);
        QFETCH(QString, message);
        CustomerFixture f;
        f.addGroup(QStringLiteral("Toptan"));
        TformMusteriKayit *w = openRecord(f);
        fill(w, QStringLiteral("Ali"));
        // Group entry 0 is filled, so only the emptied field fails.
        w->ComboMusteriGrubu->setCurrentIndex(0);
        // Focus is put on the window first, so the later check shows that the failed save moved
        // focus to the emptied field.
        w->setFocus();
        QWidget *box = w->findChild<QWidget *>(emptied);
        if (auto *edit = qobject_cast<QLineEdit *>(box))
            edit->clear();
        else
            qobject_cast<QComboBox *>(box)->setEditText(QString());
        QTest::mouseClick(w->kaydet, Qt::LeftButton);
        // Exactly one message means the checks stop at the first failing field.
        QCOMPARE(f.env.dialogs().texts(), QStringList{message});
        // Focus may land on the combo box's inner line edit, hence the parent check.
        QVERIFY(w->focusWidget() == box || w->focusWidget()->parentWidget() == box);
        QVERIFY(f.dump(QStringLiteral("Musteriler")).isEmpty());
    }

    // a group box naming no stored group refuses the save, never storing group 0;
    // in a shop without groups the message says where they are made
    void groupRefused_data()
    {
        QTest::addColumn<bool>("withGroups");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        const QString noGroups = QStringLiteral("Kayıtlı cari grubu yok. Grupları \"Seçenekler\" menüsündeki "
                                                "\"Cari Grubu Ekle & Listele\" ile ekleyiniz.");
        QTest::newRow("typed name of no group")
            << true << "Yok" << "\"Yok\" adında bir cari grubu kayıtlı değil. Lütfen listeden bir grup seçiniz.";
        // Without stored groups the same message appears whether or not a name is typed.
        QTest::newRow("fresh shop, box empty") << false << QString() << noGroups;
        QTest::newRow("fresh shop, name typed") << false << "Toptan" << noGroups;
    }
    void groupRefused()
    {
        QFETCH(bool, withGroups);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        CustomerFixture f;
        if (withGroups)
            f.addGroup(QStringLiteral("Toptan"));
        TformMusteriKayit *w = openRecord(f);
        fill(w, QStringLiteral("Ali"));
        // The group box is left as typed text, so no entry is chosen.
        w->ComboMusteriGrubu->setEditText(typed);
        QTest::mouseClick(w->kaydet, Qt::LeftButton);
        QCOMPARE(f.env.dialogs().texts(), QStringList{message});
        QVERIFY(f.dump(QStringLiteral("Musteriler")).isEmpty());
    }

    // the group goes by the entry chosen (names may repeat), a typed name by
    // the first group of that name; the type is stored as typed
    void newCustomer_data()
    {
        QTest::addColumn<int>("groupEntry");  // -1: typed
        QTest::addColumn<QString>("groupText");
        QTest::addColumn<QString>("typeText");
        QTest::addColumn<QString>("stored");  // MusteriTipi|MusteriGrubAdi|MusteriGrupNo
        QTest::newRow("entries chosen") << 0 << QString() << QString() << "Toptancı|Toptan|1";
        // Groups are numbered 1, 2 and 3 in the order added, so entry 2, the second Perakende,
        // stores number 3, not the first Perakende's 2.
        QTest::newRow("second of two equal names") << 2 << QString() << QString() << "Toptancı|Perakende|3";
        // A typed name matches regardless of case, so "toptan" resolves to Toptan, number 1.
        QTest::newRow("name typed in another case") << -1 << "toptan" << QString() << "Toptancı|Toptan|1";
        QTest::newRow("type typed") << 0 << QString() << "Özel" << "Özel|Toptan|1";
    }
    void newCustomer()
    {
        QFETCH(int, groupEntry);
        QFETCH(QString, groupText);
        QFETCH(QString, typeText);
        QFETCH(QString, stored);
        CustomerFixture f;
        f.addGroup(QStringLiteral("Toptan"));
        f.addGroup(QStringLiteral("Perakende"));
        f.addGroup(QStringLiteral("Perakende"));
        // The logged-in slot and name are stored as "Kasiyer 3" and "mehmet" in the row below.
        frame::Session::instance().logIn(frame::Slot::K3, QStringLiteral("mehmet"));
        TformMusteriKayit *w = openRecord(f);
        // The box lists all three groups, equal names included.
        QCOMPARE(w->ComboMusteriGrubu->count(), 3);
        fill(w, QStringLiteral("Ali Kaya"));
        if (groupEntry >= 0)
            w->ComboMusteriGrubu->setCurrentIndex(groupEntry);
        else
            w->ComboMusteriGrubu->setEditText(groupText);
        if (!typeText.isEmpty())
            w->ComboMusteriTipi->setEditText(typeText);
        QTest::mouseClick(w->kaydet, Qt::LeftButton);
        QCOMPARE(f.env.dialogs().texts(), QStringList{QStringLiteral("Yeni Müşteri Kaydedildi.")});

        // The due date is stored at midnight in this text format.
        const QString due = QDate::currentDate().addDays(30).toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
        // SirketAdi, FaksNumarasi and BabaAdi stay empty and the balance is 0 for a new customer.
        QCOMPARE(f.rows(kCustomerRow, 15, {6}),
                 QStringList{QStringLiteral("Ali Kaya|||Atatürk Cad. 5|0532 000 00 00||0|%1|Kasiyer 3|mehmet|"
                                            "12345678901|ali@ornek.com|%2")
                                 .arg(stored, due)});
        // cleared for the next customer, still new
        QVERIFY(w->adiSoyadi->text().isEmpty());
        QVERIFY(w->ComboMusteriGrubu->currentText().isEmpty());
        // The group box is reset to no entry, not just to empty text.
        QCOMPARE(w->ComboMusteriGrubu->currentIndex(), -1);
        QCOMPARE(w->mode(), TformMusteriKayit::Mode::YeniCari);
    }

    void editWritesOnlyItsOwnFields()
    {
        CustomerFixture f;
        const int toptan = f.addGroup(QStringLiteral("Toptan"));
        const int perakende = f.addGroup(QStringLiteral("Perakende"));
        const int customer = f.addCustomer(
            QStringLiteral("Ali"), "250",
            {{"BabaAdi", "1"}, {"SirketAdi", "Ali Ltd"}, {"FaksNumarasi", "212"}, {"FaturaAdresi", "Eski"},
             {"TelefonNumarasi", "1"}, {"MusteriTipi", "Özel"}, {"MusteriGrubAdi", "Toptan"},
             {"MusteriGrupNo", toptan}, {"KullaniciTuru", "Kasiyer 1"}, {"KullaniciAdi", "eski"},
             {"OdemeTarihi", QDate(2030, 1, 15)}});
        TformMusteriKayit *w = openRecord(f);
        // The pick loads the customer by number and switches the window into GelenCari mode.
        w->customerPicked({customer, QStringLiteral("Ali"), CustomerFixture::m("250")});
        QCOMPARE(w->mode(), TformMusteriKayit::Mode::GelenCari);
        QCOMPARE(w->editedCustomer(), customer);
        QCOMPARE(w->adiSoyadi->text(), QStringLiteral("Ali"));
        QCOMPARE(w->OdemeTarihi->date(), QDate(2030, 1, 15));
        QCOMPARE(w->ComboMusteriGrubu->currentText(), QStringLiteral("Toptan"));
        // a type that is no entry empties the box, and the save asks for one
        QVERIFY(w->ComboMusteriTipi->currentText().isEmpty());
        QTest::mouseClick(w->kaydet, Qt::LeftButton);
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Lütfen Müşteri Tipini Seçiniz."));

        // Type entry 0 is stored as Borçlu and group entry 1 is Perakende with its own number.
        w->ComboMusteriTipi->setCurrentIndex(0);
        w->ComboMusteriGrubu->setCurrentIndex(1);
        w->adiSoyadi->setText(QStringLiteral("Ali Kaya"));
        QTest::mouseClick(w->kaydet, Qt::LeftButton); // nobody logged in: the old stamp stays
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Cari Başarılı bir şekilde Güncellendi."));
        // BabaAdi, company, fax, balance 250, the old user stamp and the due date are kept as
        // stored, while name, type and group change.
        QCOMPARE(f.rows(kCustomerRow, 15, {6}),
                 QStringList{QStringLiteral("Ali Kaya|1|Ali Ltd|Eski|1|212|250|Borçlu|Perakende|%1|Kasiyer 1|eski|||"
                                            "2030-01-15 00:00:00")
                                 .arg(perakende)});

        // back in new mode: what is typed next is a new customer, never written over this one
        QCOMPARE(w->mode(), TformMusteriKayit::Mode::YeniCari);
        fill(w, QStringLiteral("Veli"));
        w->ComboMusteriGrubu->setCurrentIndex(0);
        QTest::mouseClick(w->kaydet, Qt::LeftButton);
        // The save after the edit adds a second row instead of overwriting the edited customer.
        QCOMPARE(f.dump(QStringLiteral("Musteriler")).size(), 2);
        QCOMPARE(f.rows(QStringLiteral("SELECT [AdiSoyadi] FROM [Musteriler] WHERE [MusteriNo] = %1").arg(customer), 1),
                 QStringList{QStringLiteral("Ali Kaya")});
    }

    void editKeepsAMissingDueDateMissing()
    {
        CustomerFixture f;
        const int toptan = f.addGroup(QStringLiteral("Toptan"));
        const int customer = f.addCustomer(QStringLiteral("Ali"), "0",
                                           {{"MusteriTipi", "Borçlu"}, {"MusteriGrubAdi", "Toptan"},
                                            {"MusteriGrupNo", toptan}, {"FaturaAdresi", "Eski"},
                                            {"TelefonNumarasi", "1"}});
        const QString due = QStringLiteral("SELECT [OdemeTarihi] FROM [Musteriler] WHERE [MusteriNo] = %1").arg(customer);
        TformMusteriKayit *w = openRecord(f);
        // Ali is stored with no due date even though the date box always shows one.
        w->customerPicked({customer, QStringLiteral("Ali"), CustomerFixture::m("0")});
        w->adiSoyadi->setText(QStringLiteral("Ali Kaya"));
        QTest::mouseClick(w->kaydet, Qt::LeftButton);
        // Saving an edit that never touched the date leaves the column NULL.
        QCOMPARE(f.rows(due, 1), QStringList{QString()});
        // a date chosen in the picker is stored
        w->customerPicked({customer, QStringLiteral("Ali Kaya"), CustomerFixture::m("0")});
        w->OdemeTarihi->setDate(QDate(2031, 3, 1));
        QTest::mouseClick(w->kaydet, Qt::LeftButton);
        QCOMPARE(f.rows(due, 1), QStringList{QStringLiteral("2031-03-01 00:00:00")});
    }

    void controlShift_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("shift");
        QTest::newRow("1366 x 768") << QSize(1366, 768) << QPoint(209, 0);
        QTest::newRow("1024 x 768") << QSize(1024, 768) << QPoint(103, 0);
        QTest::newRow("1280 x 1024") << QSize(1280, 1024) << QPoint(155, 52);
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << QPoint(294, 79);
        // An 800 x 600 screen gets no shift, and 768-high screens shift only sideways.
        QTest::newRow("800 x 600") << QSize(800, 600) << QPoint(0, 0);
    }
    void controlShift()
    {
        QFETCH(QSize, screen);
        QFETCH(QPoint, shift);
        // controlShift is a static call on a size, so no window is needed.
        QCOMPARE(TformMusteriKayit::controlShift(screen), shift);
    }
};

DORNIKA_TEST(TestCustomerRecord)
#include "TestCustomerRecord.moc"
