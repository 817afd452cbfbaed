/*
 * The product editor is a tab widget with its tabs on the left. The list tab searches the products
 * by barcode, name or group over a grid, and holds buttons for labels, reports, spreadsheet export
 * and import, statements and the scale file; ProductAddTab is the tab for adding products. m_list
 * is the editor's own DataSet over Urunler, and m_model shows it in the grid. The grid's current
 * row moves the data set's record, and through currentRowChanged fills the two search boxes. Each
 * search runs through relist, which saves a pending grid edit, switches to name order once,
 * narrows the list and goes back to the first row. A WorkingWindow handles the menu item and the
 * table filters. closeEvent saves the pending edit, releases the WorkingWindow and refreshes the
 * shared product table.
 */
#include "TformUrunBilgileriD.h"

#include "BarcodeLabel.h"
#include "ProductRecord.h"
#include "frame/WindowKit.h"
#include "ProductAddTab.h"
#include "ProductEditorLists.h"
#include "QuickButtonCaptions.h"
#include "TFormUrunKayit.h"

#include "core/Error.h"
#include "core/TurkishText.h"
#include "db/DataSet.h"
#include "db/GridModel.h"
#include "db/ShopData.h"
#include "frame/MainWindowServices.h"
#include "frame/ShellWindows.h"
#include "frame/WorkingWindow.h"
#include "platform/Dialogs.h"
#include "platform/SheetExport.h"
#include "report/Report.h"
#include "report/ReportOutput.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSignalBlocker>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QFontMetrics>
#include <QTabWidget>
#include <QTimer>
#include <QTableView>

namespace products {

using namespace frame::kit;

namespace {

// Field names used by the grid columns, the searches and the stock copy.
const QString kUrunAdi = QStringLiteral("UrunAdi");
const QString kSeriNumarasi = QStringLiteral("SeriNumarasi");
const QString kStock = QStringLiteral("StoktakiBirimMiktari");
const QString kStock2 = QStringLiteral("StoktakiBirimMiktari2");

// A value that is not a valid date-time shows as empty text. Any other value shows only its date,
// in dd.MM.yyyy form.
QString dateText(const QVariant &value)
{
    const QDateTime moment = value.toDateTime();
    return moment.isValid() ? moment.date().toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// the VAT column's pick list
class VatDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *box = new QComboBox(parent);
        box->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("18")});
        return box;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *box = static_cast<QComboBox *>(editor);
        // A stored rate that is not in the list makes findText return -1. qMax then shows the
        // first item, "0", and that shown value is what gets written back.
        box->setCurrentIndex(qMax(0, box->findText(index.data(Qt::EditRole).toString())));
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        // The chosen rate is written back as text in the edit role.
        model->setData(index, static_cast<QComboBox *>(editor)->currentText(), Qt::EditRole);
    }
};

} // namespace

TformUrunBilgileriD *TformUrunBilgileriD::open(frame::MainWindowServices &main)
{
    auto *editor = new TformUrunBilgileriD(main);
    main.addLargeChild(editor);
    // not the barcode box: entering it lists by name, and the newest come first
    editor->DBGrid1->setFocus();
    return editor;
}

