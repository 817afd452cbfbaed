#include "ProductAddTab.h"

#include "BarcodeLabel.h"
#include "EntryKeyRules.h"
#include "InStoreBarcodes.h"
#include "ProductRecord.h"
#include "ProductSave.h"
#include "QuickButtonCaptions.h"
#include "TFormSatisFiyatiHesabi.h"
#include "TFormUrunKayit.h"
#include "TFormUrunListesi.h"
#include "WindowParts.h"

#include "core/Error.h"
#include "core/TurkishText.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/ShopData.h"
#include "frame/MainWindowServices.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace products {

namespace {

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// a combo's entry with this text; the first for an empty text; none (-1) for a
// text the list does not hold
int entryFor(QComboBox *list, const QString &text)
{
    return text.isEmpty() ? 0 : list->findText(text, Qt::MatchExactly);
}

const QString kQuestionTail = QStringLiteral("\r                   Barkodunu Yazdırmak İster misiniz?      ");

} // namespace

ProductAddTab::ProductAddTab(frame::MainWindowServices &main, QWidget *editor, QWidget *parent)
    : QWidget(parent), m_main(main), m_editor(editor)
{
    setObjectName(QStringLiteral("TabSheet2"));
    buildControls();
    fillLists();
    selectFirstEntries();
    resetExpiryDate();
    barkodArandi = false;
}

ProductAddTab::~ProductAddTab() = default;

