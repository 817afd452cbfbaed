/*
 * Keeps the customer-group table "MusteriGruplari" editable through one window. The constructor
 * opens the data set ordered by group name, builds the shared group-window layout, wraps the set
 * in a grid model, then wires the buttons, the search box and Ctrl+Del. Every handler that changes
 * or leaves the set first commits the grid's pending row, so a half-typed rename is written before
 * an append, a delete or the close. A delete asks CustomerGroups whether customers use the group,
 * then again through the result of remove. The WorkingWindow claim taken at construction is given
 * back in closeEvent.
 */
#include "TFormCariGrublari.h"

#include "CustomerGroups.h"

#include "frame/GroupWindowParts.h"
#include "frame/WindowKit.h"
#include "db/GridModel.h"
#include "db/ShopData.h"
#include "frame/MainWindowServices.h"
#include "frame/WorkingWindow.h"
#include "platform/Dialogs.h"
#include "platform/FocusEntry.h"
#include "platform/ScreenScale.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>

namespace accounts {

using frame::kit::followGridRow;

namespace {
// Shown both when the pre-check finds customers in the group and when remove reports that it
// deleted nothing, so the two refusals read the same to the user.
const QString kInUse = QStringLiteral("Bu Grupta Müşteri mevcut olduğundan Kayıtlardan Silmenize İzin Verilmedi.");
}

// Qt::Window makes this a top-level window even when a parent is given; the data set is bound to
// the shop's connection before any widget exists.
TFormCariGrublari::TFormCariGrublari(frame::MainWindowServices &main, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint),
      dSetgruplar(main.shop().connection(), QStringLiteral("MusteriGruplari"))
{
    setObjectName(QStringLiteral("FormCariGrublari"));
    // Closing destroys the window, so closeEvent is the last place to commit grid edits and
    // release the claim.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Cari Grup"));
    resize(577, 520);
    dSetgruplar.setParent(this);
    dSetgruplar.setObjectName(QStringLiteral("dSetgruplar"));
    // The order is set before open, so the grid lists the groups alphabetically from the first
    // read.
    dSetgruplar.setOrder(QStringLiteral("MusteriGrupAdi"));
    dSetgruplar.open();

    const frame::kit::GroupWindowControls c = frame::kit::buildGroupWindow(
        this, "DBGrid2",
        {QStringLiteral("Cari Grup Ekle ve Listele"), QStringLiteral("Grup Adı"), QStringLiteral("Kaydet"),
         QStringLiteral("Grup Adı :"), QStringLiteral("Sil"), QStringLiteral("KAPAT")});
    heading = c.heading;
    frame = c.addBox;
    Edit1 = c.Edit1;
    BitBtn1 = c.BitBtn1;
    GrupAdi = c.GrupAdi;
    temizle = c.temizle;
    DBGrid2 = c.grid;
    sil = c.sil;
    kapat = c.kapat;
    // m_model is the grid's view of dSetgruplar; the handlers below call its commitPendingRow
    // before they touch the set directly.
    m_model = frame::kit::setUpGroupGrid(DBGrid2, dSetgruplar, QStringLiteral("MusteriGrupNo"),
                                         QStringLiteral("MusteriGrupAdi"), QStringLiteral("CARİ  GRUP ADI"), this);

    connect(BitBtn1, &QPushButton::clicked, this, &TFormCariGrublari::BitBtn1Click);
    // the user's typing only: the text "Yenile" sets lists every group by itself
    connect(GrupAdi, &QLineEdit::textEdited, this, &TFormCariGrublari::GrupAdiChange);
    connect(temizle, &QPushButton::clicked, this, &TFormCariGrublari::temizleClick);
    connect(sil, &QPushButton::clicked, this, &TFormCariGrublari::silClick);
    connect(kapat, &QPushButton::clicked, this, &TFormCariGrublari::kapatClick);
    // Runs when the field is entered; it only warns about a duplicate name and does not stop a
    // later save.
    focusentry::onEntered(Edit1, [this] { Edit1Enter(); });
    DBGrid2->installEventFilter(this); // Ctrl+Del
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    // Default options: only the one-window claim is made, and release() in closeEvent gives it
    // back.
    frame::WorkingWindow::Options duties; // the one-window claim alone
    m_duties = new frame::WorkingWindow(this, main, duties);
    screenscale::centreOnScreen(this);
}

TFormCariGrublari::~TFormCariGrublari() = default;

// An empty name is refused and the focus goes back to the field. Otherwise a pending grid edit is
// committed first, then a row is appended that supplies only the name; no duplicate check is made
// here.
void TFormCariGrublari::BitBtn1Click()
{
    const QString name = Edit1->text();
    if (name.isEmpty()) {
        dialogs::information(QStringLiteral("Lütfen Cari Grup Adını Giriniz."), QString(), this);
        Edit1->setFocus();
        return;
    }
    m_model->commitPendingRow();
    dSetgruplar.appendRow({{QStringLiteral("MusteriGrupAdi"), name}});
    dialogs::information(QStringLiteral("Cari Grubu Kaydedildi."), QString(), this);
}

void TFormCariGrublari::Edit1Enter()
{
    const QString name = Edit1->text();
    // An empty field skips the lookup, so entering an empty box never shows the message.
    if (!name.isEmpty() && CustomerGroups(dSetgruplar.connection()).exists(name))
        dialogs::information(QStringLiteral("Bu isimde bir cari grubu zaten kayıtlı."), QString(), this);
}

void TFormCariGrublari::GrupAdiChange()
{
    frame::kit::searchGroups(m_model, dSetgruplar, QStringLiteral("MusteriGrupAdi"), GrupAdi->text());
}

// clear() does not emit textEdited, so GrupAdiChange is called directly; without it the grid would
// stay filtered on the old search text.
void TFormCariGrublari::temizleClick()
{
    GrupAdi->setFocus();
    GrupAdi->clear();
    GrupAdiChange();
    Edit1->clear();
}

// When followGridRow returns false nothing is deleted and only the focus moves; when it returns
// true, the data set's current record supplies the group number.
void TFormCariGrublari::silClick()
{
    m_model->commitPendingRow();
    if (followGridRow(dSetgruplar, DBGrid2)) {
        CustomerGroups groups(dSetgruplar.connection());
        const int groupNo = dSetgruplar.integer(QStringLiteral("MusteriGrupNo"));
        // A group with at least one customer is refused before the confirmation is even asked.
        if (groups.customersIn(groupNo) > 0) {
            dialogs::information(kInUse, QString(), this);
            return;
        }
        if (!dialogs::askYesNo(QStringLiteral("Seçili Kaydı Silmek İstediğinizden Emin misiniz ?"),
                               QStringLiteral("Cari Grup Değişikliği"), this))
            return;
        // tested again with the delete: a customer may have joined the group meanwhile
        const bool removed = groups.remove(groupNo);
        // Refreshed whether the delete succeeded or not, so the grid matches the table either way.
        dSetgruplar.refresh();
        if (!removed)
            dialogs::information(kInUse, QString(), this);
    }
    GrupAdi->setFocus();
}

void TFormCariGrublari::kapatClick()
{
    close();
}

void TFormCariGrublari::closeEvent(QCloseEvent *event)
{
    // A rename still open in the grid is saved while the window and its data set still exist, and
    // before the claim is released.
    m_model->commitPendingRow();
    m_duties->release();
    event->accept();
}

bool TFormCariGrublari::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid2 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only Ctrl on its own counts (Ctrl+Shift+Del does not); the event is consumed so the grid
        // never handles the key itself.
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::ControlModifier) {
            silClick(); // the grid's delete goes by the same rule as "Sil"
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace accounts