TformUrunBilgileriD::TformUrunBilgileriD(frame::MainWindowServices &main)
    : QWidget(main.mainWidget()), m_main(main),
      m_list(std::make_unique<db::DataSet>(main.shop().connection(), QStringLiteral("Urunler")))
{
    setObjectName(QStringLiteral("formUrunBilgileriD"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Ürün Ekle, Detay"));
    setListWindowBackground(this);
    m_list->setObjectName(QStringLiteral("dSetUrunler"));

    PageControl1 = named<QTabWidget>(this, "PageControl1");
    PageControl1->setTabPosition(QTabWidget::West);
    PageControl1->addTab(buildListTab(), QStringLiteral("ÜRÜN DETAY"));
    TabSheet2 = new ProductAddTab(main, this, PageControl1);
    PageControl1->addTab(TabSheet2, QStringLiteral("ÜRÜN EKLE"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PageControl1);

    // the newest products first, until the first search
    m_list->setOrder(QStringLiteral("UrunNo"), false);
    // The data set is opened before setUpGrid, which builds the grid model over it.
    m_list->open();
    setUpGrid();

    frame::WorkingWindow::Options duties;
    duties.large = true;
    duties.menuItem = QStringLiteral("menuUrunBilgileriD");
    duties.unfilterOnClose = frame::WorkingWindow::standardTables(main);
    // The WorkingWindow gets the menu item and the standard tables to unfilter on close.
    // closeEvent releases it.
    m_duties = new frame::WorkingWindow(this, main, duties);

    // m_editorDolu stays false while the groups are filled, so currentRowChanged writes nothing
    // into the search boxes until everything is built; the explicit call below then fills them
    // from the current product.
    m_editorDolu = false;
    fillGroups();
    m_editorDolu = true;
    currentRowChanged();
    // The .fr3 label designs in the current directory are listed and none is selected. An empty
    // choice makes BitBtn2Click print with the label design from the settings, because label()
    // treats empty text that way.
    ComboBarkod->addItems(QDir::current().entryList({QStringLiteral("*.fr3")}));
    ComboBarkod->setCurrentIndex(-1);

    // Ctrl alone with B, from any box of the window
    auto *ctrlB = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_B), this, this, &TformUrunBilgileriD::printLabelNow);
    ctrlB->setContext(Qt::WidgetWithChildrenShortcut);
    // F12, like Ctrl+B, works while focus is in any child of the window, the add tab included.
    auto *f12 = new QShortcut(QKeySequence(Qt::Key_F12), this, this, &TformUrunBilgileriD::openProductRecord);
    f12->setContext(Qt::WidgetWithChildrenShortcut);
    // Esc has the default window context, so it closes the editor from anywhere inside it.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

TformUrunBilgileriD::~TformUrunBilgileriD() = default;

QWidget *TformUrunBilgileriD::buildListTab()
{
    auto *tab = new QWidget(PageControl1);
    tab->setObjectName(QStringLiteral("TabSheet1"));
    seriNumarasi = named<QLineEdit>(tab, "seriNumarasi");
    // Only digits can be typed. The pattern also accepts empty text, so the box can be cleared.
    seriNumarasi->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), seriNumarasi));
    // Red means the box does not have focus; eventFilter turns it green on focus-in and back to
    // red on focus-out.
    seriNumarasi->setStyleSheet(QStringLiteral("QLineEdit { color: yellow; background: rgb(255, 0, 0); }"));
    urunAdi = named<QLineEdit>(tab, "urunAdi");
    ComboKategoriler = named<QComboBox>(tab, "ComboKategoriler");
    ComboKategoriler->setMinimumWidth(180);
    temizle = sizedButton(tab, "temizle", QStringLiteral("Temizle"), 44);
    DBGrid1 = named<QTableView>(tab, "DBGrid1");
    ComboBarkod = named<QComboBox>(tab, "ComboBarkod");
    ComboBarkod->setEditable(true);
    ComboBarkod->setMinimumWidth(160);
    BitBtn2 = sizedButton(tab, "BitBtn2", QStringLiteral("BARKOD Bas"), 44);
    BitBtnExcel = sizedButton(tab, "BitBtnExcel", QStringLiteral("Ürünler Excel\nDışa Aktar"), 44);
    BitBtn8 = sizedButton(tab, "BitBtn8", QStringLiteral("Ürünler Excel\nİçe Ekle/Güncelle"), 44);
    BitBtn5 = sizedButton(tab, "BitBtn5", QStringLiteral("Ürünler A4 Çıktı"), 44);
    BitBtn6 = sizedButton(tab, "BitBtn6", QStringLiteral("Tükenmiş-Tükenmekte\nOlan Ürünler"), 44);
    BitBtn7 = sizedButton(tab, "BitBtn7", QStringLiteral("Son Kullanma Tarihi\nYaklaşan-Geçen Ürünler"), 44);
    stokEkstre = sizedButton(tab, "stokEkstre", QStringLiteral("Stok Ekstresi"), 44);
    BitBtn4 = sizedButton(tab, "BitBtn4", QStringLiteral("Grup Ekstresi"), 44);
    BitBtnTxt = sizedButton(tab, "BitBtnTxt", QStringLiteral("Terazi Dosyası(Txt)"), 44);
    kapat = sizedButton(tab, "kapat", QStringLiteral("KAPAT"), 44);
    // the settings window's import page lives in the shell
    BitBtn8->setEnabled(frame::shellWindows() != nullptr);

    auto *search = new QHBoxLayout;
    search->addWidget(namedLabel(tab, "Label1", QStringLiteral("BARKOD")));
    search->addWidget(seriNumarasi, 1);
    search->addWidget(namedLabel(tab, "Label2", QStringLiteral("Stok Adı :")));
    search->addWidget(urunAdi, 2);
    search->addWidget(namedLabel(tab, "Label3", QStringLiteral("Grup :")));
    search->addWidget(ComboKategoriler, 1);
    search->addWidget(temizle);

    auto *side = new QVBoxLayout;
    side->addWidget(ComboBarkod);
    side->addWidget(BitBtn2);
    for (QPushButton *b : {BitBtnExcel, BitBtn8, BitBtn5, BitBtn6, BitBtn7, stokEkstre, BitBtn4, BitBtnTxt})
        side->addWidget(b);
    auto *note1 = namedLabel(tab, "Label10", QStringLiteral("NOT: Seçili olan ürünün barkodu basılır."));
    auto *note2 = namedLabel(tab, "Label25", QStringLiteral("NOT: CTRL+B ile de barkod basılır."));
    note1->setWordWrap(true);
    note2->setWordWrap(true);
    side->addWidget(note1);
    side->addWidget(note2);
    side->addStretch(1);
    side->addWidget(kapat);

    auto *grid = new QGridLayout(tab);
    grid->addLayout(search, 0, 0);
    grid->addWidget(DBGrid1, 1, 0);
    grid->addLayout(side, 0, 1, 2, 1);
    grid->setColumnStretch(0, 1);

    // The grid's context menu offers edit, delete and label printing for the selected product.
    PopupMenu1 = new QMenu(tab);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    D1 = PopupMenu1->addAction(QStringLiteral("Düzenle (F12)"));
    D1->setObjectName(QStringLiteral("D1"));
    N1 = PopupMenu1->addAction(QStringLiteral("Ürünü Sil"));
    N1->setObjectName(QStringLiteral("N1"));
    B1 = PopupMenu1->addAction(QStringLiteral("Barkod Bas"));
    B1->setObjectName(QStringLiteral("B1"));

    seriNumarasi->installEventFilter(this);
    urunAdi->installEventFilter(this);
    DBGrid1->installEventFilter(this); // Ctrl+Del
    connect(seriNumarasi, &QLineEdit::returnPressed, this, &TformUrunBilgileriD::seriNumarasiSearch);
    // Emptying the barcode box removes a barcode filter, so the full list comes back without
    // pressing Enter.
    connect(seriNumarasi, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.isEmpty() && !m_list->filter().isEmpty())
            m_list->clearFilter();
    });
    // textEdited fires only on user input, so the setText calls in currentRowChanged never start a
    // search.
    connect(urunAdi, &QLineEdit::textEdited, this, &TformUrunBilgileriD::urunAdiChange);
    // activated fires only when the user picks an item. temizleClick therefore calls
    // ComboKategorilerChange itself after setting the index.
    connect(ComboKategoriler, &QComboBox::activated, this, &TformUrunBilgileriD::ComboKategorilerChange);
    connect(temizle, &QPushButton::clicked, this, &TformUrunBilgileriD::temizleClick);
    connect(D1, &QAction::triggered, this, &TformUrunBilgileriD::D1Click);
    connect(N1, &QAction::triggered, this, &TformUrunBilgileriD::N1Click);
    connect(B1, &QAction::triggered, this, &TformUrunBilgileriD::B1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TformUrunBilgileriD::BitBtn2Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TformUrunBilgileriD::BitBtn5Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TformUrunBilgileriD::BitBtn6Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TformUrunBilgileriD::BitBtn7Click);
    connect(BitBtnExcel, &QPushButton::clicked, this, &TformUrunBilgileriD::BitBtnExcelClick);
    connect(BitBtn8, &QPushButton::clicked, this, &TformUrunBilgileriD::BitBtn8Click);
    connect(kapat, &QPushButton::clicked, this, &TformUrunBilgileriD::kapatClick);
    connect(BitBtnTxt, &QPushButton::clicked, this, &TformUrunBilgileriD::BitBtnTxtClick);
    connect(stokEkstre, &QPushButton::clicked, this, &TformUrunBilgileriD::stokEkstreClick);
    connect(BitBtn4, &QPushButton::clicked, this, &TformUrunBilgileriD::BitBtn4Click);
    return tab;
}

