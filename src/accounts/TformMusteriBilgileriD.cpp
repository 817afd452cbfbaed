/*
 * Runs the customer picker window: a data set over the Musteriler table, sorted by name, feeds a
 * grid model, and the search box narrows it by name as the user types. A double click packs the
 * current row into a PickedCustomer and offers it to the CustomerPickTarget that opened the
 * window. The right-click menu deletes the current customer, puts it on or takes it off the
 * blacklist, or opens TformMusteriKayit2 to edit it; while that window is open this picker stays
 * disabled until editDone() comes back. m_target is shared with the close path: it is cleared when
 * a QObject target is destroyed and on the first close, so the target hears customerPickerClosed()
 * at most once. Closing also releases the working-window duties and refreshes and unfilters the
 * shop's shared customer table.
 */
#include "TformMusteriBilgileriD.h"
#include "frame/WindowKit.h"
#include "frame/InputGuard.h"

#include "CustomerGrid.h"
#include "Customers.h"
#include "TformMusteriKayit2.h"
#include "platform/ScreenScale.h"

#include "db/ShopData.h"
#include "platform/Dialogs.h"
#include "frame/MainWindowServices.h"
#include "frame/OnScreenKeyboard.h"
#include "frame/ScanBurst.h"
#include "frame/Session.h"
#include "frame/WorkingWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace accounts {

using frame::kit::gridColumn;
using frame::kit::followGridRow;

namespace {
const QString kTitle = QStringLiteral("Cari Listesi");
}

