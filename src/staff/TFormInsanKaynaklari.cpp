/*
 * Human resources window with three tab areas: staff, wage payments and documents. Each area has
 * an entry page and a list page built by member functions. The constructor opens three
 * name-ordered data sets over the shop connection before the pages and their grids are built.
 * After the pages exist, it fills the member pickers from the register. The list grids and two
 * search boxes share one event filter that handles the down arrow and the right-click "Delete"
 * menu. A `WorkingWindow` disables the main window while this one is open and is released on
 * close.
 */
#include "TFormInsanKaynaklari.h"

#include "StaffDocuments.h"
#include "StaffRegister.h"

#include "core/Clock.h"
#include "db/GridModel.h"
#include "db/ShopData.h"
#include "frame/MainWindowServices.h"
#include "frame/StripedGrid.h"
#include "frame/WindowKit.h"
#include "frame/WorkingWindow.h"
#include "platform/ClickLabel.h"
#include "platform/CloseFromInside.h"
#include "platform/ScreenScale.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace staff {

using frame::kit::gridColumn;

namespace {

using frame::kit::sizedButton;

// `QPointer` becomes null once the window is deleted, which `WA_DeleteOnClose` does on close, so
// `openWindow` then returns null.
QPointer<TFormInsanKaynaklari> g_open;

// Applied with `setFixedSize` at the end of the constructor, after the layout is built.
constexpr QSize kWindowSize(980, 640);

QLineEdit *lineEdit(const char *name)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    // Every line edit made here caps input at 255 characters unless a page raises the limit
    // afterward.
    edit->setMaxLength(255);
    return edit;
}

QComboBox *comboBox(const char *name, const QStringList &items = {})
{
    auto *box = new QComboBox;
    box->setObjectName(QLatin1String(name));
    box->setEditable(true);
    // Editable, but typed text is never added as an item. Index -1 starts the box blank even when
    // items were given.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setCurrentIndex(-1);
    // `lineEdit()` exists only because the box was made editable above, so this line must follow
    // `setEditable`.
    box->lineEdit()->setMaxLength(255);
    return box;
}

QDateEdit *datePicker(const char *name, const QDate &date)
{
    auto *picker = new QDateEdit(date);
    picker->setObjectName(QLatin1String(name));
    picker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    picker->setCalendarPopup(true);
    return picker;
}

QPlainTextEdit *memo(const char *name)
{
    auto *box = new QPlainTextEdit;
    box->setObjectName(QLatin1String(name));
    // Tab moves to the next control instead of inserting a tab character.
    box->setTabChangesFocus(true);
    box->setFixedHeight(70);
    return box;
}

// "caption" and its control on one row of a two-column entry form
void addRow(QGridLayout *grid, int row, int column, const QString &caption, QWidget *control)
{
    // The label goes in grid column `column * 2` and the control in the column after it. Form
    // column 1 therefore uses grid columns 2 and 3, which is why the staff form stretches columns
    // 1 and 3.
    auto *label = new QLabel(caption);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    grid->addWidget(label, row, column * 2);
    grid->addWidget(control, row, column * 2 + 1);
}

QHBoxLayout *buttonRow(std::initializer_list<QWidget *> widgets)
{
    auto *row = new QHBoxLayout;
    // The leading stretch pushes the buttons to the right edge.
    row->addStretch(1);
    for (QWidget *w : widgets)
        row->addWidget(w);
    return row;
}

} // namespace