void TformUrunBilgileriD::setUpGrid()
{
    using Col = db::GridModel::GridColumn;
    using F = db::GridModel::Format;
    const auto left = Qt::AlignLeft | Qt::AlignVCenter;
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    m_model = new db::GridModel(*m_list, this);
    m_model->setColumns({
        Col{QStringLiteral("UrunNo"), QStringLiteral("Stok No"), F::Text, left, false, {}},
        Col{kUrunAdi, QStringLiteral("Stok Adı"), F::Text, left, false, {}},
        Col{kSeriNumarasi, QStringLiteral("Barkod No"), F::Text, left, false, {}},
        Col{QStringLiteral("GrupAdi"), QStringLiteral("Grup Adı"), F::Text, left, false, {}},
        Col{QStringLiteral("UrunBirim"), QStringLiteral("Birim"), F::Text, Qt::AlignCenter, false, {}},
        Col{QStringLiteral("KDV"), QStringLiteral("KDV"), F::Text, Qt::AlignCenter, true, {}},
        Col{kStock, QStringLiteral("Stok Adedi"), F::Text, Qt::AlignCenter, true, stockText},
        Col{QStringLiteral("BirimAlisFiyati"), QStringLiteral("Alış Fiyatı"), F::Currency, right, false, {}},
        Col{QStringLiteral("BirimSatisFiyati"), QStringLiteral("Satış Fiyatı"), F::Currency, right, false, {}},
        Col{QStringLiteral("BarkodFiyat2"), QStringLiteral("Birim 2. Fiyat"), F::Currency, Qt::AlignCenter, true, {}},
        Col{QStringLiteral("SonKullanmaTarihi"), QStringLiteral("Son.Kul.T."), F::Text, left, false, dateText},
    });
    // Currency cells get this prefix.
    m_model->setCurrencySymbol(QStringLiteral("TL "));
    // shares of the grid's width at the screen's width
    const double shares[] = {4.96, 25.69, 9.62, 9.32, 4.06, 3.76, 7.14, 8.03, 8.53, 7.83, 7.83};
    const QScreen *screen = QApplication::primaryScreen();
    // The grid takes 82 percent of the available screen width, or 1100 with no screen. On a screen
    // 1920 wide that is 1574, and the name's share of 25.69 percent gives it 404.
    const int gridWidth = screen ? screen->availableGeometry().width() * 82 / 100 : 1100;
    QList<int> widths;
    for (double share : shares)
        widths << qRound(gridWidth * share / 100);
    setUpListGrid(DBGrid1, m_model, widths);
    moveRowWithWheel(DBGrid1);
    if (screen) {
        QFont cells = DBGrid1->font();
        // The point size is 0.9 percent of the full screen width, but at least 8; 1920 gives
        // 17.28, rounded to 17.
        cells.setPointSize(qMax(8, qRound(screen->geometry().width() * 9 / 1000.0)));
        DBGrid1->setFont(cells);
        // Rows are the font's height plus 8, but at least 26.
        DBGrid1->verticalHeader()->setDefaultSectionSize(qMax(26, QFontMetrics(cells).height() + 8));
        QFont titles = cells;
        titles.setBold(true);
        DBGrid1->horizontalHeader()->setFont(titles);
    }
    // every title, a 13-digit barcode and a five-figure stock stay whole on any screen; the name gives
    // the room down to its own share, after which the grid scrolls sideways
    const QFontMetrics metrics(DBGrid1->font());
    const QFontMetrics titleMetrics(DBGrid1->horizontalHeader()->font());
    const auto whole = [](const QFontMetrics &m, const QString &text) {
        return m.horizontalAdvance(text) + m.averageCharWidth() + 12; // the title's padding and frame
    };
    for (int column = 0; column < m_model->columnCount(); ++column) {
        // Column 1, the name, is the one that gives width to the others, so it is never widened
        // here.
        if (column == 1)
            continue;
        int needed = whole(titleMetrics, m_model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
        // Column 2 is the barcode and column 6 the stock; each must also fit a sample value in the
        // cell font.
        if (column == 2)
            needed = qMax(needed, whole(metrics, QStringLiteral("8690000000000")));
        if (column == 6)
            needed = qMax(needed, whole(metrics, QStringLiteral("10.000,00")));
        const int now = DBGrid1->columnWidth(column);
        if (now < needed) {
            // The name column gives up the shortfall, but never drops below its share, widths[1].
            // Width it cannot give makes the grid wider than the view.
            DBGrid1->setColumnWidth(1, qMax(widths[1], DBGrid1->columnWidth(1) - (needed - now)));
            DBGrid1->setColumnWidth(column, needed);
        }
    }
    // Column 5 is the VAT column, edited with the rate pick list.
    DBGrid1->setItemDelegateForColumn(5, new VatDelegate(DBGrid1));
    // AnyKeyPressed starts editing an editable cell as soon as the user types on it.
    DBGrid1->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                             | QAbstractItemView::AnyKeyPressed);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(at)); });
    connect(m_model, &db::GridModel::editRejected, this,
            [this](const QString &message) { dialogs::error(message, {}, this); });
    // every writer of stock keeps both stock fields alike
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &index) {
        // Changes made while the data set is not editing a row are ignored.
        if (m_list->state() != db::DataSet::State::Edit)
            return;
        // Editing the stock column copies the new value into the second stock field.
        if (m_model->columns().value(index.column()).field == kStock)
            m_list->setValue(kStock2, m_list->value(kStock));
        // On any edit, an empty UreticiNo is set to 0.
        if (m_list->text(QStringLiteral("UreticiNo")).isEmpty())
            m_list->setValue(QStringLiteral("UreticiNo"), 0);
    });
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid())
                    m_list->setRecNo(current.row() + 1);
                currentRowChanged();
            });
    moveToFirstRow(DBGrid1);
}