TformMusteriBilgileriD::TformMusteriBilgileriD(frame::MainWindowServices &main, QWidget *owner,
                                               CustomerPickTarget &target)
    : QWidget(owner, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowCloseButtonHint),
      dSetMusteriler(main.shop().connection(), QStringLiteral("Musteriler")), m_main(main), m_target(&target)
{
    // an opener that goes while the picker is open takes the picker with it
    if (auto *opener = dynamic_cast<QObject *>(&target))
        connect(opener, &QObject::destroyed, this, [this] {
            // Cleared before close() so that closeEvent finds no target and never calls
            // customerPickerClosed() on an object that is being destroyed.
            m_target = nullptr;
            close();
        });
    setObjectName(QStringLiteral("formMusteriBilgileriD"));
    // The window deletes itself once closed, so the pointer returned by open() must not be used
    // after the picker has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kTitle);
    setFixedSize(943, 442);
    dSetMusteriler.setParent(this);
    dSetMusteriler.setObjectName(QStringLiteral("dSetMusteriler"));
    // The list is sorted by AdiSoyadi, the same column the search box matches on in
    // musteriAdiChange().
    dSetMusteriler.setOrder(QStringLiteral("AdiSoyadi"));
    dSetMusteriler.open();

    auto *searchLabel = new QLabel(QStringLiteral("Cari Adı :"), this);
    musteriAdi = new QLineEdit(this);
    musteriAdi->setObjectName(QStringLiteral("musteriAdi"));
    musteriAdi->setMinimumHeight(32);
    BitBtn18 = new QPushButton(QStringLiteral("Klavye"), this);
    BitBtn18->setObjectName(QStringLiteral("BitBtn18"));
    BitBtn18->setMinimumHeight(32);
    BitBtn18->setEnabled(frame::keyboardsAvailable());
    // Per the header, the keyboard runs musteriAdiChange() after it writes into musteriAdi, so
    // typed and keyboard input both search.
    connect(BitBtn18, &QPushButton::clicked, this, [this] { frame::openKeyboard(this, frame::KeyboardMode::MusteriListesi); });

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    m_model = new CustomerGridModel(dSetMusteriler, 6, this);
    m_model->setColumns({
        gridColumn(QStringLiteral("MusteriNo"), QStringLiteral("Müşteri No")),
        gridColumn(QStringLiteral("AdiSoyadi"), QStringLiteral("Adı Soyadı")),
        gridColumn(QStringLiteral("FaturaAdresi"), QStringLiteral("Adresi")),
        gridColumn(QStringLiteral("TelefonNumarasi"), QStringLiteral("Telefon Numarasi")),
        gridColumn(QStringLiteral("MusteriGrubAdi"), QStringLiteral("Grubu")),
        gridColumn(QStringLiteral("ToplamBorc"), QStringLiteral("Toplam Borç"), db::GridModel::Format::Currency,
                   Qt::AlignRight | Qt::AlignVCenter),
        gridColumn(QStringLiteral("MusteriTipi"), QStringLiteral("Tipi")),
    });
    setUpCustomerGrid(DBGrid1, m_model);
    // There are seven widths, one for each column given to setColumns() above, and the loop bound
    // of 7 must stay in step with both lists. Index 2 is FaturaAdresi, which the next lines set to
    // stretch.
    const int widths[] = {84, 175, 276, 146, 127, 96, 97};
    for (int i = 0; i < 7; ++i)
        DBGrid1->setColumnWidth(i, widths[i]);
    // the address takes what the window leaves, so every column is seen without scrolling
    DBGrid1->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    frame::kit::moveRowWithWheel(DBGrid1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    carisil = PopupMenu1->addAction(QStringLiteral("Cari Sil"));
    carisil->setObjectName(QStringLiteral("carisil"));
    K1 = PopupMenu1->addAction(QStringLiteral("Kara Listeye Al"));
    K1->setObjectName(QStringLiteral("K1"));
    K2 = PopupMenu1->addAction(QStringLiteral("Kara Listeden Çıkar"));
    K2->setObjectName(QStringLiteral("K2"));
    C1 = PopupMenu1->addAction(QStringLiteral("Cari Düzenle"));
    C1->setObjectName(QStringLiteral("C1"));

    Label2 = new QLabel(QStringLiteral("NOT : Seçmek için çift tıklayın.  Silmek için sağ tıklayıp silin."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    kapat = new QPushButton(QStringLiteral("KAPAT"), this);
    kapat->setObjectName(QStringLiteral("kapat"));
    kapat->setMinimumSize(120, 36);
    kapat->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto *top = new QHBoxLayout;
    top->addWidget(searchLabel);
    top->addWidget(musteriAdi, 1);
    top->addWidget(BitBtn18);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(Label2, 1);
    bottom->addStretch();
    bottom->addWidget(kapat);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(bottom);

    // textChanged fires on every keystroke, so each character runs a new search.
    connect(musteriAdi, &QLineEdit::textChanged, this, &TformMusteriBilgileriD::musteriAdiChange);
    // The filter only reacts to focus-in on the search box, which makes its text fully selected so
    // that the next search replaces it.
    musteriAdi->installEventFilter(this);
    connect(DBGrid1, &QTableView::doubleClicked, this, &TformMusteriBilgileriD::DBGrid1DblClick);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(at)); });
    frame::kit::followGridSelection(DBGrid1, dSetMusteriler, this);
    // after a search or a reload the grid shows the data set's current row
    connect(m_model, &QAbstractItemModel::modelReset, this,
            [this] { QTimer::singleShot(0, this, &TformMusteriBilgileriD::showCurrentRow); });
    connect(carisil, &QAction::triggered, this, &TformMusteriBilgileriD::carisilClick);
    connect(K1, &QAction::triggered, this, &TformMusteriBilgileriD::K1Click);
    connect(K2, &QAction::triggered, this, &TformMusteriBilgileriD::K2Click);
    connect(C1, &QAction::triggered, this, &TformMusteriBilgileriD::C1Click);
    connect(kapat, &QPushButton::clicked, this, &TformMusteriBilgileriD::kapatClick);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape goes through close(), and so through closeEvent, exactly as the KAPAT button does.
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    frame::WorkingWindow::Options duties;
    duties.menuItem = QStringLiteral("menuMusteriBilgileriD");
    duties.unfilterOnClose = frame::WorkingWindow::standardTables(main);
    // The duties object is released in closeEvent.
    m_duties = new frame::WorkingWindow(this, main, duties);
    screenscale::centreOnScreen(this);
    // This is called once at construction so the grid opens on the data set's current row, not on
    // its first row.
    showCurrentRow();
}

