/*
 * Drives the customer group window through its controls as a user would, and checks both the
 * dialogs it raises and the MusteriGruplari rows it writes. Each test builds a fresh
 * CustomerFixture and opens the window through the "CariGrup" command. It then clicks, types and
 * sends focus events, and reads the grid's name column and the fixture's dialog log afterwards.
 * The helpers turn the grid into a list of names and select a row by name, so tests compare names
 * rather than indexes.
 */
#include "CustomerFixture.h"
#include "TestRegistry.h"

#include "accounts/TFormCariGrublari.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using accounts::TFormCariGrublari;

namespace {

TFormCariGrublari *openGroups(CustomerFixture &f)
{
    return f.open<TFormCariGrublari>(QStringLiteral("CariGrup"));
}

QStringList listed(TFormCariGrublari *w)
{
    // Column 1 holds the group name, and expectations list the rows in the grid's own order.
    return CustomerFixture::column(w->DBGrid2, 1);
}

void selectRow(TFormCariGrublari *w, const QString &name)
{
    // A name that is not listed makes indexOf give -1, and the check below records a failure.
    const int row = int(listed(w).indexOf(name));
    QVERIFY(row >= 0);
    w->DBGrid2->setCurrentIndex(w->DBGrid2->model()->index(row, 1));
}

} // namespace

class TestCustomerGroups : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void addAndNoticeDuplicates()
    {
        CustomerFixture f;
        TFormCariGrublari *w = openGroups(f);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(f.main.openWorkingWindows(), 1);
        // the one-window rule: a second command is refused while it is open
        f.main.run(QStringLiteral("CariGrup"));
        // The refusal is seen only through the last dialog text, and the working-window count
        // stays at one.
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Lütfen Önce Açık Olan Formu Kapatın."));

        QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
        // An empty name is rejected before any insert, which the empty dump on the next line
        // confirms.
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Lütfen Cari Grup Adını Giriniz."));
        QVERIFY(f.dump(QStringLiteral("MusteriGruplari")).isEmpty());

        CustomerFixture::type(w->Edit1, QStringLiteral("Toptancı"));
        QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Cari Grubu Kaydedildi."));
        // Saving leaves the typed name in the box, so the next click stores the same name again as
        // number 2. The duplicate warning comes only on focus.
        QCOMPARE(w->Edit1->text(), QStringLiteral("Toptancı"));
        QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
        QCOMPARE(f.dump(QStringLiteral("MusteriGruplari")),
                 (QStringList{QStringLiteral("1|Toptancı"), QStringLiteral("2|Toptancı")}));
        QCOMPARE(listed(w), (QStringList{QStringLiteral("Toptancı"), QStringLiteral("Toptancı")}));

        // entering the name box tells of the duplicate; the window coming back after a message does not
        const int shown = int(f.env.dialogs().shown().size());
        // Focus regained with ActiveWindowFocusReason, as when a message box closes, must not
        // raise the warning.
        QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(w->Edit1, &back);
        QCoreApplication::processEvents();
        QCOMPARE(f.env.dialogs().shown().size(), shown);
        w->Edit1->setText(QStringLiteral("TOPTANCI")); // Turkish case rules
        QFocusEvent tab(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(w->Edit1, &tab);
        QCOMPARE(f.env.dialogs().shown().size(), shown); // never from inside the focus event
        // The warning is posted rather than shown at once, so it appears only after the event loop
        // runs, one dialog more than before.
        QCoreApplication::processEvents();
        QCOMPARE(f.env.dialogs().shown().size(), shown + 1);
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Bu isimde bir cari grubu zaten kayıtlı."));

        w->close();
        QCOMPARE(f.main.openWorkingWindows(), 0);
    }

    void searchAndRefresh()
    {
        CustomerFixture f;
        // The names test case folding (TOPTAN, İstop) and literal wildcard characters (% and _).
        for (const char *name : {"Toptancılar", "Perakende", "TOPTAN", "İstop", "50%_indirim", "50 indirim"})
            f.addGroup(QString::fromUtf8(name));
        TFormCariGrublari *w = openGroups(f);
        CustomerFixture::type(w->GrupAdi, QStringLiteral("top"));
        // "top" matches anywhere in the name regardless of case.
        QCOMPARE(listed(w), (QStringList{QStringLiteral("İstop"), QStringLiteral("TOPTAN"), QStringLiteral("Toptancılar")}));
        w->GrupAdi->clear();
        CustomerFixture::type(w->GrupAdi, QStringLiteral("%_"));
        // "%_" is matched as plain text, so "50 indirim" is no hit, though as LIKE wildcards it
        // would match every name.
        QCOMPARE(listed(w), QStringList{QStringLiteral("50%_indirim")});
        w->Edit1->setText(QStringLiteral("yeni"));
        // temizle empties both the search box and the name box and relists all six groups.
        QTest::mouseClick(w->temizle, Qt::LeftButton);
        QCOMPARE(listed(w).size(), 6);
        QVERIFY(w->GrupAdi->text().isEmpty());
        QVERIFY(w->Edit1->text().isEmpty());
    }

    void deleteOnlyWhenUnused()
    {
        CustomerFixture f;
        const int used = f.addGroup(QStringLiteral("Toptan"));
        const int other = f.addGroup(QStringLiteral("Perakende"));
        const int customer = f.addCustomer(QStringLiteral("Ali"), "0", {{QStringLiteral("MusteriGrupNo"), used}});
        TFormCariGrublari *w = openGroups(f);

        selectRow(w, QStringLiteral("Toptan"));
        QTest::mouseClick(w->sil, Qt::LeftButton);
        QCOMPARE(f.env.dialogs().lastText(),
                 QStringLiteral("Bu Grupta Müşteri mevcut olduğundan Kayıtlardan Silmenize İzin Verilmedi."));
        // Ctrl+Del in the grid asks the same
        QTest::keyClick(w->DBGrid2, Qt::Key_Delete, Qt::ControlModifier);
        // There are two dialogs in all: the refusal from the button and the same refusal from
        // Ctrl+Delete.
        QCOMPARE(f.env.dialogs().shown().size(), 2);
        QCOMPARE(f.dump(QStringLiteral("MusteriGruplari")).size(), 2);

        // Moving Ali to the other group leaves "Toptan" unused, so the next delete reaches the
        // confirmation.
        f.db().exec(QStringLiteral("UPDATE [Musteriler] SET [MusteriGrupNo] = ? WHERE [MusteriNo] = ?"), {other, customer});
        selectRow(w, QStringLiteral("Toptan"));
        QTest::mouseClick(w->sil, Qt::LeftButton); // answered No
        QCOMPARE(f.env.dialogs().shown().last().title, QStringLiteral("Cari Grup Değişikliği"));
        QCOMPARE(f.env.dialogs().lastText(), QStringLiteral("Seçili Kaydı Silmek İstediğinizden Emin misiniz ?"));
        QCOMPARE(listed(w).size(), 2);
        // The Yes answer is queued before the click that opens the question.
        f.env.dialogs().queue(dialogs::Answer::Yes);
        QTest::mouseClick(w->sil, Qt::LeftButton);
        QCOMPARE(listed(w), QStringList{QStringLiteral("Perakende")});
        // The dump lists number|name, so the surviving group keeps its number 2.
        QCOMPARE(f.dump(QStringLiteral("MusteriGruplari")), QStringList{QStringLiteral("2|Perakende")});
    }
};

DORNIKA_TEST(TestCustomerGroups)
#include "TestCustomerGroups.moc"
