/*
 * Runs the expense-group window. A data set over `MasrafGruplari`, ordered by name, feeds the
 * grid, where names are renamed in place. The add box, the search box and the delete key go
 * through Expenses for the name and use checks. Grid edits are committed before every check,
 * delete and close, so the checks see them. A WorkingWindow made in the constructor keeps the main
 * window disabled until closeEvent releases it; the window deletes itself on close or when the
 * main widget is destroyed.
 */
#include "TFormMasrafGiderGrup.h"

#include "Expenses.h"

#include "core/Clock.h"
#include "db/GridModel.h"
#include "db/ShopData.h"
#include "frame/GroupWindowParts.h"
#include "frame/MainWindowServices.h"
#include "frame/WindowKit.h"
#include "frame/WorkingWindow.h"
#include "platform/Dialogs.h"
#include "platform/FocusEntry.h"
#include "platform/ScreenScale.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <QTableView>

namespace expenses {

using frame::kit::followGridRow;

TFormMasrafGiderGrup::TFormMasrafGiderGrup(frame::MainWindowServices &main)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint),
      dSetGruplar(main.shop().connection(), QStringLiteral("MasrafGruplari")), m_main(main)
{
    setObjectName(QStringLiteral("FormMasrafGiderGrup"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("MASRAF GRUP EKLE LİSTELE"));
    resize(560, 520);
    dSetGruplar.setParent(this);
    dSetGruplar.setObjectName(QStringLiteral("dSetGruplar"));
    dSetGruplar.setOrder(QStringLiteral("GrupAdi"));
    dSetGruplar.open();

    const frame::kit::GroupWindowControls c = frame::kit::buildGroupWindow(
        this, "DBGrid1",
        {QStringLiteral("MASRAF GİDER GRUP EKLE LİSTELE"), QStringLiteral("GRUP ADI"), QStringLiteral("EKLE"),
         QStringLiteral("Adı"), QStringLiteral("SİL"), QStringLiteral("    KAPAT    ")});
    Edit1 = c.Edit1;
    BitBtn1 = c.BitBtn1;
    GrupAdi = c.GrupAdi;
    temizle = c.temizle;
    DBGrid1 = c.grid;
    sil = c.sil;
    kapat = c.kapat;
    m_model = frame::kit::setUpGroupGrid(DBGrid1, dSetGruplar, QStringLiteral("no"), QStringLiteral("GrupAdi"),
                                         QStringLiteral("GRUP ADI"), this);

    connect(BitBtn1, &QPushButton::clicked, this, &TFormMasrafGiderGrup::BitBtn1Click);
    // the user's typing only: "Yenile" lists every group by itself
    connect(GrupAdi, &QLineEdit::textEdited, this, &TFormMasrafGiderGrup::GrupAdiChange);
    connect(temizle, &QPushButton::clicked, this, &TFormMasrafGiderGrup::temizleClick);
    connect(sil, &QPushButton::clicked, this, &TFormMasrafGiderGrup::silClick);
    connect(kapat, &QPushButton::clicked, this, &TFormMasrafGiderGrup::kapatClick);
    focusentry::onEntered(Edit1, [this] { Edit1Enter(); });

    frame::WorkingWindow::Options duties;
    duties.disablesMainWindow = true;
    m_duties = new frame::WorkingWindow(this, main, duties);
    // This window has no parent, so it is tied to the main widget by hand: destroying the main
    // widget ends it too.
    if (QWidget *frame = main.mainWidget())
        connect(frame, &QObject::destroyed, this, &QObject::deleteLater);
    screenscale::inFrontOf(this, main.mainWidget());
}

TFormMasrafGiderGrup::~TFormMasrafGiderGrup() = default;

TFormMasrafGiderGrup *TFormMasrafGiderGrup::open(frame::MainWindowServices &main)
{
    auto *window = new TFormMasrafGiderGrup(main);
    window->show();
    return window;
}

namespace {

const QString kDuplicate = QStringLiteral("BU GRUP ZATEN KAYITLI. ");
const QString kInUse = QStringLiteral("Bu Grupta Masraf mevcut olduğundan Kayıtlardan Silmenize İzin Verilmedi.");

} // namespace

// Builds a fresh Expenses on each call, over the same connection as the grid's data set and the
// system clock.
Expenses TFormMasrafGiderGrup::expenses() { return Expenses(dSetGruplar.connection(), core::systemClock()); }

void TFormMasrafGiderGrup::BitBtn1Click()
{
    const QString name = Edit1->text();
    if (name.isEmpty()) {
        dialogs::information(QStringLiteral("LÜRFEN GRUP ADI GİR."), QString(), this);
        Edit1->setFocus();
        return;
    }
    // A rename still being typed in the grid is written first, so the duplicate check sees the
    // name it ends with.
    m_model->commitPendingRow();
    // one group of a name: an expense names its group by it
    if (expenses().groupExists(name)) {
        dialogs::warning(kDuplicate, QString(), this);
        Edit1->setFocus();
        Edit1->selectAll();
        return;
    }
    // The clearing and the success note run inside the same guarded call as the append, so they
    // follow it only when it returns.
    dialogs::guarded([&] {
        dSetGruplar.appendRow({{QStringLiteral("GrupAdi"), name}});
        Edit1->clear();
        dialogs::information(QStringLiteral("MASRAF GRUBU BAŞARIYLA EKLENDİ."), QString(), this);
    });
}

// Warns as soon as the add box is entered holding a name that already exists. Nothing is refused
// here; the add key checks again.
void TFormMasrafGiderGrup::Edit1Enter()
{
    const QString name = Edit1->text();
    if (!name.isEmpty() && expenses().groupExists(name))
        dialogs::warning(kDuplicate, QString(), this);
}

void TFormMasrafGiderGrup::GrupAdiChange()
{
    frame::kit::searchGroups(m_model, dSetGruplar, QStringLiteral("GrupAdi"), GrupAdi->text());
}

void TFormMasrafGiderGrup::temizleClick()
{
    GrupAdi->setFocus();
    GrupAdi->clear();
    // Called by hand because clear() does not emit textEdited; the grid then lists every group
    // again.
    GrupAdiChange();
    Edit1->clear();
}

void TFormMasrafGiderGrup::silClick()
{
    m_model->commitPendingRow();
    // Nothing is deleted when followGridRow returns false.
    if (followGridRow(dSetGruplar, DBGrid1)) {
        Expenses groups = expenses();
        const int no = dSetGruplar.integer(QStringLiteral("no"));
        // A group in use is refused before the question is asked.
        if (groups.expensesIn(no) > 0) {
            dialogs::information(kInUse, QString(), this);
        } else if (dialogs::askYesNo(QStringLiteral("SİLMEK İSTEDİĞİNİZDEN EMİN MİSİNİZ?"), QStringLiteral("MASRAF GRUP"),
                                     this)) {
            // tested again with the delete: an expense may have been filed under it meanwhile
            const bool removed = groups.removeGroup(no);
            // Refreshed whether or not the delete went through, so the grid shows the table as it
            // now stands.
            dSetGruplar.refresh();
            if (!removed)
                dialogs::information(kInUse, QString(), this);
        }
    }
    GrupAdi->setFocus();
}

void TFormMasrafGiderGrup::kapatClick() { close(); }

void TFormMasrafGiderGrup::keyPressEvent(QKeyEvent *event)
{
    // Esc closes this window itself: the main window's active child may be
    // the expense window with an entry under way
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TFormMasrafGiderGrup::closeEvent(QCloseEvent *event)
{
    // Pending grid edits are saved before the claim on the main window is released.
    m_model->commitPendingRow();
    m_duties->release();
    event->accept();
}

} // namespace expenses