TformMusteriBilgileriD::~TformMusteriBilgileriD() = default;

TformMusteriBilgileriD *TformMusteriBilgileriD::open(frame::MainWindowServices &main, CustomerPickTarget &target,
                                                     QWidget *over)
{
    // a window whose input is blocked would block its child windows too
    const bool blocked = frame::isInputBlocked(over);
    // The parent is the main widget when over is blocked; otherwise over itself is the parent, so
    // the picker stacks over it.
    auto *picker = new TformMusteriBilgileriD(main, blocked ? main.mainWidget() : over, target);
    // held above that window, not the main window: a window manager raises
    // the window a list stands over with it
    if (blocked)
        screenscale::keepAbove(picker, over);
    picker->show();
    return picker;
}

void TformMusteriBilgileriD::showCurrentRow()
{
    // If the row is out of range, for example -1 or beyond a list shortened by a search, the
    // grid's current index stays unchanged.
    const int row = dSetMusteriler.currentIndex();
    if (row >= 0 && row < m_model->rowCount())
        DBGrid1->setCurrentIndex(m_model->index(row, 0));
}

void TformMusteriBilgileriD::reload()
{
    dSetMusteriler.refresh();
}

void TformMusteriBilgileriD::musteriAdiChange()
{
    // Example: with the box empty and the search S in force, typing "a" saves S and searches "a",
    // and typing "ab" only searches again. Clearing the box by hand leaves the "ab" result, but
    // taking a scan back out restores S.
    const QString text = musteriAdi->text();
    if (text.isEmpty()) {
        // the list keeps its last content; but a scan's digits taken back out
        // of the box leave it as it was before them
        if (frame::isTakingBackScan(musteriAdi))
            dSetMusteriler.setSearch(m_searchWhileEmpty);
        m_boxEmpty = true;
        return;
    }
    // std::exchange both reads the flag and clears it. Only the first character after an empty box
    // saves the search in force, so later keystrokes cannot overwrite it with their own narrowing.
    if (std::exchange(m_boxEmpty, false))
        m_searchWhileEmpty = dSetMusteriler.search();
    // a narrowing set by "Cari Düzenle" stays in force over the result
    dSetMusteriler.setSearch({QStringLiteral("AdiSoyadi"), db::Match::Contains, text});
}

void TformMusteriBilgileriD::DBGrid1DblClick()
{
    if (!m_target || !followGridRow(dSetMusteriler, DBGrid1))
        return; // an empty list hands nothing over
    // The blacklist state is read from the BabaAdi column through Customers::isBlacklisted(), not
    // from a column of its own.
    const PickedCustomer picked{dSetMusteriler.integer(QStringLiteral("MusteriNo")),
                                dSetMusteriler.text(QStringLiteral("AdiSoyadi")),
                                dSetMusteriler.money(QStringLiteral("ToplamBorc")),
                                Customers::isBlacklisted(dSetMusteriler.text(QStringLiteral("BabaAdi")))};
    // When the target refuses, the picker stays open so another customer can be chosen.
    if (!m_target->acceptsCustomer(picked))
        return;
    m_target->customerPicked(picked);
    // close() runs closeEvent, so the target hears customerPicked() first and
    // customerPickerClosed() after it.
    close();
}