void ProductAddTab::buildControls()
{
    setStyleSheet(QStringLiteral("QPushButton { min-height: 40px; padding: 4px 10px; }"
                                 "QLineEdit, QComboBox, QDateEdit { min-height: 32px; }"
                                 "#kaydet2, #Temizle2, #Button32 { font-weight: bold; min-height: 48px; }"));
    QFont base = font();
    base.setPointSize(12);
    setFont(base);

    SeriNumarasi2 = named<QLineEdit>(this, "SeriNumarasi2");
    QFont big = base;
    big.setPointSize(20);
    big.setBold(true);
    SeriNumarasi2->setFont(big);
    SeriNumarasi2->setMaxLength(255);
    UrunAdi2 = named<QLineEdit>(this, "UrunAdi2");
    UrunAdi2->setMaxLength(255);
    ComboKDV2 = named<QComboBox>(this, "ComboKDV2");
    ComboKategoriler2 = named<QComboBox>(this, "ComboKategoriler2");
    ComboUrunBirim2 = named<QComboBox>(this, "ComboUrunBirim2");
    stoktakiBirimMiktari2 = named<QLineEdit>(this, "stoktakiBirimMiktari2");
    birimAlisFiyati2 = named<QLineEdit>(this, "birimAlisFiyati2");
    birimSatisFiyati2 = named<QLineEdit>(this, "birimSatisFiyati2");
    SonKullanma = named<QDateEdit>(this, "SonKullanma");
    SonKullanma->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    SonKullanma->setCalendarPopup(true);
    birimFiyati2 = named<QLineEdit>(this, "birimFiyati2");

    EntryKeyRules::apply(SeriNumarasi2, EntryKeyRules::Kind::Digits);
    for (QLineEdit *box : {stoktakiBirimMiktari2, birimAlisFiyati2, birimSatisFiyati2, birimFiyati2})
        EntryKeyRules::apply(box, EntryKeyRules::Kind::Amount);

    kaydet2 = namedButton(this, "kaydet2", QStringLiteral("KAYDET"));
    Temizle2 = namedButton(this, "Temizle2", QStringLiteral("Temizle"));
    Button32 = namedButton(this, "Button32", QStringLiteral("KAPAT"));
    BitBtn22 = namedButton(this, "BitBtn22", QStringLiteral("7"));
    BitBtn22->setToolTip(QStringLiteral("Terazili Barkod Oluşturucu"));
    BitBtn32 = namedButton(this, "BitBtn32", QStringLiteral("8"));
    BitBtn32->setToolTip(QStringLiteral("Normal Barkod Oluşturucu"));
    BitBtn12 = namedButton(this, "BitBtn12", QStringLiteral("ÜRÜN\nLİSTESİ"));
    buttonSatisFiyatiHesabi2 = namedButton(this, "buttonSatisFiyatiHesabi2", QStringLiteral("ALIŞ - SATIŞ\nHESAPLAMA"));
    for (QPushButton *b : {BitBtn22, BitBtn32})
        b->setFixedWidth(64);
    for (QPushButton *b : {BitBtn22, BitBtn32, BitBtn12, buttonSatisFiyatiHesabi2})
        b->setFocusPolicy(Qt::NoFocus);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(10);
    auto entry = [this, grid](int row, int at, const char *labelName, const QString &text, QWidget *box) {
        auto *l = namedLabel(this, labelName, text);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(l, row, at);
        grid->addWidget(box, row, at + 1);
    };
    auto *generate = new QHBoxLayout;
    generate->addStretch(1);
    generate->addWidget(namedLabel(this, "Label212", QStringLiteral("BARKOD OLUŞTUR")));
    generate->addWidget(BitBtn22);
    generate->addWidget(BitBtn32);
    auto *vat = new QWidget(this);
    auto *vatRow = new QHBoxLayout(vat);
    vatRow->setContentsMargins(0, 0, 0, 0);
    vatRow->addWidget(ComboKDV2, 1);
    vatRow->addWidget(namedLabel(this, "Label211", QStringLiteral("%")));

    entry(0, 0, "Label22", QStringLiteral("BARKOD*"), SeriNumarasi2);
    grid->addLayout(generate, 0, 3, 1, 2);
    grid->addWidget(BitBtn12, 0, 5, 2, 1);
    entry(1, 0, "Label23", QStringLiteral("Stok Adı* :"), UrunAdi2);
    grid->addWidget(UrunAdi2, 1, 1, 1, 4); // the name takes the whole row
    entry(2, 0, "Label24", QStringLiteral("KDV* :"), vat);
    entry(2, 3, "Label25", QStringLiteral("Grup* :"), ComboKategoriler2);
    entry(3, 0, "Label26", QStringLiteral("Stok Birim* :"), ComboUrunBirim2);
    entry(3, 3, "Label27", QStringLiteral("Stoktaki Miktarı* :"), stoktakiBirimMiktari2);
    entry(4, 0, "Label28", QStringLiteral("Birim Alış Fiyatı* :"), birimAlisFiyati2);
    entry(4, 3, "Label29", QStringLiteral("Birim Satış Fiyatı* :"), birimSatisFiyati2);
    grid->addWidget(buttonSatisFiyatiHesabi2, 3, 5, 2, 1);
    entry(5, 0, "Label210", QStringLiteral("Son Kullanma Tarihi :"), SonKullanma);
    entry(5, 3, "Label213", QStringLiteral("Birim Fiyatı 2* :"), birimFiyati2);
    auto *keys = new QHBoxLayout;
    keys->addStretch(1);
    for (QPushButton *b : {kaydet2, Temizle2, Button32}) {
        b->setMinimumWidth(130);
        keys->addWidget(b);
    }
    grid->addLayout(keys, 6, 0, 1, 6);
    grid->setColumnMinimumWidth(1, 230);
    grid->setColumnMinimumWidth(2, 16);
    grid->setColumnMinimumWidth(4, 200);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(20, 20, 20, 20);
    auto *row = new QHBoxLayout;
    row->addLayout(grid);
    row->addStretch(1);
    outer->addLayout(row);
    outer->addStretch(1);

    setTabChain({SeriNumarasi2, UrunAdi2, ComboKDV2, ComboKategoriler2, ComboUrunBirim2, stoktakiBirimMiktari2,
                 birimAlisFiyati2, birimSatisFiyati2, SonKullanma, birimFiyati2, kaydet2, Temizle2, Button32});

    SeriNumarasi2->installEventFilter(this);
    for (QWidget *w : std::initializer_list<QWidget *>{UrunAdi2, stoktakiBirimMiktari2, birimAlisFiyati2,
                                                        birimSatisFiyati2, ComboKategoriler2, ComboUrunBirim2})
        w->installEventFilter(this);
    setBarcodeColours(false);

    connect(kaydet2, &QPushButton::clicked, this, &ProductAddTab::kaydet2Click);
    connect(Temizle2, &QPushButton::clicked, this, &ProductAddTab::Temizle2Click);
    connect(Button32, &QPushButton::clicked, this, &ProductAddTab::Button32Click);
    connect(BitBtn12, &QPushButton::clicked, this, &ProductAddTab::BitBtn12Click);
    connect(BitBtn22, &QPushButton::clicked, this, &ProductAddTab::BitBtn22Click);
    connect(BitBtn32, &QPushButton::clicked, this, &ProductAddTab::BitBtn32Click);
    connect(buttonSatisFiyatiHesabi2, &QPushButton::clicked, this, &ProductAddTab::buttonSatisFiyatiHesabiClick);
    // the user's choice only: a lookup selects the group without the weighed-group rule
    connect(ComboKategoriler2, &QComboBox::activated, this, &ProductAddTab::ComboKategoriler2Change);
    connect(SeriNumarasi2, &QLineEdit::textChanged, this, &ProductAddTab::SeriNumarasi2Change);
    // the program sets the picker with its signals blocked: only the user's pick counts
    connect(SonKullanma, &QDateEdit::dateChanged, this, &ProductAddTab::SonKullanmaChange);
}

