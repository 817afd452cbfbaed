/*
 * Runs the customer record form. build() places eight captioned rows and three buttons at fixed
 * positions, fillLists() fills the type and group boxes, and the main-window variant registers as
 * a working window and moves every control by a screen-dependent offset. In YeniCari mode a save
 * adds a customer. In GelenCari or GelenCari2 mode loadCustomer() has set m_musteriNo, and a save
 * updates that customer. Saving runs validate(), then chosenGroup(), then Customers add or update,
 * then a refresh of the shop's shared customer table; after an edit, afterEditSaved() clears the
 * form and goes back to new mode. "Liste" opens the picker with this form as its target, and a
 * pick loads that customer through customerPicked().
 */
#include "TformMusteriKayit.h"

#include "CustomerGroups.h"
#include "Customers.h"
#include "TformMusteriBilgileriD.h"

#include "core/Error.h"
#include "db/ShopData.h"
#include "platform/Dialogs.h"
#include "frame/WindowKit.h"
#include "frame/MainWindowServices.h"
#include "frame/Session.h"
#include "frame/WorkingWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <cmath>

namespace accounts {

namespace {

// a row of the form: caption at the left, its box beside it
const QString kNoGroupsYet = QStringLiteral("Kayıtlı cari grubu yok. Grupları \"Seçenekler\" menüsündeki "
                                            "\"Cari Grubu Ekle & Listele\" ile ekleyiniz.");

// Row n starts at kRowTop + n * kRowStep. For example, the eighth row (n = 7) starts at 80 + 364 =
// 444. Boxes start at 180, which is 20 + 150 plus a 10-pixel gap after the caption.
constexpr int kCaptionLeft = 20;
constexpr int kCaptionWidth = 150;
constexpr int kBoxLeft = 180;
constexpr int kBoxWidth = 330;
constexpr int kRowTop = 80;
constexpr int kRowStep = 52;
constexpr int kRowHeight = 34;

// Selects the entry carrying the key, else the one with the text; an empty
// stored value selects the first entry, an unknown one empties the box.
void selectEntry(QComboBox *box, const QString &text, int key = 0)
{
    // Example: with key 5 present, that entry is chosen whatever the text. With key 0 and text
    // "Borçlu", only an exact, case-sensitive match is chosen. With key 0 and empty text, entry 0
    // is chosen. With unknown text such as "Xyz", the box ends up with no entry and empty text.
    int index = key > 0 ? box->findData(key) : -1;
    if (index < 0 && !text.isEmpty())
        index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0 && text.isEmpty() && key <= 0 && box->count() > 0)
        index = 0;
    box->setCurrentIndex(index);
    // On an editable box, index -1 alone can leave earlier typed text behind, so the edit text is
    // cleared as well.
    if (index < 0)
        box->setEditText(QString());
}

} // namespace

TformMusteriKayit::TformMusteriKayit(frame::MainWindowServices &main, QWidget *parent)
    : TformMusteriKayit(main, Variant::MainWindowChild, parent)
{
}

TformMusteriKayit::TformMusteriKayit(frame::MainWindowServices &main, Variant variant, QWidget *parent)
    : QWidget(parent), m_main(main)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Müşteri Kayit"));
    build();
    // A new customer starts with a due date 30 days from today. loadCustomer() keeps this date
    // when the loaded customer has none.
    OdemeTarihi->setDate(QDate::currentDate().addDays(30));
    // Only the main-window child gets duties. For the other variant m_duties stays null, which
    // closeEvent checks.
    if (variant == Variant::MainWindowChild) {
        setObjectName(QStringLiteral("formMusteriKayit"));
        frame::WorkingWindow::Options duties;
        duties.large = true;
        duties.menuItem = QStringLiteral("MenuYeniMusteri");
        duties.unfilterOnClose = frame::WorkingWindow::standardTables(main);
        m_duties = new frame::WorkingWindow(this, main, duties);
    }
    // Runs after build(), because it fills the combo boxes that build() creates.
    fillLists();
    if (variant == Variant::MainWindowChild) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        // With no primary screen the shift is null and nothing moves.
        const QPoint shift = screen ? controlShift(screen->geometry().size()) : QPoint();
        if (!shift.isNull())
            for (QWidget *control : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                control->move(control->pos() + shift);
    }
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

TformMusteriKayit::~TformMusteriKayit() = default;

