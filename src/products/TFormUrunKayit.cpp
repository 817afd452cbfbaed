/*
 * Enters and edits one product: barcode, name, VAT, group, unit, stock, prices and expiry.
 * `ProductEntryFields` handles the field logic. When a lookup finds a stored product it calls back
 * into `load`, and `kaydetClick` hands the gathered `ProductEntry` to `ProductSave`. The caption
 * of "KAYDET" doubles as the mode: "GÜNCELLE" means update `UrunNoGizli`, anything else inserts.
 * While the window is open it disables the sales screen and registers as `g_current`, and
 * `closeEvent` undoes both. It can open one sale price calculator that writes into its purchase
 * and sale price boxes.
 */
#include "TFormUrunKayit.h"

#include "BarcodeLabel.h"
#include "ProductEntryFields.h"
#include "ProductRecord.h"
#include "ProductSave.h"
#include "QuickButtonCaptions.h"
#include "SalesScreenLink.h"
#include "TFormSatisFiyatiHesabi.h"
#include "frame/WindowKit.h"

#include "core/Error.h"
#include "db/Connection.h"
#include "db/ShopData.h"
#include "frame/MainWindowServices.h"
#include "frame/OnScreenKeyboard.h"
#include "frame/WorkingWindow.h"
#include "platform/Dialogs.h"
#include "platform/ScreenScale.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QLineEdit>
#include <QPainterPath>
#include <QShortcut>

