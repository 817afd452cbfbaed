/*
 * The add tab of the product editor: a grid of entry boxes whose lookups, lists and checks are
 * carried by ProductEntryFields, with KAYDET handing a ProductEntry to ProductSave. Three flags
 * steer the save. barkodUrun and yeniUrun tell whether the entries belong to a found product,
 * whose key m_foundUrunNo then goes to the save; barkodArandi tells whether the barcode in the box
 * has been looked up. load sets the flags for a found product, Temizle2Click resets them for a new
 * one, and cancelling the label question after a save keeps the entries as the stored product's.
 */
#include "ProductAddTab.h"

#include "BarcodeLabel.h"
#include "ProductEntryFields.h"
#include "ProductRecord.h"
#include "ProductSave.h"
#include "QuickButtonCaptions.h"
#include "TFormSatisFiyatiHesabi.h"
#include "frame/WindowKit.h"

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
#include <QLineEdit>
#include <QSignalBlocker>

namespace products {

using namespace frame::kit;

ProductAddTab::ProductAddTab(frame::MainWindowServices &main, QWidget *editor, QWidget *parent)
    : QWidget(parent), m_main(main), m_editor(editor)
{
    setObjectName(QStringLiteral("TabSheet2"));
    // buildControls creates m_fields, so it must come before fillLists. fillLists fills the combo
    // boxes before selectFirstEntries picks their first entries, and resetExpiryDate then sets
    // sonKullanmaTarihi2.
    buildControls();
    fillLists();
    m_fields->selectFirstEntries();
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
    UrunAdi2 = named<QLineEdit>(this, "UrunAdi2");
    ComboKDV2 = named<QComboBox>(this, "ComboKDV2");
    ComboKategoriler2 = named<QComboBox>(this, "ComboKategoriler2");
    ComboUrunBirim2 = named<QComboBox>(this, "ComboUrunBirim2");
    stoktakiBirimMiktari2 = named<QLineEdit>(this, "stoktakiBirimMiktari2");
    birimAlisFiyati2 = named<QLineEdit>(this, "birimAlisFiyati2");
    birimSatisFiyati2 = named<QLineEdit>(this, "birimSatisFiyati2");
    SonKullanma = named<QDateEdit>(this, "SonKullanma");
    birimFiyati2 = named<QLineEdit>(this, "birimFiyati2");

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
    // These buttons take no focus, so clicking them leaves the focus in the box being filled.
    for (QPushButton *b : {BitBtn22, BitBtn32, BitBtn12, buttonSatisFiyatiHesabi2})
        b->setFocusPolicy(Qt::NoFocus);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(10);
    // entry puts a right-aligned label at column `at` and its box at `at + 1`. Each row holds two
    // pairs, in columns 0-1 and 3-4; column 2 is a 16-pixel gap and column 5 holds the tall
    // buttons.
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

    // The fields get the boxes, the base font, the connection and barkodArandi. Their first
    // reaction loads a stored product into the tab, and the second moves the focus to the next
    // box.
    m_fields = std::make_unique<ProductEntryFields>(
        ProductEntryFields::Boxes{SeriNumarasi2, UrunAdi2, ComboKDV2, ComboKategoriler2, ComboUrunBirim2,
                                  stoktakiBirimMiktari2, birimAlisFiyati2, birimSatisFiyati2, SonKullanma,
                                  birimFiyati2},
        base, m_main.shop().connection(), barkodArandi,
        ProductEntryFields::Reactions{[this](const StoredProduct &p) { load(p); }, [this] { focusNextChild(); }});

    connect(kaydet2, &QPushButton::clicked, this, &ProductAddTab::kaydet2Click);
    connect(Temizle2, &QPushButton::clicked, this, &ProductAddTab::Temizle2Click);
    connect(Button32, &QPushButton::clicked, this, &ProductAddTab::Button32Click);
    connect(BitBtn12, &QPushButton::clicked, this, &ProductAddTab::BitBtn12Click);
    connect(BitBtn22, &QPushButton::clicked, this, &ProductAddTab::BitBtn22Click);
    connect(BitBtn32, &QPushButton::clicked, this, &ProductAddTab::BitBtn32Click);
    connect(buttonSatisFiyatiHesabi2, &QPushButton::clicked, this, &ProductAddTab::buttonSatisFiyatiHesabiClick);
    // the user's choice only: a lookup selects the group without the weighed-group rule
    connect(ComboKategoriler2, &QComboBox::activated, this, &ProductAddTab::ComboKategoriler2Change);
    // Any edit of the barcode marks it as not yet looked up.
    connect(SeriNumarasi2, &QLineEdit::textChanged, this, &ProductAddTab::SeriNumarasi2Change);
    // the program sets the picker with its signals blocked: only the user's pick counts
    connect(SonKullanma, &QDateEdit::dateChanged, this, &ProductAddTab::SonKullanmaChange);
}

// the groups by KategoriNo, as the list position maps to the group
void ProductAddTab::fillLists()
{
    // The shared group and unit tables lose their filters before the lists are filled from them.
    m_main.shop().tableKategoriler.clearFilter();
    m_main.shop().tableUrunBirimleri.clearFilter();
    m_fields->fillLists();
}

void ProductAddTab::resetExpiryDate()
{
    // The blocker keeps setDate from reaching SonKullanmaChange through dateChanged; the explicit
    // call below records the date once. Example: opened on day D, the box shows D plus 365 days.
    const QSignalBlocker quiet(SonKullanma);
    SonKullanma->setDate(QDate::currentDate().addDays(365));
    SonKullanmaChange(); // the date shown is the date saved, as in the till's window
}

void ProductAddTab::SeriNumarasi2KeyDown(int key)
{
    // Both Return and the keypad Enter run the barcode lookup.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        m_fields->barcodeEnter();
}

void ProductAddTab::SeriNumarasi2Change() { barkodArandi = false; }

void ProductAddTab::UrunAdi2Enter() { m_fields->lookUpIfDue(); }

void ProductAddTab::load(const StoredProduct &p)
{
    m_fields->show(p);
    if (p.sonKullanmaTarihi.isValid()) {
        const QSignalBlocker quiet(SonKullanma);
        SonKullanma->setDate(p.sonKullanmaTarihi.date());
    }
    // a product without a date gets the one the picker shows when it is saved
    SonKullanmaChange();
    // From here on the found product is the one a save updates by its key.
    m_foundUrunNo = p.urunNo;
    yeniUrun = false;
    barkodUrun = true;
}

void ProductAddTab::SonKullanmaChange() { sonKullanmaTarihi2 = trtext::formatDate(SonKullanma->date()); }

void ProductAddTab::ComboKategoriler2Change() { m_fields->applyWeighedGroupRule(); }

void ProductAddTab::kaydet2Click()
{
    // Applied again because a lookup may have set the group without the rule, since activated
    // fires only for the user's choice.
    ComboKategoriler2Change();

    ProductEntry entry;
    // The key is passed only for a found product that is not new; otherwise it is 0.
    entry.urunNo = barkodUrun && !yeniUrun ? m_foundUrunNo : 0;
    m_fields->gather(entry);
    entry.sonKullanmaTarihiText = sonKullanmaTarihi2;

    SaveOutcome outcome;
    try {
        outcome = ProductSave(m_main.shop().tableUrunler, {false, true}).save(entry);
    } catch (const Error &e) { // the found product was deleted meanwhile: nothing written
        dialogs::warning(e.message(), {}, this);
        return;
    }
    // A refusal leaves every entry and flag as it was and puts the focus on the box it names.
    if (outcome.refused) {
        dialogs::information(outcome.refused->message, {}, this);
        m_fields->focus(outcome.refused->focus);
        return;
    }
    const SavedProduct &saved = outcome.saved;
    // The quick button captions are refreshed after every successful save, before any question is
    // asked.
    refreshQuickButtonCaptions(m_main.shop().connection());
    if (saved.inserted)
        dialogs::information(QStringLiteral("Yeni Stok Kaydedildi."), {}, this);

    // Three ways out: Cancel keeps the entries, Yes prints the label and then clears the tab, No
    // clears it without a label.
    const dialogs::Answer answer = dialogs::yesNoCancel(ProductEntryFields::labelQuestion(saved.inserted),
                                                        QStringLiteral(" DORNIKA"), this, dialogs::Icon::None);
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

// A new product's label is previewed and then printed, unless the user
// printed it from the preview: one "Evet", one label. A changed one's is
// printed at once.
void ProductAddTab::printLabel(const SavedProduct &saved)
{
    // the product is saved whatever becomes of its label
    dialogs::guarded([&] {
        // Built from the settings and prepared from the stored row by its key, so the label shows
        // what was saved.
        BarcodeLabel label = BarcodeLabel::fromSettings(this);
        label.prepareByUrunNo(m_main.shop().tableUrunler, saved.urunNo);
        if (saved.inserted && label.preview(this))
            return;
        label.print();
    });
}

void ProductAddTab::Temizle2Click()
{
    // The tab returns to a new product: empty entries, a fresh expiry date, the focus on the empty
    // barcode box, no filter on the shared products table and the flags reset.
    m_fields->clearEntries();
    resetExpiryDate();
    SeriNumarasi2->setFocus();
    SeriNumarasi2->clear();
    // Set explicitly as well, in case clearing an already empty box emits no textChanged.
    barkodArandi = false;
    m_main.shop().tableUrunler.clearFilter();
    m_foundUrunNo = 0;
    yeniUrun = true;
    barkodUrun = false;
}

void ProductAddTab::BitBtn22Click()
{
    // BitBtn22 ("7") asks the fields for a weighed-product barcode; BitBtn32 below asks for a
    // normal one.
    m_fields->takeInStoreBarcode(BarcodeKind::Weighed);
}

void ProductAddTab::BitBtn32Click()
{
    m_fields->takeInStoreBarcode(BarcodeKind::Normal);
}

void ProductAddTab::BitBtn12Click()
{
    // The picker is opened over the editor window when there is one, otherwise over this tab's
    // top-level window. The tab itself is the target that takes the pick.
    openProductPicker(m_main, *this, m_editor ? m_editor.data() : window());
}

void ProductAddTab::productPicked(const PickedProduct &product)
{
    receivePickedBarcode(product.seriNumarasi);
}

void ProductAddTab::receivePickedBarcode(const QString &barcode)
{
    SeriNumarasi2->setText(barcode);
    // The focus passes from the barcode box to the name box, as it does when a user moves on from
    // the barcode.
    SeriNumarasi2->setFocus();
    UrunAdi2->setFocus();
    UrunAdi2Enter(); // as entering the name does, also when the editor is not active
}

void ProductAddTab::Button32Click()
{
    // With no editor window, KAPAT does nothing.
    if (m_editor)
        m_editor->close();
}

void ProductAddTab::buttonSatisFiyatiHesabiClick()
{
    if (m_calculator) // one calculator for the tab, started afresh
        m_calculator->close();
    // The calculator gets the purchase and sale price boxes and the current VAT text;
    // fiyatHesabiAcildi stays true until it emits closed.
    m_calculator = TFormSatisFiyatiHesabi::open(m_editor ? m_editor.data() : this,
                                                TFormSatisFiyatiHesabi::Target::AddTab, birimAlisFiyati2,
                                                birimSatisFiyati2, ComboKDV2->currentText());
    fiyatHesabiAcildi = true;
    connect(m_calculator, &TFormSatisFiyatiHesabi::closed, this, [this] { fiyatHesabiAcildi = false; });
}

} // namespace products