// The three data sets share the shop's connection and are opened below, before any page is built.
TFormInsanKaynaklari::TFormInsanKaynaklari(frame::MainWindowServices &main)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      qPersonel(main.shop().connection(), QStringLiteral("Personel")),
      qOdemeler(main.shop().connection(), QStringLiteral("PersonelOdemeler")),
      qDosyalar(main.shop().connection(), QStringLiteral("PersonelDosyalari")),
      m_main(main)
{
    setObjectName(QStringLiteral("FormInsanKaynaklari"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("İNSAN KAYNAKLARI"));
    // Each set is parented to the window, named, ordered by its name column and opened. The grids
    // created later in the page builders read these open sets.
    for (auto [dataSet, name, order] : {std::tuple{&qPersonel, "qPersonel", "AdiSoyadi"},
                                        std::tuple{&qOdemeler, "qOdemeler", "PersonelAdi"},
                                        std::tuple{&qDosyalar, "qDosyalar", "CalisanAdi"}}) {
        dataSet->setParent(this);
        dataSet->setObjectName(QLatin1String(name));
        dataSet->setOrder(QLatin1String(order));
        dataSet->open();
    }

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // For each area the table holds the inner tab widget's slot, the captions and the two page
    // builders called through member-function pointers.
    const struct {
        QTabWidget **inner;
        const char *name, *caption, *entryCaption, *listCaption;
        QWidget *(TFormInsanKaynaklari::*entry)();
        QWidget *(TFormInsanKaynaklari::*list)();
    } areas[] = {
        {&PageControl2, "PageControl2", "PERSONEL EKLE && LİSTELE", "ÇALIŞAN EKLE", "ÇALIŞAN LİSTELE",
         &TFormInsanKaynaklari::staffEntryPage, &TFormInsanKaynaklari::staffListPage},
        {&PageControl3, "PageControl3", "PERSONEL ÖDEMELERİ", "MAAŞ ÖDEME EKLE", "ÖDEME LİSTESİ",
         &TFormInsanKaynaklari::paymentEntryPage, &TFormInsanKaynaklari::paymentListPage},
        {&PageControl4, "PageControl4", "PERSONEL BELGELERİ", "BELGE EKLE", "BELGE LİSTELE",
         &TFormInsanKaynaklari::documentEntryPage, &TFormInsanKaynaklari::documentListPage},
    };
    for (const auto &area : areas) {
        auto *inner = new QTabWidget;
        inner->setObjectName(QLatin1String(area.name));
        inner->setTabPosition(QTabWidget::West);
        // The entry page is built before the list page. The entry builders create `ComboBox3`,
        // `ComboBox4` and `ComboBox5`, which `fillStaffBoxes` fills further down.
        inner->addTab((this->*area.entry)(), QString::fromUtf8(area.entryCaption));
        inner->addTab((this->*area.list)(), QString::fromUtf8(area.listCaption));
        *area.inner = inner;
        PageControl1->addTab(inner, QString::fromUtf8(area.caption));
    }
    // no window manager may draw a title bar: KAPAT beside the tabs, and Esc
    kapat = new QPushButton(QStringLiteral("KAPAT"), PageControl1);
    kapat->setObjectName(QStringLiteral("kapat"));
    connect(kapat, &QPushButton::clicked, this, &QWidget::close);
    PageControl1->setCornerWidget(kapat, Qt::TopRightCorner);
    closefrominside::onEscape(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(PageControl1);

    // Must run after the loop above, since the combo boxes it fills are created by the entry
    // pages.
    fillStaffBoxes();
    // The window opens on the payments area, showing its entry tab.
    PageControl1->setCurrentWidget(PageControl3);
    PageControl3->setCurrentIndex(0);

    // The window does not claim the flag, but it does disable the main window until `release` is
    // called in `closeEvent`.
    frame::WorkingWindow::Options duties;
    duties.claimsFlag = false;
    duties.disablesMainWindow = true;
    m_duties = new frame::WorkingWindow(this, main, duties);
    // When the main widget is destroyed, this window is deleted later with it. A null main widget
    // skips the link.
    if (QWidget *frame = main.mainWidget())
        connect(frame, &QObject::destroyed, this, &QObject::deleteLater);
    setFixedSize(kWindowSize);
    screenscale::inFrontOf(this, main.mainWidget());
}

TFormInsanKaynaklari::~TFormInsanKaynaklari() = default;

// Each call builds a new window and makes it the one `openWindow` returns.
TFormInsanKaynaklari *TFormInsanKaynaklari::open(frame::MainWindowServices &main)
{
    g_open = new TFormInsanKaynaklari(main);
    g_open->show();
    return g_open;
}

TFormInsanKaynaklari *TFormInsanKaynaklari::openWindow() { return g_open; }

// Every date picker's default comes from this system-clock date.
QDate TFormInsanKaynaklari::today() { return core::systemClock().now().date(); }

// -- pages --------------------------------------------------------------------

QWidget *TFormInsanKaynaklari::staffEntryPage()
{
    Edit1 = lineEdit("Edit1");
    Edit2 = lineEdit("Edit2");
    Edit3 = lineEdit("Edit3");
    Edit4 = lineEdit("Edit4");
    Edit5 = lineEdit("Edit5");
    Edit6 = lineEdit("Edit6");
    Edit7 = lineEdit("Edit7");
    Edit8 = lineEdit("Edit8");
    ComboBox1 = comboBox("ComboBox1", {QStringLiteral("ERKEK"), QStringLiteral("KADIN")});
    ComboBox2 = comboBox("ComboBox2", {QStringLiteral("Saatlik"), QStringLiteral("Günlük"), QStringLiteral("Haftalık"),
                                       QStringLiteral("Aylık")});
    // The birth date starts 10000 days before today, about 27 years back.
    DateTimePicker5 = datePicker("DateTimePicker5", today().addDays(-10000));
    DateTimePicker6 = datePicker("DateTimePicker6", today());
    Memo1 = memo("Memo1");
    Memo2 = memo("Memo2");
    BitBtn1 = sizedButton(nullptr, "BitBtn1", QStringLiteral("KAYDET"), 34, 110);
    BitBtn7 = sizedButton(nullptr, "BitBtn7", QStringLiteral("YENILE"), 34, 110);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormInsanKaynaklari::BitBtn1Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TFormInsanKaynaklari::BitBtn7Click);

    auto *page = new QWidget;
    auto *form = new QGridLayout;
    form->setColumnStretch(1, 1);
    form->setColumnStretch(3, 1);
    const std::pair<const char *, QWidget *> left[] = {
        {"ADI SOYADI :", Edit1}, {"TELEFON 1:", Edit2},        {"TELEFON 2 :", Edit3}, {"E-MAİL :", Edit4},
        {"CİNSİYET :", ComboBox1}, {"DOĞUM TARİHİ :", DateTimePicker5}, {"ADRES :", Memo1}};
    const std::pair<const char *, QWidget *> right[] = {
        {"T.C KİMLİK NO :", Edit6},  {"SGK NO :", Edit5},          {"VERGİ NO :", Edit7},
        {"ÇALIŞMA SAATLERİ :", Edit8}, {"ÖDEME ARALIĞI :", ComboBox2}, {"BAŞLAMA TARİHİ :", DateTimePicker6},
        {"ADRES 2 :", Memo2}};
    // The loop assumes both `left` and `right` have exactly seven entries.
    for (int r = 0; r < 7; ++r) {
        addRow(form, r, 0, QString::fromUtf8(left[r].first), left[r].second);
        addRow(form, r, 1, QString::fromUtf8(right[r].first), right[r].second);
    }
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addLayout(buttonRow({BitBtn7, BitBtn1}));
    layout->addStretch(1);
    return page;
}

QWidget *TFormInsanKaynaklari::paymentEntryPage()
{
    ComboBox3 = comboBox("ComboBox3");
    ComboBox4 = comboBox("ComboBox4");
    DateTimePicker7 = datePicker("DateTimePicker7", today());
    Edit41 = lineEdit("Edit41");
    Edit9 = lineEdit("Edit9");
    Edit10 = lineEdit("Edit10");
    Edit11 = lineEdit("Edit11");
    Memo3 = memo("Memo3");
    BitBtn8 = sizedButton(nullptr, "BitBtn8", QStringLiteral("KAYDET"), 34, 110);
    BitBtn4 = sizedButton(nullptr, "BitBtn4", QStringLiteral("YENILE"), 34, 110);
    connect(BitBtn8, &QPushButton::clicked, this, &TFormInsanKaynaklari::BitBtn8Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TFormInsanKaynaklari::BitBtn4Click);
    // `currentTextChanged` fires for both picking and typing, so the handler runs on each
    // keystroke in the member box.
    connect(ComboBox3, &QComboBox::currentTextChanged, this, &TFormInsanKaynaklari::ComboBox3Change);
    connect(Edit9, &QLineEdit::textChanged, this, &TFormInsanKaynaklari::Edit9Change);
    connect(Edit10, &QLineEdit::textChanged, this, &TFormInsanKaynaklari::Edit10Change);

    auto *page = new QWidget;
    auto *form = new QGridLayout;
    form->setColumnStretch(1, 1);
    const std::pair<const char *, QWidget *> rows[] = {
        {"Personel Adı Soyadı :", ComboBox3}, {"Ödeme Tipi :", ComboBox4}, {"Ödeme Tarihi :", DateTimePicker7},
        {"Ödeme Hesabı No'su :", Edit41},     {"Toplam Ödenen :", Edit9},  {"Kesinti :", Edit10},
        {"Net Ödenen :", Edit11},             {"Not :", Memo3}};
    int r = 0;
    for (const auto &[caption, control] : rows)
        addRow(form, r++, 0, QString::fromUtf8(caption), control);
    auto *layout = new QHBoxLayout(page);
    auto *column = new QVBoxLayout;
    column->addLayout(form);
    column->addLayout(buttonRow({BitBtn4, BitBtn8}));
    column->addStretch(1);
    layout->addStretch(1);
    layout->addLayout(column, 3);
    layout->addStretch(1);
    return page;
}

QWidget *TFormInsanKaynaklari::documentEntryPage()
{
    ComboBox5 = comboBox("ComboBox5");
    Edit12 = lineEdit("Edit12");
    Edit14 = lineEdit("Edit14");
    Edit14->setEnabled(false);
    // Raised from the 255 set by `lineEdit`, so long text fits. The field is disabled, so it only
    // displays text.
    Edit14->setMaxLength(32767);
    DateTimePicker8 = datePicker("DateTimePicker8", today());
    Memo4 = memo("Memo4");
    sLabelFX3 = new ClickLabel(QStringLiteral("BELGE SEÇ"));
    sLabelFX3->setObjectName(QStringLiteral("sLabelFX3"));
    sLabelFX3->setCursor(Qt::PointingHandCursor);
    QFont big = sLabelFX3->font();
    big.setBold(true);
    big.setUnderline(true);
    big.setPointSize(big.pointSize() + 3);
    sLabelFX3->setFont(big);
    BitBtn11 = sizedButton(nullptr, "BitBtn11", QStringLiteral("KAYDET"), 34, 110);
    BitBtn12 = sizedButton(nullptr, "BitBtn12", QStringLiteral("YENILE"), 34, 110);
    connect(sLabelFX3, &ClickLabel::clicked, this, &TFormInsanKaynaklari::sLabelFX3Click);
    connect(BitBtn11, &QPushButton::clicked, this, &TFormInsanKaynaklari::BitBtn11Click);
    connect(BitBtn12, &QPushButton::clicked, this, &TFormInsanKaynaklari::BitBtn12Click);

    auto *page = new QWidget;
    auto *form = new QGridLayout;
    form->setColumnStretch(1, 1);
    const std::pair<const char *, QWidget *> rows[] = {{"Personel Adı :", ComboBox5},
                                                       {"Belge Adı :", Edit12},
                                                       {"Belge Tarihi :", DateTimePicker8},
                                                       {"Belge\r\nNotu", Memo4}};
    int r = 0;
    for (const auto &[caption, control] : rows)
        addRow(form, r++, 0, QString::fromUtf8(caption).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), control);
    // The picker label and `Edit14` sit in the control column, on the two rows after the last form
    // row.
    form->addWidget(sLabelFX3, r, 1, Qt::AlignLeft);
    form->addWidget(Edit14, r + 1, 1);
    auto *layout = new QHBoxLayout(page);
    auto *column = new QVBoxLayout;
    column->addLayout(form);
    column->addLayout(buttonRow({BitBtn12, BitBtn11}));
    column->addStretch(1);
    layout->addStretch(1);
    layout->addLayout(column, 3);
    layout->addStretch(1);
    return page;
}