void TformUrunBilgileriD::fillGroups()
{
    db::DataSet &groups = m_main.shop().tableKategoriler;
    // This clears the filter of the shared group table, not a copy, so that every group is listed.
    groups.clearFilter();
    // each item keeps its group's number (the group statement is opened by it)
    QList<QPair<QString, int>> names;
    // first() tells whether there is a row, and the loop stops at the end of the table.
    for (bool more = groups.first(); more && !groups.eof(); more = groups.next())
        names.append({groups.text(QStringLiteral("KategoriAdi")), groups.currentKey()});
    // Names are compared with Turkish collation. The sort is stable, so equal names keep the
    // table's order.
    std::stable_sort(names.begin(), names.end(),
                     [](const auto &a, const auto &b) { return trtext::compare(a.first, b.first) < 0; });
    ComboKategoriler->clear();
    // The leading empty item stands for no group. eventFilter and temizleClick select it with
    // index 0.
    ComboKategoriler->addItem(QString());
    for (const auto &[name, kategoriNo] : names)
        ComboKategoriler->addItem(name, kategoriNo);
}

void TformUrunBilgileriD::currentRowChanged()
{
    // Nothing is done while the groups are being filled, on an empty list, or while a row is being
    // edited or inserted.
    if (!m_editorDolu || m_list->isEmpty() || m_list->state() != db::DataSet::State::Browse)
        return;
    // A box that has focus keeps the text the user is typing.
    if (!seriNumarasi->hasFocus())
        seriNumarasi->setText(m_list->text(kSeriNumarasi));
    if (!urunAdi->hasFocus())
        urunAdi->setText(m_list->text(kUrunAdi));
}