void TformMusteriBilgileriD::carisilClick()
{
    if (followGridRow(dSetMusteriler, DBGrid1)) {
        Customers customers(dSetMusteriler.connection(), frame::recordStamp(frame::StampWording::Kasiyer));
        const Money balance = dSetMusteriler.money(QStringLiteral("ToplamBorc"));
        // Only a zero balance may be deleted. A negative balance, for example -25, gives the
        // IsOwed refusal, and a positive one gives Owes.
        if (!balance.isZero()) {
            dialogs::information(Customers::refusal(balance.isNegative() ? Customers::Removal::IsOwed
                                                                          : Customers::Removal::Owes));
            return;
        }
        if (!dialogs::askYesNo(QStringLiteral("Seçili Kaydı Silmek İstediğinizden Emin misiniz ?\r"
                                              "Tüm Verileri Silinecektir."),
                               kTitle, this))
            return;
        // the balance is tested again by the delete: it may have moved since the list was read
        const Customers::Removal removal = customers.remove(dSetMusteriler.integer(QStringLiteral("MusteriNo")));
        // The list is reloaded whatever the outcome, so a refused delete also shows the current
        // balance.
        reload();
        if (removal != Customers::Removal::Removed)
            dialogs::information(Customers::refusal(removal));
    }
    // This line is reached when no row could be followed, or after the delete has run. A refused
    // delete and a declined question both return before it.
    musteriAdi->setFocus();
}

void TformMusteriBilgileriD::blacklist(bool on, const QString &question)
{
    // A declined question returns without a reload. When no row is followed, the list is still
    // reloaded.
    if (followGridRow(dSetMusteriler, DBGrid1)) {
        if (!dialogs::askYesNo(question, QString(), this))
            return;
        Customers(dSetMusteriler.connection(), frame::recordStamp(frame::StampWording::Kasiyer)).setBlacklisted(dSetMusteriler.integer(QStringLiteral("MusteriNo")), on);
    }
    reload();
}

void TformMusteriBilgileriD::K1Click()
{
    blacklist(true, QStringLiteral("Kara Listeye Almak İstediğinizden Emin misiniz ?"));
}

void TformMusteriBilgileriD::K2Click()
{
    blacklist(false, QStringLiteral("Kara Listeden Çıkarmak İstediğinizden Emin misiniz ?"));
}

void TformMusteriBilgileriD::C1Click()
{
    if (!followGridRow(dSetMusteriler, DBGrid1))
        return;
    const int musteriNo = dSetMusteriler.integer(QStringLiteral("MusteriNo"));
    // the list shows that customer alone until the picker closes
    dSetMusteriler.setFilter(db::eq(QStringLiteral("MusteriNo"), musteriNo));
    // openFromPicker() disables this picker through gelencari2Click() and calls editDone() when
    // the record window closes.
    TformMusteriKayit2::openFromPicker(m_main, *this, musteriNo);
}

void TformMusteriBilgileriD::editDone()
{
    // This undoes the setEnabled(false) from gelencari2Click(), and the reload then shows the
    // edited values.
    setEnabled(true);
    reload();
}

void TformMusteriBilgileriD::kapatClick()
{
    close();
}

void TformMusteriBilgileriD::closeEvent(QCloseEvent *event)
{
    // told once: a closed window that is closed again gets no second close event
    if (CustomerPickTarget *target = std::exchange(m_target, nullptr))
        target->customerPickerClosed();
    // The duties are released on every close, whether it comes from a pick, KAPAT, Escape or the
    // target going away.
    m_duties->release();
    db::DataSet &customers = m_main.shop().tableMusteriler;
    // This is the shop's shared customer table, not dSetMusteriler. It is read again and its
    // filter is dropped, so other windows see the current customers.
    customers.refresh();
    customers.clearFilter();
    // The close is always accepted; nothing here can keep the picker open.
    event->accept();
}

bool TformMusteriBilgileriD::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == musteriAdi && event->type() == QEvent::FocusIn) {
        // Queued so it runs after the line edit has handled the focus change and any click that
        // caused it, either of which could otherwise clear the selection.
        QTimer::singleShot(0, musteriAdi, &QLineEdit::selectAll);
    }
    // The base result is returned, so the event still reaches the search box.
    return QWidget::eventFilter(watched, event);
}

} // namespace accounts