// the groups by KategoriNo, as the list position maps to the group
void ProductAddTab::fillLists()
{
    db::Connection &conn = m_main.shop().connection();
    m_main.shop().tableKategoriler.clearFilter();
    db::Query groups = conn.query(QStringLiteral("SELECT [KategoriNo], [KategoriAdi] FROM [Kategoriler] ORDER BY [KategoriNo]"));
    while (groups.next())
        ComboKategoriler2->addItem(groups.text(1), groups.integer(0));
    ComboKDV2->addItems(TFormUrunKayit::vatRates());
    m_main.shop().tableUrunBirimleri.clearFilter();
    db::Query units = conn.query(QStringLiteral("SELECT [BirimAdi] FROM [UrunBirimleri] ORDER BY [Birim No]"));
    while (units.next())
        ComboUrunBirim2->addItem(units.text(0));
}

void ProductAddTab::selectFirstEntries()
{
    ComboKDV2->setCurrentIndex(0);
    ComboKategoriler2->setCurrentIndex(ComboKategoriler2->count() > 0 ? 0 : -1);
    ComboUrunBirim2->setCurrentIndex(ComboUrunBirim2->count() > 0 ? 0 : -1);
}

void ProductAddTab::resetExpiryDate()
{
    const QSignalBlocker quiet(SonKullanma);
    SonKullanma->setDate(QDate::currentDate().addDays(365));
}

void ProductAddTab::setBarcodeColours(bool focused)
{
    SeriNumarasi2->setStyleSheet(QStringLiteral("QLineEdit { color: yellow; background: %1; }")
                                     .arg(focused ? QStringLiteral("#1f8a3a") : QStringLiteral("#c62828")));
}