namespace products {

using namespace frame::kit;

namespace {

// Becomes null by itself once the window is destroyed, so `current()` never returns a freed
// window.
QPointer<TFormUrunKayit> g_current;

// `kaydetClick` compares the button text with `kGuncelle` to choose between update and insert.
const QString kKaydet = QStringLiteral("KAYDET");
const QString kGuncelle = QStringLiteral("GÜNCELLE");

} // namespace

TFormUrunKayit *TFormUrunKayit::current() { return g_current; }

// Every entry point comes through here. Each call builds a new window and shows it in front.
TFormUrunKayit *TFormUrunKayit::create(frame::MainWindowServices &main, QWidget *owner)
{
    auto *w = new TFormUrunKayit(main, owner);
    showInFront(w);
    return w;
}

TFormUrunKayit *TFormUrunKayit::openFromMainMenu(frame::MainWindowServices &main)
{
    return create(main, main.mainWidget());
}

// Opened from the sales screen, the window belongs to the main window and stays
// above the sales screen, which it disables (a child would be disabled with it).
TFormUrunKayit *TFormUrunKayit::createOverSalesScreen(frame::MainWindowServices &main)
{
    // The window is owned by the main window, not the sales screen, and is only kept above the
    // sales screen, when one exists.
    TFormUrunKayit *w = create(main, main.mainWidget());
    SalesScreenLink *sales = salesScreen();
    keepAbove(w, sales ? sales->salesScreenWindow() : nullptr);
    return w;
}

TFormUrunKayit *TFormUrunKayit::openFromSalesScreen(frame::MainWindowServices &main)
{
    // Without the right, no window is made and callers get nullptr.
    if (frame::refuseWithoutRight(main, QStringLiteral("MenuYeniUrun")))
        return nullptr;
    TFormUrunKayit *w = createOverSalesScreen(main);
    // The rounded mask is cut from the window's rectangle as it stands after the constructor's
    // sizing.
    QPainterPath rounded;
    rounded.addRoundedRect(QRectF(w->rect()), 24, 24);
    w->setMask(QRegion(rounded.toFillPolygon().toPolygon()));
    w->seriNumarasi->setFocus();
    return w;
}

TFormUrunKayit *TFormUrunKayit::openForUnknownBarcode(frame::MainWindowServices &main, const QString &barcode)
{
    if (frame::refuseWithoutRight(main, QStringLiteral("MenuYeniUrun")))
        return nullptr;
    TFormUrunKayit *w = createOverSalesScreen(main);
    // Filling the barcode fires `textChanged`, so the lookup counts as not yet done.
    w->seriNumarasi->setText(barcode);
    return w;
}

TFormUrunKayit *TFormUrunKayit::openFromEditor(frame::MainWindowServices &main, QWidget *editor)
{
    // Opened from the editor, the window starts in neither insert nor loaded mode. `gelengeldi`
    // makes `closeEvent` maximize the editor again.
    TFormUrunKayit *w = create(main, editor);
    w->m_editor = editor;
    w->gelenUrun = true;
    w->gelengeldi = true;
    w->yeniUrun = false;
    w->showMaximized();
    // No group is selected until the user or a loaded product picks one.
    w->ComboKategoriler->setCurrentIndex(-1);
    return w;
}

TFormUrunKayit::TFormUrunKayit(frame::MainWindowServices &main, QWidget *owner)
    : QWidget(owner, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_main(main)
{
    setObjectName(QStringLiteral("FormUrunKayit"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_StyledBackground);
    setWindowTitle(QStringLiteral("Ürün Ekle"));
    buildControls();

    // The working-window duties are released in `closeEvent`.
    m_duties = new frame::WorkingWindow(
        this, main, {true, false, false, QStringLiteral("MenuYeniUrun"), frame::WorkingWindow::standardTables(main)});
    // Re-enabled in `closeEvent`, which every close path reaches.
    setSalesScreenEnabled(false);
    g_current = this;

    m_fields->fillLists();
    // This flag is the one handed to `ProductEntryFields` in `buildControls`.
    m_lookupDone = false;
    resetExpiryDate();
    m_fields->selectFirstEntries();
    // laid out first, so the fonts the style sheet gives are scaled with the
    // rest; then sized to the scaled controls: the scaled size of the window
    // itself would count the growth twice
    adjustSize();
    screenscale::scaleToScreen(this, 1347);
    adjustSize();
    screenscale::centreOnScreen(this);
}

TFormUrunKayit::~TFormUrunKayit() = default;

void TFormUrunKayit::buildControls()
{
    setStyleSheet(QStringLiteral("#FormUrunKayit { background: #dfe9f5; border: 2px solid #2c5d8f; }"
                                 "QPushButton { min-height: 40px; padding: 4px 10px; }"
                                 "QLineEdit, QComboBox, QDateTimeEdit { min-height: 34px; }"
                                 "#kaydet, #Temizle, #Button3 { font-weight: bold; min-height: 48px; }"));
    QFont base = font();
    base.setPointSize(12);
    setFont(base);

    auto *heading = namedLabel(this, "Label1", QStringLiteral("Stok Ekle/Düzenle"));
    QFont headingFont = base;
    headingFont.setPointSize(15);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    heading->setAlignment(Qt::AlignCenter);

    seriNumarasi = named<QLineEdit>(this, "seriNumarasi");
    urunAdi = named<QLineEdit>(this, "urunAdi");
    ComboKDV = named<QComboBox>(this, "ComboKDV");
    ComboKategoriler = named<QComboBox>(this, "ComboKategoriler");
    ComboUrunBirim = named<QComboBox>(this, "ComboUrunBirim");
    stoktakiBirimMiktari = named<QLineEdit>(this, "stoktakiBirimMiktari");
    birimAlisFiyati = named<QLineEdit>(this, "birimAlisFiyati");
    birimSatisFiyati = named<QLineEdit>(this, "birimSatisFiyati");
    SonKullanmaTarihim = named<QDateTimeEdit>(this, "SonKullanmaTarihim");
    birimFiyati2 = named<QLineEdit>(this, "birimFiyati2");

    kaydet = namedButton(this, "kaydet", kKaydet);
    Temizle = namedButton(this, "Temizle", QStringLiteral("Temizle"));
    Button3 = namedButton(this, "Button3", QStringLiteral("KAPAT"));
    BitBtn2 = namedButton(this, "BitBtn2", QStringLiteral("7"));
    BitBtn2->setToolTip(QStringLiteral("Terazili Barkod Oluşturucu"));
    BitBtn3 = namedButton(this, "BitBtn3", QStringLiteral("8"));
    BitBtn3->setToolTip(QStringLiteral("Normal Barkod Oluşturucu"));
    BitBtn1 = namedButton(this, "BitBtn1", QStringLiteral("ÜRÜN\nLİSTESİ"));
    BitBtn18 = namedButton(this, "BitBtn18", QStringLiteral("Klavye"));
    buttonSatisFiyatiHesabi2 = namedButton(this, "buttonSatisFiyatiHesabi2", QStringLiteral("ALIŞ - SATIŞ \nHESAPLAMA"));
    BitBtn7 = namedButton(this, "BitBtn7", QStringLiteral("123"));
    BitBtn5 = namedButton(this, "BitBtn5", QStringLiteral("123"));
    BitBtn20 = namedButton(this, "BitBtn20", QStringLiteral("123"));
    BitBtn4 = namedButton(this, "BitBtn4", QStringLiteral("123"));
    BitBtn6 = namedButton(this, "BitBtn6", QStringLiteral("123"));
    for (QPushButton *b : {BitBtn7, BitBtn5, BitBtn20, BitBtn4, BitBtn6, BitBtn2, BitBtn3})
        b->setFixedWidth(64);
    // Each keypad key opens the on-screen keyboard in its own mode, and is enabled only when
    // keyboards are available.
    const struct { QPushButton *key; frame::KeyboardMode mode; } keyboards[] = {
        {BitBtn18, frame::KeyboardMode::UrunEkleUrunAdi},     {BitBtn7, frame::KeyboardMode::YeniUrunbarkod},
        {BitBtn5, frame::KeyboardMode::YeniUrunStokMiktari},  {BitBtn20, frame::KeyboardMode::YeniUrunAlisFiyati},
        {BitBtn4, frame::KeyboardMode::YeniUrunSatisFiyati},  {BitBtn6, frame::KeyboardMode::YeniUrunBirimFiyat2}};
    for (const auto &k : keyboards) {
        k.key->setEnabled(frame::keyboardsAvailable());
        // The mode is copied into the lambda, because the table goes out of scope when
        // `buildControls` returns.
        const frame::KeyboardMode mode = k.mode;
        connect(k.key, &QPushButton::clicked, this, [this, mode] { frame::openKeyboard(this, mode); });
    }
    // These keys never take focus, so a click on them leaves the focus in the entry box, and they
    // stay out of the tab order.
    for (QPushButton *b : {BitBtn2, BitBtn3, BitBtn1, BitBtn18, buttonSatisFiyatiHesabi2, BitBtn7, BitBtn5, BitBtn20,
                           BitBtn4, BitBtn6})
        b->setFocusPolicy(Qt::NoFocus);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(18, 12, 18, 16);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(8);
    grid->addWidget(heading, 0, 0, 1, 8);

    // one entry: its label right-aligned at column `at`, the box beside it and
    // its keypad key (if any) after the box
    auto entry = [this, grid](int row, int at, const char *labelName, const QString &text, QWidget *box,
                              QWidget *key = nullptr) {
        auto *l = namedLabel(this, labelName, text);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(l, row, at);
        grid->addWidget(box, row, at + 1);
        if (key)
            grid->addWidget(key, row, at + 2);
    };
    auto *generate = new QHBoxLayout;
    generate->addStretch(1);
    generate->addWidget(namedLabel(this, "Label12", QStringLiteral("BARKOD OLUŞTUR")));
    generate->addWidget(BitBtn2);
    generate->addWidget(BitBtn3);
    auto *vat = new QWidget(this);
    auto *vatRow = new QHBoxLayout(vat);
    vatRow->setContentsMargins(0, 0, 0, 0);
    vatRow->addWidget(ComboKDV, 1);
    vatRow->addWidget(namedLabel(this, "Label11", QStringLiteral("%")));

    entry(1, 0, "Label2", QStringLiteral("BARKOD*"), seriNumarasi, BitBtn7);
    grid->addLayout(generate, 1, 4, 1, 3);
    grid->addWidget(BitBtn1, 1, 7, 2, 1);
    entry(2, 0, "Label3", QStringLiteral("Stok Adı* :"), urunAdi);
    grid->addWidget(urunAdi, 2, 1, 1, 5); // the name takes the whole row
    grid->addWidget(BitBtn18, 2, 6);
    entry(3, 0, "Label4", QStringLiteral("KDV* :"), vat);
    entry(3, 4, "Label5", QStringLiteral("Grup* :"), ComboKategoriler);
    entry(4, 0, "Label6", QStringLiteral("Stok Birim* :"), ComboUrunBirim);
    entry(4, 4, "Label7", QStringLiteral("Stoktaki Miktarı* :"), stoktakiBirimMiktari, BitBtn5);
    entry(5, 0, "Label8", QStringLiteral("Birim Alış Fiyatı* :"), birimAlisFiyati, BitBtn20);
    entry(5, 4, "Label9", QStringLiteral("Birim Satış Fiyatı* :"), birimSatisFiyati, BitBtn4);
    // The calculator button spans the stock and price rows.
    grid->addWidget(buttonSatisFiyatiHesabi2, 4, 7, 2, 1);
    entry(6, 0, "Label10", QStringLiteral("Son Kull. Tarihi* :"), SonKullanmaTarihim);
    entry(6, 4, "Label13", QStringLiteral("Birim Fiyatı 2* :"), birimFiyati2, BitBtn6);

    auto *keys = new QHBoxLayout;
    keys->addStretch(1);
    for (QPushButton *b : {kaydet, Temizle, Button3}) {
        b->setMinimumWidth(130);
        keys->addWidget(b);
    }
    grid->addLayout(keys, 7, 0, 1, 8);
    grid->setColumnMinimumWidth(1, 260);
    grid->setColumnMinimumWidth(3, 24);
    grid->setColumnMinimumWidth(5, 220);

    setTabChain({seriNumarasi, urunAdi, ComboKDV, ComboKategoriler, ComboUrunBirim, stoktakiBirimMiktari,
                 birimAlisFiyati, birimSatisFiyati, SonKullanmaTarihim, birimFiyati2, kaydet, Temizle, Button3});

    // The field helper works on these boxes and this connection. It calls `load` when a lookup
    // finds a stored product, and otherwise moves the focus on.
    m_fields = std::make_unique<ProductEntryFields>(
        ProductEntryFields::Boxes{seriNumarasi, urunAdi, ComboKDV, ComboKategoriler, ComboUrunBirim,
                                  stoktakiBirimMiktari, birimAlisFiyati, birimSatisFiyati, SonKullanmaTarihim,
                                  birimFiyati2},
        base, m_main.shop().connection(), m_lookupDone,
        ProductEntryFields::Reactions{[this](const StoredProduct &p) { load(p); }, [this] { focusNextChild(); }});

    connect(kaydet, &QPushButton::clicked, this, &TFormUrunKayit::kaydetClick);
    connect(Temizle, &QPushButton::clicked, this, &TFormUrunKayit::TemizleClick);
    connect(Button3, &QPushButton::clicked, this, &TFormUrunKayit::Button3Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormUrunKayit::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormUrunKayit::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TFormUrunKayit::BitBtn3Click);
    connect(buttonSatisFiyatiHesabi2, &QPushButton::clicked, this, &TFormUrunKayit::buttonSatisFiyatiHesabiClick);
    // the user's choice only: loading a product selects its group without the weighed-group rule
    connect(ComboKategoriler, &QComboBox::activated, this, &TFormUrunKayit::ComboKategorilerChange);
    // Every barcode change, typed or set by code, makes a new lookup due.
    connect(seriNumarasi, &QLineEdit::textChanged, this, &TFormUrunKayit::seriNumarasiChange);
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
    esc->setContext(Qt::WindowShortcut);
    auto *f12 = new QShortcut(QKeySequence(Qt::Key_F12), this, this, &TFormUrunKayit::BitBtn1Click);
    f12->setContext(Qt::WindowShortcut);
}

void TFormUrunKayit::resetExpiryDate()
{
    // The default expiry is one year from today, at midnight.
    SonKullanmaTarihim->setDateTime(QDateTime(QDate::currentDate().addYears(1), QTime(0, 0)));
}

void TFormUrunKayit::seriNumarasiKeyDown(int key)
{
    // Return or Enter in the barcode box starts the helper's barcode handling.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        m_fields->barcodeEnter();
}

void TFormUrunKayit::seriNumarasiChange() { m_lookupDone = false; }

void TFormUrunKayit::UrunAdiEnter() { m_fields->lookUpIfDue(); }

void TFormUrunKayit::load(const StoredProduct &p)
{
    // `m_loadedStock` is kept so that an update can be saved against the stock it started from.
    m_fields->show(p);
    m_loadedStock = p.stock;
    UrunNoGizli = p.urunNo;
    // A stored product with no valid expiry keeps the date the box already shows.
    if (p.sonKullanmaTarihi.isValid())
        SonKullanmaTarihim->setDateTime(p.sonKullanmaTarihi);
    gelenUrun = false;
    yeniUrun = false;
    // From here on, "KAYDET" updates the loaded product.
    kaydet->setText(kGuncelle);
}

void TFormUrunKayit::ComboKategorilerChange() { m_fields->applyWeighedGroupRule(); }

void TFormUrunKayit::kaydetClick()
{
    // The weighed-group rule runs before gathering, since loading a product sets the group without
    // it.
    ComboKategorilerChange();

    ProductEntry entry;
    // Example: after loading product 42 the caption is "GÜNCELLE", so `urunNo` is 42. After
    // `TemizleClick` it is 0, which means insert.
    entry.urunNo = kaydet->text() == kGuncelle ? UrunNoGizli : 0;
    m_fields->gather(entry);
    // Only an update carries the stock it was loaded with.
    if (entry.urunNo != 0)
        entry.loadedStock = m_loadedStock;
    entry.sonKullanmaTarihi = SonKullanmaTarihim->dateTime();

    const SaveOutcome outcome = ProductSave(m_main.shop().tableUrunler).save(entry);
    // A refusal keeps every entry and puts the focus on the field named by the refusal.
    if (outcome.refused) {
        dialogs::information(outcome.refused->message, {}, this);
        m_fields->focus(outcome.refused->focus);
        return;
    }
    const SavedProduct &saved = outcome.saved;
    // A later update from this window starts from the stock just saved.
    m_loadedStock = saved.stock;
    refreshQuickButtonCaptions(m_main.shop().connection());

    // Yes prints a label and clears the window, No only clears it, and Cancel keeps the entries.
    const dialogs::Answer answer = dialogs::yesNoCancel(ProductEntryFields::labelQuestion(saved.inserted),
                                                        QStringLiteral(" DORNIKA"), this, dialogs::Icon::None);
    if (answer == dialogs::Answer::Cancel) {
        // the window keeps its entries as those of the product now stored:
        // a second "KAYDET" updates it instead of refusing its own barcode
        if (saved.inserted) {
            UrunNoGizli = saved.urunNo;
            yeniUrun = false;
            m_lookupDone = true;
            kaydet->setText(kGuncelle);
        }
        return;
    }
    if (answer == dialogs::Answer::Yes)
        printLabel(saved);
    TemizleClick();
}

void TFormUrunKayit::printLabel(const SavedProduct &saved)
{
    // the product is saved whatever becomes of its label
    try {
        // A newly inserted product's label is found by barcode and printed. An updated one is
        // found by `UrunNo` and only previewed.
        BarcodeLabel label = BarcodeLabel::fromSettings(this);
        if (saved.inserted) {
            label.prepareByBarcode(m_main.shop().tableUrunler, saved.seriNumarasi);
            label.print();
        } else {
            label.prepareByUrunNo(m_main.shop().tableUrunler, saved.urunNo);
            label.preview(this);
        }
    } catch (const Error &e) {
        dialogs::error(e.message(), {}, this);
    }
}

void TFormUrunKayit::TemizleClick()
{
    // The window returns to insert mode with the list filter lifted.
    kaydet->setText(kKaydet);
    UrunNoGizli = 0;
    m_fields->clearEntries();
    resetExpiryDate();
    seriNumarasi->setFocus();
    // Clearing after the focus moves still fires `textChanged`. The flag is set again just below
    // regardless.
    seriNumarasi->clear();
    m_lookupDone = false;
    // `tableUrunler` is shared through the shop, so clearing its filter affects other windows
    // using it.
    m_main.shop().tableUrunler.clearFilter();
    yeniUrun = true;
    gelenUrun = false;
}

void TFormUrunKayit::BitBtn2Click()
{
    // Takes a generated in-store barcode for a weighed product into the barcode box.
    m_fields->takeInStoreBarcode(BarcodeKind::Weighed);
}

void TFormUrunKayit::BitBtn3Click()
{
    // Takes a generated in-store barcode for a normal product into the barcode box.
    m_fields->takeInStoreBarcode(BarcodeKind::Normal);
}

void TFormUrunKayit::BitBtn1Click()
{
    // The picker reports its choice back through `productPicked`.
    openProductPicker(m_main, *this, this);
}

void TFormUrunKayit::buttonSatisFiyatiHesabiClick()
{
    // Closing the previous calculator also frees it, and the `QPointer` becomes null.
    if (m_calculator) // one calculator for this window, started afresh
        m_calculator->close();
    // The calculator takes the VAT text from the current combo entry.
    m_calculator = TFormSatisFiyatiHesabi::open(this, TFormSatisFiyatiHesabi::Target::ProductRecord, birimAlisFiyati,
                                                birimSatisFiyati, ComboKDV->currentText());
}

void TFormUrunKayit::productPicked(const PickedProduct &product)
{
    seriNumarasi->setText(product.seriNumarasi);
    seriNumarasi->setFocus();
    urunAdi->setFocus();
    // Setting the barcode made the lookup due again, so `lookUpIfDue` searches for the picked
    // product.
    UrunAdiEnter(); // as entering the name does, also when the window is not active
}

void TFormUrunKayit::Button3Click()
{
    // The shared product table's filter is lifted before closing. `close` then runs `closeEvent`,
    // which enables the sales screen again.
    setSalesScreenEnabled(true);
    m_main.shop().tableUrunler.clearFilter();
    close();
}

void TFormUrunKayit::closeEvent(QCloseEvent *event)
{
    setSalesScreenEnabled(true);
    // A calculator left open is closed with this window.
    if (m_calculator)
        m_calculator->close();
    m_duties->release();
    // Cleared only if no newer window has replaced this one as current.
    if (g_current == this)
        g_current = nullptr;
    // The editor that opened this window is shown maximized again, if it still exists.
    if (gelengeldi && m_editor)
        m_editor->showMaximized();
    event->accept();
}

} // namespace products
