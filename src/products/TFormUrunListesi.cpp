/*
 * The product picker window: open() closes any picker already open, then shows a new one that
 * lists the "Urunler" table by name through a DataSet and GridModel. Typing in urunAdi narrows the
 * list with a contains-search on UrunAdi, and a double-click hands the chosen record to the
 * target's productPicked() and closes the window. g_current records the open picker. closeEvent
 * clears it and tells the target productPickerClosed() once. A target that is also a QObject
 * closes the picker when it is destroyed.
 */
#include "TFormUrunListesi.h"

#include "ProductRecord.h"
#include "frame/WindowKit.h"
#include "platform/ScreenScale.h"
#include "SalesScreenLink.h"

#include "core/TurkishText.h"
#include "db/DataSet.h"
#include "db/GridModel.h"
#include "db/ShopData.h"
#include "frame/MainWindowServices.h"
#include "frame/OnScreenKeyboard.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QShortcut>
#include <QTableView>

#include <utility>

namespace products {

using namespace frame::kit;

namespace {

// A QPointer, because every picker deletes itself on close, so this reads nullptr once the window
// is gone.
QPointer<TFormUrunListesi> g_current;

} // namespace

TFormUrunListesi *TFormUrunListesi::current() { return g_current; }

TFormUrunListesi *TFormUrunListesi::open(frame::MainWindowServices &main, ProductPickTarget &target, QWidget *over)
{
    // Closing the old picker runs its closeEvent first, which tells its own target and clears
    // g_current before the new picker is stored below.
    if (g_current)
        g_current->close();
    // Owned by over when one is given, otherwise by the main window's widget.
    auto *picker = new TFormUrunListesi(main, over ? over : main.mainWidget(), target);
    if (!over) {
        // the main window's, not the sales screen's child: it would be blocked with that screen
        SalesScreenLink *sales = salesScreen();
        keepAbove(picker, sales ? sales->salesScreenWindow() : nullptr);
    }
    g_current = picker;
    showInFront(picker);
    return picker;
}

void openProductPicker(frame::MainWindowServices &main, ProductPickTarget &target, QWidget *over)
{
    TFormUrunListesi::open(main, target, over);
}

TFormUrunListesi::TFormUrunListesi(frame::MainWindowServices &main, QWidget *owner, ProductPickTarget &target)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint), m_main(main), m_target(&target),
      m_list(std::make_unique<db::DataSet>(main.shop().connection(), QStringLiteral("Urunler")))
{
    // a target that goes while the picker is open takes the picker with it
    if (auto *opener = dynamic_cast<QObject *>(&target))
        connect(opener, &QObject::destroyed, this, [this] {
            // Cleared before close() so that closeEvent does not call productPickerClosed() on a
            // target that is being destroyed.
            m_target = nullptr;
            close();
        });
    setObjectName(QStringLiteral("FormUrunListesi"));
    // Each close deletes the window, which is why g_current and m_target are dropped in closeEvent
    // rather than kept.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Ürün/Stok Listesi"));
    setListWindowBackground(this);

    m_list->setObjectName(QStringLiteral("dsetUrunler"));
    // The order is set before open() so the first listing is already alphabetical by name.
    m_list->setOrder(QStringLiteral("UrunAdi"));
    m_list->open();

    auto *heading = namedLabel(this, "Label1", QStringLiteral("ÜRÜN/STOK LİSTESİ"));
    QFont headingFont = heading->font();
    headingFont.setPointSize(14);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    urunAdi = named<QLineEdit>(this, "urunAdi");
    QFont searchFont = urunAdi->font();
    searchFont.setPointSize(13);
    urunAdi->setFont(searchFont);
    urunAdi->setMinimumHeight(36);
    BitBtn18 = namedButton(this, "BitBtn18", QStringLiteral("Klavye"));
    BitBtn18->setEnabled(frame::keyboardsAvailable());
    connect(BitBtn18, &QPushButton::clicked, this, [this] { frame::openKeyboard(this, frame::KeyboardMode::urunListesi); });
    BitBtn18->setMinimumHeight(36);
    DBGrid1 = named<QTableView>(this, "DBGrid1");
    BitBtn1 = namedButton(this, "BitBtn1", QStringLiteral("Kapat"));
    BitBtn1->setMinimumSize(110, 40);

    using Col = db::GridModel::GridColumn;
    using F = db::GridModel::Format;
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    m_model = new db::GridModel(*m_list, this);
    m_model->setColumns({
        Col{QStringLiteral("SeriNumarasi"), QStringLiteral("Barkod"), F::Text, left, false, {}},
        Col{QStringLiteral("UrunAdi"), QStringLiteral("Stok Adı"), F::Text, left, false, {}},
        Col{QStringLiteral("KDV"), QStringLiteral("KDV"), F::Text, Qt::AlignCenter, false, {}},
        Col{QStringLiteral("GrupAdi"), QStringLiteral("Grup Adı"), F::Text, left, false, {}},
        Col{QStringLiteral("BirimSatisFiyati"), QStringLiteral("Satış Fiyatı"), F::Currency,
            Qt::AlignRight | Qt::AlignVCenter, false, {}},
        Col{QStringLiteral("UrunBirim"), QStringLiteral("Birim"), F::Text, Qt::AlignCenter, false, {}},
        Col{QStringLiteral("StoktakiBirimMiktari"), QStringLiteral("Miktar"), F::Text, Qt::AlignCenter, false,
            stockText},
    });
    // One width for each of the seven columns above, in the same order.
    const QList<int> widths = {129, 328, 41, 107, 92, 51, 76};
    setUpListGrid(DBGrid1, m_model, widths);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    moveRowWithWheel(DBGrid1);
    // The 4 leaves room for the frame. With no column widened the sum is 129+328+41+107+92+51+76 =
    // 824, so the grid's minimum width is 828.
    int gridWidth = 4;
    for (int column = 0; column < widths.size(); ++column)
        gridWidth += DBGrid1->columnWidth(column); // widened where a title needs it
    DBGrid1->setMinimumSize(gridWidth, 420);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(14, 10, 14, 12);
    grid->addWidget(heading, 0, 0, 1, 4, Qt::AlignHCenter);
    grid->addWidget(namedLabel(this, "Label8", QStringLiteral("Ürün Adı :")), 1, 0);
    grid->addWidget(urunAdi, 1, 1, 1, 2);
    grid->addWidget(BitBtn18, 1, 3);
    grid->addWidget(DBGrid1, 2, 0, 1, 4);
    grid->addWidget(namedLabel(this, "Label7", QStringLiteral("Not: Seçmek için çift tıklayın.")), 3, 0, 1, 2);
    grid->addWidget(BitBtn1, 3, 3, Qt::AlignRight);
    grid->setColumnStretch(1, 1);

    connect(urunAdi, &QLineEdit::textChanged, this, &TFormUrunListesi::urunAdiChange);
    // Keys in the search box are seen before the line edit handles them (see eventFilter).
    urunAdi->installEventFilter(this);
    connect(DBGrid1, &QTableView::doubleClicked, this, &TFormUrunListesi::DBGrid1DblClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormUrunListesi::BitBtn1Click);
    // WindowShortcut context: Escape closes the picker wherever the focus is inside this window.
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    esc->setContext(Qt::WindowShortcut);

    adjustSize();
    screenscale::centreOnScreen(this);
}