bool ProductAddTab::eventFilter(QObject *watched, QEvent *event)
{
    const bool barcode = watched == SeriNumarasi2;
    switch (event->type()) {
    case QEvent::FocusIn:
        if (barcode)
            setBarcodeColours(true);
        else
            UrunAdi2Enter();
        break;
    case QEvent::FocusOut:
        if (barcode)
            setBarcodeColours(false);
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (!isEnter(key))
            break;
        if (barcode)
            SeriNumarasi2KeyDown(key);
        else
            focusNextChild(); // Enter moves on in tab order
        return true;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void ProductAddTab::SeriNumarasi2KeyDown(int key)
{
    if (!isEnter(key))
        return;
    if (SeriNumarasi2->text().isEmpty()) {
        UrunAdi2->setFocus();
        return;
    }
    lookUpBarcode();
}

void ProductAddTab::SeriNumarasi2Change() { barkodArandi = false; }

void ProductAddTab::UrunAdi2Enter()
{
    if (!SeriNumarasi2->text().isEmpty() && !barkodArandi)
        lookUpBarcode();
}

void ProductAddTab::lookUpBarcode()
{
    const std::optional<StoredProduct> product = findProductByBarcode(m_main.shop().connection(), SeriNumarasi2->text());
    if (product)
        load(*product);
    else
        UrunAdi2->setFocus();
    barkodArandi = true;
}

void ProductAddTab::load(const StoredProduct &p)
{
    UrunAdi2->setText(p.urunAdi);
    stoktakiBirimMiktari2->setText(p.stoktakiBirimMiktari);
    birimAlisFiyati2->setText(p.birimAlisFiyati);
    birimSatisFiyati2->setText(p.birimSatisFiyati);
    birimFiyati2->setText(p.barkodFiyat2);
    if (p.sonKullanmaTarihi.isValid()) {
        const QSignalBlocker quiet(SonKullanma);
        SonKullanma->setDate(p.sonKullanmaTarihi.date());
    }
    sonKullanmaTarihi2 = p.sonKullanmaTarihi.isValid() ? trtext::formatDate(p.sonKullanmaTarihi.date()) : QString();
    ComboKategoriler2->setCurrentIndex(p.kategoriNo ? ComboKategoriler2->findData(*p.kategoriNo) : 0);
    ComboUrunBirim2->setCurrentIndex(entryFor(ComboUrunBirim2, p.urunBirim));
    ComboKDV2->setCurrentIndex(entryFor(ComboKDV2, p.kdv));
    m_foundUrunNo = p.urunNo;
    yeniUrun = false;
    barkodUrun = true;
}

void ProductAddTab::SonKullanmaChange() { sonKullanmaTarihi2 = trtext::formatDate(SonKullanma->date()); }

void ProductAddTab::ComboKategoriler2Change()
{
    if (ComboKategoriler2->currentData().toInt() == kWeighedGroup && ComboUrunBirim2->count() > 1)
        ComboUrunBirim2->setCurrentIndex(1);
}

void ProductAddTab::kaydet2Click()
{
    ComboKategoriler2Change();

    ProductEntry entry;
    entry.urunNo = barkodUrun && !yeniUrun ? m_foundUrunNo : 0;
    entry.seriNumarasi = SeriNumarasi2->text();
    entry.urunAdi = UrunAdi2->text();
    if (ComboKategoriler2->currentIndex() >= 0) {
        entry.kategoriNo = ComboKategoriler2->currentData().toInt();
        entry.grupAdi = ComboKategoriler2->currentText();
    }
    entry.urunBirim = ComboUrunBirim2->currentIndex() >= 0 ? ComboUrunBirim2->currentText() : QString();
    entry.kdv = ComboKDV2->currentIndex() >= 0 ? ComboKDV2->currentText() : QString();
    entry.stoktakiBirimMiktari = stoktakiBirimMiktari2->text();
    entry.birimAlisFiyati = birimAlisFiyati2->text();
    entry.birimSatisFiyati = birimSatisFiyati2->text();
    entry.birimFiyati2 = birimFiyati2->text();
    entry.sonKullanmaTarihiText = sonKullanmaTarihi2;

    SaveOutcome outcome;
    try {
        outcome = ProductSave(m_main.shop().tableUrunler, {false, true}).save(entry);
    } catch (const Error &e) { // the found product was deleted meanwhile: nothing written
        dialogs::warning(e.message(), {}, this);
        return;
    }
    if (outcome.refused) {
        dialogs::information(outcome.refused->message, {}, this);
        switch (outcome.refused->focus) {
        case EntryField::Barcode: SeriNumarasi2->setFocus(); SeriNumarasi2->selectAll(); break;
        case EntryField::Name: UrunAdi2->setFocus(); break;
        case EntryField::Vat: ComboKDV2->setFocus(); break;
        case EntryField::Group: ComboKategoriler2->setFocus(); break;
        case EntryField::Stock: stoktakiBirimMiktari2->setFocus(); break;
        case EntryField::PurchasePrice: birimAlisFiyati2->setFocus(); break;
        case EntryField::SalePrice: birimSatisFiyati2->setFocus(); break;
        case EntryField::SecondPrice: birimFiyati2->setFocus(); break;
        case EntryField::ExpiryDate: SonKullanma->setFocus(); break;
        }
        return;
    }
    const SavedProduct &saved = outcome.saved;
    if (saved.inserted)
        dialogs::information(QStringLiteral("Yeni Stok Kaydedildi."), {}, this);
    else
        refreshQuickButtonCaption(saved.hizliButonNo, saved.urunAdi, saved.birimSatisFiyati);

    const QString question = (saved.inserted ? QStringLiteral("Yeni Stok Kaydedildi.")
                                             : QStringLiteral("Stok Başarılı bir şekilde Güncellendi ."))
                             + kQuestionTail;
    const dialogs::Answer answer = dialogs::yesNoCancel(question, QStringLiteral(" DORNIKA"), this, dialogs::Icon::None);
    if (answer == dialogs::Answer::Cancel) {
        // the entries stay, now as the stored product's: saving again updates it
        m_foundUrunNo = saved.urunNo;
        yeniUrun = false;
        barkodUrun = true;
        barkodArandi = true;
        return;
    }
    if (answer == dialogs::Answer::Yes)
        printLabel(saved);
    Temizle2Click();
}

// a new product's label is previewed and then printed; a changed one's printed at once
void ProductAddTab::printLabel(const SavedProduct &saved)
{
    // the product is saved whatever becomes of its label
    dialogs::guarded([&] {
        BarcodeLabel label = BarcodeLabel::fromSettings(this);
        label.prepareByUrunNo(m_main.shop().tableUrunler, saved.urunNo);
        const auto send = [&](bool preview) {
            if (sendLabel)
                sendLabel(label.report(), preview);
            else if (preview)
                label.preview(this);
            else
                label.print();
        };
        if (saved.inserted)
            send(true);
        send(false);
    });
}

void ProductAddTab::Temizle2Click()
{
    UrunAdi2->clear();
    selectFirstEntries();
    for (QLineEdit *box : {stoktakiBirimMiktari2, birimAlisFiyati2, birimSatisFiyati2, birimFiyati2})
        box->clear();
    resetExpiryDate();
    sonKullanmaTarihi2.clear();
    SeriNumarasi2->setFocus();
    SeriNumarasi2->clear();
    barkodArandi = false;
    m_main.shop().tableUrunler.clearFilter();
    m_foundUrunNo = 0;
    yeniUrun = true;
    barkodUrun = false;
}

void ProductAddTab::BitBtn22Click()
{
    SeriNumarasi2->setText(nextInStoreBarcode(m_main.shop().connection(), BarcodeKind::Weighed));
    ComboUrunBirim2->setCurrentIndex(ComboUrunBirim2->findText(QStringLiteral("Kg"), Qt::MatchExactly));
    const int weighed = ComboKategoriler2->findData(kWeighedGroup);
    ComboKategoriler2->setCurrentIndex(weighed >= 0 ? weighed : 0);
}

void ProductAddTab::BitBtn32Click()
{
    SeriNumarasi2->setText(nextInStoreBarcode(m_main.shop().connection(), BarcodeKind::Normal));
    ComboKategoriler2->setCurrentIndex(0);
    ComboUrunBirim2->setCurrentIndex(0);
}

void ProductAddTab::BitBtn12Click()
{
    TFormUrunListesi::openForBarcode(m_main, *this, m_editor ? m_editor.data() : window(),
                                     TFormUrunListesi::Mode::stokduzenle);
}

void ProductAddTab::receivePickedBarcode(const QString &barcode)
{
    SeriNumarasi2->setText(barcode);
    SeriNumarasi2->setFocus();
    UrunAdi2->setFocus();
    UrunAdi2Enter(); // as entering the name does, also when the editor is not active
}

void ProductAddTab::Button32Click()
{
    if (m_editor)
        m_editor->close();
}

void ProductAddTab::buttonSatisFiyatiHesabiClick()
{
    if (m_calculator) // one calculator for the tab, started afresh
        m_calculator->close();
    m_calculator = TFormSatisFiyatiHesabi::open(m_editor ? m_editor.data() : this,
                                                TFormSatisFiyatiHesabi::Target::AddTab, birimAlisFiyati2,
                                                birimSatisFiyati2, ComboKDV2->currentText());
    fiyatHesabiAcildi = true;
    connect(m_calculator, &TFormSatisFiyatiHesabi::closed, this, [this] { fiyatHesabiAcildi = false; });
}

} // namespace products