void TformMusteriKayit::build()
{
    heading = new QLabel(QStringLiteral("Cari/Müşteri Ekle"), this);
    heading->setObjectName(QStringLiteral("heading"));
    heading->setAlignment(Qt::AlignCenter);
    QFont big = heading->font();
    // The heading is 6 points larger than the default font, and bold.
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    heading->setFont(big);
    heading->setGeometry(0, 18, 664, 40);

    auto lineEdit = [this](const char *name, int maxLength) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setMaxLength(maxLength); // the column's width: a longer text is not taken
        return edit;
    };
    auto comboBox = [this](const char *name) {
        auto *box = new QComboBox(this);
        box->setObjectName(QLatin1String(name));
        // NoInsert means a typed text is accepted as the box's text but is never added as an
        // entry, so chosenGroup() has to resolve it by name.
        box->setEditable(true); // a typed text that is not in the list is accepted
        box->setInsertPolicy(QComboBox::NoInsert);
        box->lineEdit()->setMaxLength(255);
        return box;
    };
    // created in tab order
    adiSoyadi = lineEdit("adiSoyadi", 50);
    btnListe = new QPushButton(QStringLiteral("Liste"), this);
    btnListe->setObjectName(QStringLiteral("btnListe"));
    // The button sits right of the name box, at 180 + 330 + 10 = 520, on the first row.
    btnListe->setGeometry(kBoxLeft + kBoxWidth + 10, kRowTop, 110, kRowHeight);
    ComboMusteriTipi = comboBox("ComboMusteriTipi");
    ComboMusteriGrubu = comboBox("ComboMusteriGrubu");
    faturaAdresi = lineEdit("faturaAdresi", 255);
    telefonNo = lineEdit("telefonNo", 30);
    vergiNo = lineEdit("vergiNo", 255);
    mail = lineEdit("mail", 255);
    OdemeTarihi = new QDateEdit(this);
    OdemeTarihi->setObjectName(QStringLiteral("OdemeTarihi"));
    OdemeTarihi->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    OdemeTarihi->setCalendarPopup(true);

    const std::pair<const char *, QWidget *> rows[] = {
        {"Cari Adı :", adiSoyadi},       {"Cari Tipi :", ComboMusteriTipi},     {"Cari Grubu :", ComboMusteriGrubu},
        {"Adres :", faturaAdresi},       {"Telefon No :", telefonNo},           {"T.C No/Vergi No :", vergiNo},
        {"E-Posta :", mail},             {"Ödeme Tarihi :", OdemeTarihi},
    };
    int row = 0;
    // The row counter drives each top position, so the order of the rows array is the on-screen
    // order.
    for (const auto &[text, box] : rows) {
        const int top = kRowTop + row++ * kRowStep;
        auto *label = new QLabel(QString::fromUtf8(text), this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setGeometry(kCaptionLeft, top, kCaptionWidth, kRowHeight);
        box->setGeometry(kBoxLeft, top, kBoxWidth, kRowHeight);
    }

    // After the loop row is 8, so the buttons start at 80 + 8 * 52 + 10 = 506.
    const int buttonsTop = kRowTop + row * kRowStep + 10;
    auto button = [this, buttonsTop](const char *name, const QString &text, int left, int width) {
        return frame::kit::placed(new QPushButton(text, this), name, QRect(left, buttonsTop, width, 44));
    };
    // The buttons sit at x 180, 295 and 430: each button's width plus a 15-pixel gap gives the
    // next one's left edge.
    Temizle = button("Temizle", QStringLiteral("Temizle"), kBoxLeft, 100);
    kaydet = button("kaydet", QStringLiteral("KAYDET"), kBoxLeft + 115, 120);
    Kapat = button("Kapat", QStringLiteral("Kapat"), kBoxLeft + 250, 100);
    QFont bold = kaydet->font();
    bold.setBold(true);
    kaydet->setFont(bold);

    connect(kaydet, &QPushButton::clicked, this, &TformMusteriKayit::kaydetClick);
    connect(btnListe, &QPushButton::clicked, this, &TformMusteriKayit::btnListeClick);
    connect(Temizle, &QPushButton::clicked, this, &TformMusteriKayit::TemizleClick);
    connect(Kapat, &QPushButton::clicked, this, &TformMusteriKayit::KapatClick);
}

void TformMusteriKayit::fillLists()
{
    ComboMusteriTipi->addItems({QStringLiteral("Borçlu"), QStringLiteral("Alacaklı"), QStringLiteral("Toptancı")});
    // No type and no group is preselected, so validate() makes the user choose both.
    ComboMusteriTipi->setCurrentIndex(-1);
    for (const CustomerGroup &group : CustomerGroups(m_main.shop().connection()).all())
        ComboMusteriGrubu->addItem(group.name, group.no);
    ComboMusteriGrubu->setCurrentIndex(-1);
}