TFormUrunListesi::~TFormUrunListesi() = default;

void TFormUrunListesi::search(const QString &text)
{
    // Kept so that eventFilter can skip a second search on unchanged text.
    m_searched = text;
    // a null text would be bound as NULL, which matches nothing
    m_list->setSearch(db::Search{QStringLiteral("UrunAdi"), db::Match::Contains, text.isNull() ? QStringLiteral("") : text});
}

void TFormUrunListesi::urunAdiChange()
{
    // an emptied field keeps the last list; the next key pressed in it lists all
    if (!urunAdi->text().isEmpty())
        search(urunAdi->text());
}

bool TFormUrunListesi::eventFilter(QObject *watched, QEvent *event)
{
    // Suppose the field was emptied after searching "abc". No search ran and m_searched is still
    // "abc", so the next key press finds "" different and searches "". A Contains match on ""
    // lists every product.
    if (watched == urunAdi && event->type() == QEvent::KeyPress) {
        // the text before the key; a typed character is searched on its change
        if (urunAdi->text() != m_searched)
            search(urunAdi->text());
        // Down moves the focus into the grid and selects the first row if none is current.
        // Returning true keeps the key from the line edit.
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Down) {
            DBGrid1->setFocus();
            if (!DBGrid1->currentIndex().isValid() && m_model->rowCount() > 0)
                DBGrid1->setCurrentIndex(m_model->index(0, 0));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFormUrunListesi::DBGrid1DblClick()
{
    const int row = DBGrid1->currentIndex().row();
    // The grid row is 0-based and the record number 1-based, so row 0 is record 1. A failed
    // positioning returns without a pick.
    if (row < 0 || !m_list->setRecNo(row + 1))
        return; // nothing listed, nothing picked
    // Read from the record that setRecNo just made current.
    const PickedProduct p = currentProduct(*m_list);

    // m_target is nullptr when a QObject target has been destroyed. The picker still closes.
    if (m_target)
        m_target->productPicked(p);
    // The shared tableUrunler's filter is cleared on every pick, before the window closes.
    m_main.shop().tableUrunler.clearFilter();
    close();
}

void TFormUrunListesi::BitBtn1Click()
{
    close();
}

void TFormUrunListesi::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The search box gets the focus each time the window is shown.
    urunAdi->setFocus();
}

void TFormUrunListesi::closeEvent(QCloseEvent *event)
{
    // Cleared only when this picker is the one recorded, so a newer picker's entry is not wiped.
    if (g_current == this)
        g_current = nullptr;
    // told once: a closed window that is closed again gets no second close event
    if (ProductPickTarget *target = std::exchange(m_target, nullptr))
        target->productPickerClosed();
    // The close is always accepted. WA_DeleteOnClose then deletes the picker.
    event->accept();
}

} // namespace products