void TformUrunBilgileriD::relist(const std::function<void()> &narrow)
{
    // A pending grid edit is saved before the rows change under it.
    m_model->commitPendingRow();
    // the order changes once, at the first search, and unannounced: the
    // change that follows reads the rows once, in name order, where the name
    // index serves the search
    const QList<db::Order> &order = m_list->order();
    // The order changes only when it is not exactly "UrunAdi ascending". The first search leaves
    // the newest-first order, and later searches keep name order.
    if (order.size() != 1 || order.first().column != kUrunAdi || !order.first().ascending) {
        const QSignalBlocker unannounced(m_list.get());
        m_list->setOrder(kUrunAdi);
    }
    narrow();
    moveToFirstRow(DBGrid1);
}

void TformUrunBilgileriD::listByName(const QString &text)
{
    relist([this, &text] {
        // listByName(QString()) passes a null string, which is turned into an empty one. A
        // "contains empty" search then lists every product.
        m_list->setSearch(db::Search{kUrunAdi, db::Match::Contains, text.isNull() ? QStringLiteral("") : text});
    });
}

void TformUrunBilgileriD::urunAdiChange() { listByName(urunAdi->text()); }

void TformUrunBilgileriD::ComboKategorilerChange()
{
    const QString group = ComboKategoriler->currentText();
    relist([this, &group] {
        // The group's name must match whole; the empty first item searches with empty text.
        m_list->setSearch(db::Search{QStringLiteral("GrupAdi"), db::Match::Whole, group});
    });
}