// Builds a striped grid over the data set with one column per (title, field) pair.
QTableView *TFormInsanKaynaklari::listGrid(db::DataSet &dataSet, const char *name,
                                           const QList<std::pair<const char *, const char *>> &columns)
{
    auto *grid = new QTableView;
    grid->setObjectName(QLatin1String(name));
    auto *model = new frame::kit::StripedGridModel(dataSet, int(columns.size()), grid);
    QList<db::GridModel::GridColumn> shown;
    for (const auto &[title, field] : columns) {
        // The schema decides the format. `Money` columns get currency format and right alignment,
        // every other column is left-aligned text.
        const bool money = dataSet.schema().column(QLatin1String(field)).type == db::ColumnType::Money;
        shown << gridColumn(QLatin1String(field), QString::fromUtf8(title),
                            money ? db::GridModel::Format::Currency : db::GridModel::Format::Text,
                            money ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
    model->setColumns(shown);
    frame::kit::setUpStripedGrid(grid, model);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid->horizontalHeader()->setDefaultSectionSize(120);
    // The viewport is filtered, not the view, because mouse releases are delivered to the
    // viewport; `eventFilter` uses them for the right-click menu.
    grid->viewport()->installEventFilter(this);
    return grid;
}

QMenu *TFormInsanKaynaklari::deleteMenu(QTableView *grid, const char *menuName, const char *itemName,
                                        void (TFormInsanKaynaklari::*handler)())
{
    auto *menu = new QMenu(grid);
    menu->setObjectName(QLatin1String(menuName));
    // The menu is parented to its grid, and its single "Delete" item calls the handler passed in.
    QAction *item = menu->addAction(QStringLiteral("Delete"));
    item->setObjectName(QLatin1String(itemName));
    connect(item, &QAction::triggered, this, handler);
    return menu;
}

// a list page: the search boxes, the two date pickers and the buttons over the grid
static QWidget *listPage(const QList<std::pair<QString, QWidget *>> &searches, QDateEdit *from, QDateEdit *to,
                         const QList<QPushButton *> &buttons, QTableView *grid, QLabel *hint = nullptr)
{
    auto *page = new QWidget;
    auto *bar = new QHBoxLayout;
    for (const auto &[caption, box] : searches) {
        auto *label = new QLabel(caption);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        bar->addWidget(label);
        bar->addWidget(box, 1);
    }
    bar->addSpacing(8);
    bar->addWidget(from);
    bar->addWidget(to);
    for (QPushButton *b : buttons) {
        b->setMinimumWidth(90);
        bar->addWidget(b);
    }
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(bar);
    layout->addWidget(grid, 1);
    // Only the document list passes a hint label.
    if (hint)
        layout->addWidget(hint);
    return page;
}

QWidget *TFormInsanKaynaklari::staffListPage()
{
    Edit21 = lineEdit("Edit21");
    DateTimePicker1 = datePicker("DateTimePicker1", today());
    DateTimePicker2 = datePicker("DateTimePicker2", today());
    BitBtn2 = sizedButton(nullptr, "BitBtn2", QStringLiteral("Filtrele"), 34, 110);
    BitBtn10 = sizedButton(nullptr, "BitBtn10", QStringLiteral("Yenile"), 34, 110);
    BitBtn3 = sizedButton(nullptr, "BitBtn3", QStringLiteral("Raporla"), 34, 110);
    DBGrid1 = listGrid(qPersonel, "DBGrid1",
                       {{"Başlangıç", "BaslamaTarihi"}, {"Adı Soyadı", "AdiSoyadi"}, {"Çalışma Saatleri", "CalismaSaatleri"},
                        {"Ödeme Aralığı", "OdemeAraligi"}, {"Telefon 1", "tel1"}, {"Adres", "adres"},
                        {"Vergi No", "VergiNo"}, {"SGK No", "SGKno"}, {"T.C No", "TcNo"}, {"Kayıt Eden", "Kayiteden"},
                        {"Cinsiyet", "cinsiyet"}, {"Doğum Tarihi", "DogumTarihi"}, {"E-Mail", "mail"},
                        {"Telefon 2", "tel2"}, {"Adres 2", "adres2"}});
    PopupMenu1 = deleteMenu(DBGrid1, "PopupMenu1", "d1", &TFormInsanKaynaklari::d1Click);
    // `textEdited` fires only on user edits, not when the text is set from code.
    connect(Edit21, &QLineEdit::textEdited, this, &TFormInsanKaynaklari::Edit21Change);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormInsanKaynaklari::BitBtn2Click);
    connect(BitBtn10, &QPushButton::clicked, this, &TFormInsanKaynaklari::BitBtn10Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TFormInsanKaynaklari::BitBtn3Click);
    // Lets `eventFilter` move the down arrow from this box into the staff grid.
    Edit21->installEventFilter(this);
    return listPage({{QStringLiteral("Personel Adı Soyadı :"), Edit21}}, DateTimePicker1, DateTimePicker2,
                    {BitBtn2, BitBtn10, BitBtn3}, DBGrid1);
}

QWidget *TFormInsanKaynaklari::paymentListPage()
{
    Edit42 = lineEdit("Edit42");
    DateTimePicker3 = datePicker("DateTimePicker3", today());
    DateTimePicker4 = datePicker("DateTimePicker4", today());
    BitBtn5 = sizedButton(nullptr, "BitBtn5", QStringLiteral("Filtrele"), 34, 110);
    BitBtn9 = sizedButton(nullptr, "BitBtn9", QStringLiteral("Yenile"), 34, 110);
    BitBtn6 = sizedButton(nullptr, "BitBtn6", QStringLiteral("Raporla"), 34, 110);
    DBGrid2 = listGrid(qOdemeler, "DBGrid2",
                       {{"Personel", "PersonelAdi"}, {"Ödeme Tipi", "OdemeTuru"}, {"Ödeme Tarihi", "OdenenTarih"},
                        {"Hesap No", "HesapNo"}, {"Toplam Ödenen", "ToplamTutar"}, {"Kesinti", "Vergi"},
                        {"Net Ödenen", "NetOdenen"}, {"Not", "Not"}});
    PopupMenu2 = deleteMenu(DBGrid2, "PopupMenu2", "MenuItem2", &TFormInsanKaynaklari::MenuItem2Click);
    connect(Edit42, &QLineEdit::textEdited, this, &TFormInsanKaynaklari::Edit42Change);
    connect(BitBtn5, &QPushButton::clicked, this, &TFormInsanKaynaklari::BitBtn5Click);
    connect(BitBtn9, &QPushButton::clicked, this, &TFormInsanKaynaklari::BitBtn9Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TFormInsanKaynaklari::BitBtn6Click);
    Edit42->installEventFilter(this);
    return listPage({{QStringLiteral("Personel Adı Soyadı :"), Edit42}}, DateTimePicker3, DateTimePicker4,
                    {BitBtn5, BitBtn9, BitBtn6}, DBGrid2);
}

QWidget *TFormInsanKaynaklari::documentListPage()
{
    Edit13 = lineEdit("Edit13");
    Edit15 = lineEdit("Edit15");
    // Document dates start 30 days back, while the other lists start at today.
    DateTimePicker9 = datePicker("DateTimePicker9", today().addDays(-30));
    DateTimePicker10 = datePicker("DateTimePicker10", today());
    BitBtn15 = sizedButton(nullptr, "BitBtn15", QStringLiteral("Filtrele"), 34, 110);
    BitBtn14 = sizedButton(nullptr, "BitBtn14", QStringLiteral("Yenile"), 34, 110);
    DBGrid3 = listGrid(qDosyalar, "DBGrid3",
                       {{"TARİH", "DosyaTarihi"}, {"PERSONEL ADI", "CalisanAdi"}, {"BELGE ADI", "DosyaAdi"},
                        {"BELGE NOTU", "DosyaAciklamasi"}, {"BELGE KONUMU", "DosyaKonumu"}});
    DBGrid3->horizontalHeader()->setStretchLastSection(true);
    PopupMenu3 = deleteMenu(DBGrid3, "PopupMenu3", "N1", &TFormInsanKaynaklari::N1Click);
    auto *hint = new QLabel(QStringLiteral("NOT : Çift Tıklayarak Belgeyi Açabilirsiniz."));
    QFont bold = hint->font();
    bold.setBold(true);
    hint->setFont(bold);
    connect(Edit13, &QLineEdit::textEdited, this, &TFormInsanKaynaklari::Edit13Change);
    connect(Edit15, &QLineEdit::textEdited, this, &TFormInsanKaynaklari::Edit15Change);
    connect(BitBtn15, &QPushButton::clicked, this, &TFormInsanKaynaklari::BitBtn15Click);
    connect(BitBtn14, &QPushButton::clicked, this, &TFormInsanKaynaklari::BitBtn14Click);
    connect(DBGrid3, &QTableView::doubleClicked, this, &TFormInsanKaynaklari::DBGrid3DblClick);
    return listPage({{QStringLiteral("Personel Adı :"), Edit13}, {QStringLiteral("Belge Adı :"), Edit15}},
                    DateTimePicker9, DateTimePicker10, {BitBtn15, BitBtn14}, DBGrid3, hint);
}

// -- window ---------------------------------------------------------------------

void TFormInsanKaynaklari::fillStaffNames()
{
    // Reloads `ComboBox3` and `ComboBox5` from the register while keeping each box's choice or
    // typed text.
    const QList<StaffName> names = StaffRegister(qPersonel.connection()).names();
    for (QComboBox *box : {ComboBox3, ComboBox5}) {
        // a member chosen stays chosen while in the register; a typed name stays as typed
        const int index = box->currentIndex();
        // A choice counts only while the edit text still equals the item's text. For example,
        // after "Ali" is picked and then edited to "Alim", the index may still point at "Ali", but
        // the box is treated as typed.
        const bool chosen = index >= 0 && box->itemText(index) == box->currentText();
        const int key = chosen ? box->itemData(index).toInt() : 0;
        const QString typed = chosen ? QString() : box->currentText();
        // Blocks signals such as `currentTextChanged` while the box is cleared and refilled, so
        // `ComboBox3Change` does not see the intermediate states.
        const QSignalBlocker quiet(box);
        box->clear();
        for (const StaffName &member : names)
            box->addItem(member.name, member.no);
        // `findData` gives -1 when the chosen member has since been deleted, which leaves the box
        // blank.
        box->setCurrentIndex(chosen ? box->findData(key) : -1);
        if (!chosen)
            box->setEditText(typed);
    }
}

void TFormInsanKaynaklari::fillStaffBoxes()
{
    fillStaffNames();
    // The payment types are appended here, and `setCurrentIndex(-1)` leaves the box blank.
    ComboBox4->addItems({QStringLiteral("BANKA TRANSFER(IBAN)"), QStringLiteral("NAKİT"), QStringLiteral("ÇEK")});
    ComboBox4->setCurrentIndex(-1);
}

QString TFormInsanKaynaklari::chosenStaffNo(const QComboBox *box)
{
    // the member chosen from the list is carried by key; a typed name is looked up
    const int index = box->currentIndex();
    // The same test as in `fillStaffNames`: a still-unedited choice returns its stored key.
    // Otherwise the typed text is looked up, and an unmatched or empty name gives empty text.
    if (index >= 0 && box->itemText(index) == box->currentText())
        return QString::number(box->itemData(index).toInt());
    return StaffRegister(qPersonel.connection()).numberOf(box->currentText());
}

StaffDocuments TFormInsanKaynaklari::documents()
{
    // A fresh object on each call, with the process's current working directory as the shop
    // folder.
    return StaffDocuments(qDosyalar.connection(), QDir::currentPath());
}

void TFormInsanKaynaklari::closeEvent(QCloseEvent *event)
{
    // Hands back what `WorkingWindow` took on opening, which includes re-enabling the main window,
    // before the close goes ahead.
    m_duties->release();
    event->accept();
}

bool TFormInsanKaynaklari::eventFilter(QObject *watched, QEvent *event)
{
    // Edit21KeyDown, Edit42KeyDown: the down arrow goes on to the list
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Down) {
        if (watched == Edit21 || watched == Edit42) {
            QTableView *grid = watched == Edit21 ? DBGrid1 : DBGrid2;
            grid->setFocus(Qt::OtherFocusReason);
            if (!grid->currentIndex().isValid() && grid->model()->rowCount() > 0)
                grid->setCurrentIndex(grid->model()->index(0, 0));
            return true;
        }
    }
    // DBGrid1MouseUp, DBGrid2MouseUp, DBGrid3MouseUp: the right button opens "Delete" at the mouse
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton) {
            for (auto [grid, menu] : {std::pair{DBGrid1, PopupMenu1}, std::pair{DBGrid2, PopupMenu2},
                                      std::pair{DBGrid3, PopupMenu3}}) {
                if (watched == grid->viewport()) {
                    menu->popup(mouse->globalPosition().toPoint());
                    return true;
                }
            }
        }
    }
    // Every other event and watched object gets the default handling.
    return QWidget::eventFilter(watched, event);
}

} // namespace staff