QPoint TformMusteriKayit::controlShift(const QSize &screen)
{
    // down by the width, as the window always did, and only on screens above 801
    constexpr frame::kit::ControlShift shift{
        .wide = 153, .at1280 = 121, .at1024 = 101, .tall = 41, .low = 0, .downByWidth = true, .tallFrom = 802};
    return frame::kit::controlShift(shift, screen);
}

bool TformMusteriKayit::validate()
{
    // The checks run top to bottom and only the first empty field is reported. For example, with
    // both the name and the phone empty, only the name message appears and focus goes to
    // adiSoyadi.
    const struct {
        bool empty;
        QWidget *box;
        const char *message;
    } checks[] = {
        {adiSoyadi->text().isEmpty(), adiSoyadi, "Lütfen Müşteri Adını Giriniz."},
        {faturaAdresi->text().isEmpty(), faturaAdresi, "Lütfen Fatura Adresini Giriniz."},
        {telefonNo->text().isEmpty(), telefonNo, "Lütfen Telefon No yu Giriniz."},
        {ComboMusteriTipi->currentText().isEmpty(), ComboMusteriTipi, "Lütfen Müşteri Tipini Seçiniz."},
        {ComboMusteriGrubu->currentText().isEmpty(), ComboMusteriGrubu, "Lütfen Müşteri Grubunu seçiniz."},
    };
    for (const auto &check : checks) {
        if (check.empty) {
            // with no group at all, choosing one cannot help: say where groups are made
            const bool noGroups = check.box == ComboMusteriGrubu && ComboMusteriGrubu->count() == 0;
            dialogs::information(noGroups ? kNoGroupsYet : QString::fromUtf8(check.message), QString(), this);
            check.box->setFocus();
            return false;
        }
    }
    return true;
}

void TformMusteriKayit::kaydetClick()
{
    if (!validate())
        return;
    const std::optional<CustomerGroup> chosen = chosenGroup();
    if (!chosen)
        return;
    const CustomerGroup &group = *chosen;
    db::ShopData &shop = m_main.shop();

    CustomerDetails details;
    details.adiSoyadi = adiSoyadi->text();
    details.faturaAdresi = faturaAdresi->text();
    details.telefonNumarasi = telefonNo->text();
    details.musteriTipi = ComboMusteriTipi->currentText();
    details.musteriGrubAdi = group.name;
    details.musteriGrupNo = group.no;
    details.vergiNo = vergiNo->text();
    details.mail = mail->text();
    // Example: an edited customer without a due date shows the box's earlier date D, and
    // loadCustomer() stores D as m_noDueDateShown. Saving with D unchanged writes an empty date;
    // picking another date writes that date. In new mode the box's date is always written.
    const bool dueDateUntouched = m_noDueDateShown.isValid() && OdemeTarihi->date() == m_noDueDateShown;
    details.odemeTarihi = m_mode != Mode::YeniCari && dueDateUntouched ? QDate() : OdemeTarihi->date();

    Customers customers(shop.connection(), frame::recordStamp(frame::StampWording::Kasiyer));
    if (m_mode == Mode::YeniCari) {
        // A new customer leaves the form in new mode, cleared for the next entry.
        customers.add(details);
        shop.tableMusteriler.refresh();
        dialogs::information(QStringLiteral("Yeni Müşteri Kaydedildi."), QString(), this);
        TemizleClick();
        return;
    }
    // This updates the customer whose number loadCustomer() stored.
    customers.update(m_musteriNo, details);
    shop.tableMusteriler.refresh();
    afterEditSaved();
}

std::optional<CustomerGroup> TformMusteriKayit::chosenGroup()
{
    // the group goes by the number of the entry chosen; a typed name by the first group of that name
    const QString groupText = ComboMusteriGrubu->currentText();
    const int entry = ComboMusteriGrubu->currentIndex();
    // The entry's number is trusted only while the box still shows that entry's own text; once the
    // user has typed over it, the lookup goes by name instead.
    if (entry >= 0 && ComboMusteriGrubu->itemText(entry) == groupText)
        return CustomerGroup{ComboMusteriGrubu->itemData(entry).toInt(), groupText};
    const CustomerGroup found = CustomerGroups(m_main.shop().connection()).find(groupText);
    // A group number of 0 from find() means no group has that name.
    if (found.no != 0)
        return found;
    // With an empty group list the message says where groups are created; otherwise it names the
    // unknown text.
    dialogs::information(ComboMusteriGrubu->count() == 0
                             ? kNoGroupsYet
                             : QStringLiteral("\"%1\" adında bir cari grubu kayıtlı değil. Lütfen listeden bir grup seçiniz.")
                                   .arg(groupText),
                         QString(), this);
    ComboMusteriGrubu->setFocus();
    return std::nullopt;
}