void TformUrunBilgileriD::seriNumarasiSearch()
{
    const QString barcode = seriNumarasi->text();
    if (barcode.isEmpty())
        return;
    // The filter keeps only the exact barcode. If nothing matches, a message is shown, the filter
    // is removed and the first row is selected.
    relist([this, &barcode] { m_list->setFilter(db::eq(kSeriNumarasi, barcode)); });
    if (m_list->isEmpty()) {
        dialogs::information(QStringLiteral("Belirtilen Seri Numarasına Sahip Bir Ürün Bulunamadı."), {}, this);
        m_list->clearFilter();
        moveToFirstRow(DBGrid1);
    }
}

bool TformUrunBilgileriD::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::ControlModifier) {
            // Ctrl+Del is consumed here, so the grid never receives it.
            gridDelete();
            return true;
        }
    }
    // the box shows the selected product's name: the first letters typed
    // replace it (after a click too, which would move the cursor first)
    if (watched == urunAdi && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, urunAdi, &QLineEdit::selectAll);
    if (watched == seriNumarasi) {
        // Entering the barcode box clears the name and the group, lists every product and turns
        // the box green, ready for a scan.
        if (event->type() == QEvent::FocusIn) {
            seriNumarasi->clear();
            ComboKategoriler->setCurrentIndex(0);
            urunAdi->clear();
            listByName(QString());
            seriNumarasi->setStyleSheet(QStringLiteral("QLineEdit { color: yellow; background: rgb(0, 128, 0); }"));
        } else if (event->type() == QEvent::FocusOut) {
            // Leaving the box shows the current product's barcode again and turns it red.
            if (!m_list->isEmpty())
                seriNumarasi->setText(m_list->text(kSeriNumarasi));
            seriNumarasi->setStyleSheet(QStringLiteral("QLineEdit { color: yellow; background: rgb(255, 0, 0); }"));
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TformUrunBilgileriD::temizleClick()
{
    // Index 0 is the empty item. setCurrentIndex does not emit activated, so the change handler is
    // called directly.
    ComboKategoriler->setCurrentIndex(0);
    ComboKategorilerChange();
    urunAdi->clear();
    // The barcode box's focus-in handler does the listing. If the box cannot take focus, the
    // listing is done here instead.
    seriNumarasi->setFocus();
    if (!seriNumarasi->hasFocus()) // a window without the keyboard: list all the same
        listByName(QString());
}

void TformUrunBilgileriD::D1Click()
{
    m_model->commitPendingRow();
    if (m_list->isEmpty())
        return;
    // The pending edit is saved first, so the barcode handed to the add tab is the stored one.
    PageControl1->setCurrentWidget(TabSheet2);
    TabSheet2->receivePickedBarcode(m_list->text(kSeriNumarasi));
}

void TformUrunBilgileriD::N1Click()
{
    m_model->commitPendingRow();
    if (!m_list->isEmpty()) {
        // Deletion from the menu is refused while stockForbidsDeletion holds. The Ctrl+Del path in
        // gridDelete skips this test.
        if (stockForbidsDeletion(*m_list)) {
            dialogs::information(
                QStringLiteral("Bu Ürünün Stoğu mevcut olduğundan Kayıtlardan Silmenize İzin Verilmedi."), {}, this);
            return;
        }
        if (dialogs::askYesNo(QStringLiteral("Seçili Kaydı Silmek İstediğinizden Emin misiniz ?"),
                              QStringLiteral("Ürün Bilgileri Değişikliği"), this))
            removeCurrent();
    }
    // Focus goes back to the name box whatever the outcome.
    urunAdi->setFocus();
}

void TformUrunBilgileriD::gridDelete()
{
    // the grid's own delete: its plain question, and no stock test
    m_model->commitPendingRow();
    if (m_list->isEmpty())
        return;
    if (dialogs::askOkCancel(QStringLiteral("Kayıt silinsin mi?"), {}, this))
        removeCurrent();
    DBGrid1->setFocus();
}

void TformUrunBilgileriD::removeCurrent()
{
    m_list->remove();
    // After each removal, the quick button captions are read again from the connection.
    refreshQuickButtonCaptions(m_list->connection());
    moveToFirstRow(DBGrid1);
}

void TformUrunBilgileriD::label(const QString &designFile, Output how)
{
    m_model->commitPendingRow();
    if (m_list->isEmpty())
        return;
    // The product's key is read before the label is built. The label is then prepared from the
    // shared tableUrunler by that key, not from m_list.
    const int urunNo = m_list->currentKey();
    dialogs::guarded([&] {
        // An empty design name uses the label from the settings. A named file is taken from the
        // current directory and printed on the printer named in the settings.
        BarcodeLabel label = designFile.isEmpty() ? BarcodeLabel::fromSettings(this)
                                                  : BarcodeLabel(QDir::current().absoluteFilePath(designFile),
                                                                 BarcodeLabel::fromSettings().report().printerName(),
                                                                 this);
        label.prepareByUrunNo(m_main.shop().tableUrunler, urunNo);
        send(label.report(), how);
    });
}

void TformUrunBilgileriD::B1Click() { label(QString(), Output::Preview); }

void TformUrunBilgileriD::BitBtn2Click() { label(ComboBarkod->currentText().trimmed(), Output::Preview); }

void TformUrunBilgileriD::printLabelNow() { label(QString(), Output::Print); }

bool TformUrunBilgileriD::send(const report::Report &report, Output how)
{
    // Preview returns its own result, while printing always returns true.
    if (how == Output::Preview)
        return frame::reportOutput().preview(report, this);
    frame::reportOutput().print(report);
    return true;
}

void TformUrunBilgileriD::BitBtn5Click()
{
    dialogs::guarded([this] {
        report::Report list;
        // BitBtn6Click and BitBtn7Click also reach this code after setting a filter on the shared
        // tableUrunler.
        prepareProductList(m_main.shop(), list);
        send(list, Output::Preview);
    });
}

void TformUrunBilgileriD::showSelection(const char *emptyMessage)
{
    // The test runs on the shared table after the caller has filtered it. An empty result shows
    // the caller's message, and no report is made.
    if (m_main.shop().tableUrunler.isEmpty()) {
        dialogs::information(QString::fromUtf8(emptyMessage), {}, this);
        return;
    }
    BitBtn5Click();
}

void TformUrunBilgileriD::BitBtn6Click()
{
    m_main.shop().tableUrunler.setFilter(lowStockFilter());
    showSelection("Tükenmiş-Tükenmekte Olan Ürünler Bulunmamaktadır.");
}

void TformUrunBilgileriD::BitBtn7Click()
{
    // Today's date is the reference for the expiry filter.
    m_main.shop().tableUrunler.setFilter(nearExpiryFilter(QDate::currentDate()));
    showSelection("Son Kullanma Tarihi Yaklaşan-Geçen Ürünler Bulunmamaktadır.");
}

void TformUrunBilgileriD::BitBtnExcelClick()
{
    m_model->commitPendingRow();
    if (m_list->isEmpty()) {
        dialogs::information(QStringLiteral("Lütfen Önce Ürün Ekleyiniz."), {}, this);
        return;
    }
    platform::SheetExport sheet(QStringLiteral("Ürünler"));
    // The editor's own list is exported, not the shared table.
    exportProducts(*m_list, sheet);
    sheet.finish(this);
}

void TformUrunBilgileriD::BitBtn8Click()
{
    // Without a shell nothing happens; the button is disabled in that case as well.
    if (frame::ShellWindows *shell = frame::shellWindows())
        shell->openSettingsOnImport(m_main);
}

void TformUrunBilgileriD::openProductRecord()
{
    // An already open record window is brought forward instead of opening a second one.
    if (TFormUrunKayit *open = TFormUrunKayit::current()) {
        m_main.next();
        open->raise();
        open->activateWindow();
        return;
    }
    TFormUrunKayit::openFromEditor(m_main, this);
}

void TformUrunBilgileriD::kapatClick() { close(); }

void TformUrunBilgileriD::closeEvent(QCloseEvent *event)
{
    // m_closed makes the cleanup run on the first close event only; later close events are just
    // accepted.
    if (!m_closed) {
        m_closed = true;
        // an edit still open in the grid is saved
        m_model->commitPendingRow();
        m_duties->release();
        // The shared product table is read again, so other windows see the edits made here.
        m_main.shop().tableUrunler.refresh();
    }
    event->accept();
}

} // namespace products