void TformMusteriKayit::afterEditSaved()
{
    dialogs::information(QStringLiteral("Cari Başarılı bir şekilde Güncellendi."), QString(), this);
    TemizleClick();
    // an entry typed after this is a new customer, never written over the one just saved
    backToNewMode();
}

void TformMusteriKayit::backToNewMode()
{
    m_mode = Mode::YeniCari;
    m_musteriNo = 0;
    // With the date cleared, a later new customer's due date is always written as shown.
    m_noDueDateShown = QDate();
}

void TformMusteriKayit::TemizleClick()
{
    // Only the fields are cleared. The mode, m_musteriNo and the due-date memory stay, so after
    // Temizle in edit mode a save still updates the loaded customer.
    for (QLineEdit *edit : {adiSoyadi, faturaAdresi, telefonNo, vergiNo, mail})
        edit->clear();
    for (QComboBox *box : {ComboMusteriTipi, ComboMusteriGrubu}) {
        box->setCurrentIndex(-1);
        box->setEditText(QString());
    }
    adiSoyadi->setFocus();
}

void TformMusteriKayit::btnListeClick()
{
    // In GelenCari2 the customer came from the picker's "Cari Düzenle", so "Liste" is refused.
    if (m_mode == Mode::GelenCari2) {
        dialogs::information(QStringLiteral("Zaten Listeden Cariyi Çekmiş bulunuyorsunuz."), QString(), this);
        return;
    }
    // The check is on the shop's shared customer table; with no customers the picker is not
    // opened.
    if (m_main.shop().tableMusteriler.isEmpty()) {
        dialogs::information(QStringLiteral("Lütfen Önce Müşteri Ekleyiniz."), QString(), this);
        return;
    }
    // openPicker() is virtual; the version over the sales screen also blocks this window's input
    // while the picker is open.
    openPicker();
}

void TformMusteriKayit::openPicker()
{
    TformMusteriBilgileriD::open(m_main, *this, this);
}

void TformMusteriKayit::customerPicked(const PickedCustomer &customer)
{
    gelencariClick(customer.musteriNo);
}

void TformMusteriKayit::gelencariClick(int musteriNo)
{
    loadCustomer(musteriNo, Mode::GelenCari);
}

void TformMusteriKayit::loadCustomer(int musteriNo, Mode mode)
{
    // If the customer is missing, an Error is thrown before any state changes, so the form keeps
    // its earlier mode and fields.
    const std::optional<CustomerDetails> d = Customers(m_main.shop().connection(), {}).load(musteriNo);
    if (!d)
        throw Error(QStringLiteral("Cari/Müşteri bulunamadı; silinmiş olabilir."));
    m_mode = mode;
    m_musteriNo = musteriNo;
    adiSoyadi->setText(d->adiSoyadi);
    faturaAdresi->setText(d->faturaAdresi);
    telefonNo->setText(d->telefonNumarasi);
    vergiNo->setText(d->vergiNo);
    mail->setText(d->mail);
    // A missing due date leaves the box's current date in place, and the next line remembers that
    // date so that kaydetClick() can tell whether it was changed.
    if (d->odemeTarihi.isValid())
        OdemeTarihi->setDate(d->odemeTarihi);
    m_noDueDateShown = d->odemeTarihi.isValid() ? QDate() : OdemeTarihi->date();
    selectEntry(ComboMusteriTipi, d->musteriTipi);
    // The group is matched by its stored number first, then by its name, so a renamed group is
    // still found by number.
    selectEntry(ComboMusteriGrubu, d->musteriGrubAdi, d->musteriGrupNo);
}

void TformMusteriKayit::KapatClick()
{
    close();
}

void TformMusteriKayit::closeEvent(QCloseEvent *event)
{
    // Only the main-window child has duties to release; the close itself is always accepted.
    if (m_duties)
        m_duties->release();
    event->accept();
}

} // namespace accounts
