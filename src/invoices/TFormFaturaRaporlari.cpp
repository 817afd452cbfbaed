/*
 * Builds the "Fatura Raporlama" window. Its conditions are a customer name, a document number, a
 * record-date range and a document date-time range, and each range counts only when its box is
 * ticked. Each of the four kind keys passes these conditions to m_selection and, unless it
 * refuses, previews the invoice list from tableFatura. There are two ways in: the menu, which is
 * refused while a working window is open, and the invoice window, which opens it without that
 * check in a shorter layout with the lower keys moved up. "Temizle" clears the selection and
 * resets the ranges to the last 30 days.
 */
#include "TFormFaturaRaporlari.h"

#include "InvoiceKind.h"
#include "InvoiceListReport.h"

#include "accounts/CustomerNameBox.h"
#include "accounts/Customers.h"
#include "accounts/CustomerPicker.h"
#include "core/Clock.h"
#include "db/ShopData.h"
#include "frame/MainWindowServices.h"
#include "frame/WorkingWindow.h"
#include "platform/Dialogs.h"
#include "platform/ScreenScale.h"
#include "frame/WindowKit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimeEdit>

#include <tuple>

namespace invoices {

namespace {

using namespace frame::kit;

// Full layout: "Temizle" and "Kapat" start at 424 and, 46 high, end at 470 in a 500-high window.
// The short layout moves them to 368, 16 below the purchase keys that end at 352, in a 472-high
// window.
constexpr int kWidth = 605;
constexpr int kHeight = 500;
constexpr int kLowerKeysTop = 424;
constexpr int kShortHeight = 472;
constexpr int kShortLowerKeysTop = 368;

// Drops milliseconds so each bound carries only the hours, minutes and seconds the box displays.
QTime wholeSeconds(const QTime &t) { return QTime(t.hour(), t.minute(), t.second()); }

} // namespace

TFormFaturaRaporlari::TFormFaturaRaporlari(frame::MainWindowServices &main, const core::Clock &clock)
    // a dialog-type window: window managers keep only those in front of the window they stand over
    : QWidget(nullptr, Qt::Dialog), m_main(main), m_clock(clock), m_selection(main.shop())
{
    setObjectName(QStringLiteral("FormFaturaRaporlari"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Fatura Raporlama"));
    // the header filter is left for "Fatura Liste Rapor" on purpose
    m_duties = new frame::WorkingWindow(this, main, {});

    build();
    fillCustomers();
    // Sets the starting dates and clears the conditions before the keys are connected.
    BitBtn2Click();

    connect(BitBtn2, &QPushButton::clicked, this, &TFormFaturaRaporlari::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TFormFaturaRaporlari::BitBtn3Click);
    connect(BitBtn8, &QPushButton::clicked, this, &TFormFaturaRaporlari::BitBtn8Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TFormFaturaRaporlari::BitBtn6Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TFormFaturaRaporlari::BitBtn7Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TFormFaturaRaporlari::BitBtn4Click);
    connect(BitBtn5, &QPushButton::clicked, this, &TFormFaturaRaporlari::BitBtn5Click);
}

TFormFaturaRaporlari::~TFormFaturaRaporlari() = default;

void TFormFaturaRaporlari::build()
{
    resize(kWidth, kHeight);
    auto place = [](QWidget *w, int x, int y, int width, int height) { w->setGeometry(x, y, width, height); };

    place(namedLabel(this, "Label1", QStringLiteral("Müşteri Adi")), 20, 20, 100, 26);
    ComboBoxMusteri = named<QComboBox>(this, "ComboBoxMusteri");
    ComboBoxMusteri->setEditable(true);
    // Typed names are not added as items; the report reads the box's current text.
    ComboBoxMusteri->setInsertPolicy(QComboBox::NoInsert);
    place(ComboBoxMusteri, 130, 20, 390, 26);
    BitBtn8 = named<QPushButton>(this, "BitBtn8");
    BitBtn8->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    BitBtn8->setToolTip(QStringLiteral("Cari Listesi"));
    place(BitBtn8, 530, 18, 50, 30);

    place(namedLabel(this, "Label2", QStringLiteral("Belge No")), 20, 62, 100, 26);
    BelgeNo = named<QLineEdit>(this, "BelgeNo");
    place(BelgeNo, 130, 62, 200, 26);

    place(namedLabel(this, "Label3", QStringLiteral("Başlangıç")), 130, 102, 150, 20);
    place(namedLabel(this, "Label4", QStringLiteral("Bitiş")), 300, 102, 150, 20);

    // each box is ticked to use the range beside it
    auto range = [this, &place](const char *box, const QString &text, const char *from, const char *to, int y) {
        auto *tick = named<QCheckBox>(this, box);
        tick->setText(text);
        place(tick, 20, y, 105, 26);
        std::pair<QDateEdit *, QDateEdit *> dates{frame::kit::makeDateBox(from, this), frame::kit::makeDateBox(to, this)};
        place(dates.first, 130, y, 150, 26);
        place(dates.second, 300, y, 150, 26);
        // Returned as a tuple so std::tie can bind the box and both date boxes to members.
        return std::make_tuple(tick, dates.first, dates.second);
    };
    // The two ranges sit 42 pixels apart, at 124 and 166.
    std::tie(kayitTarihi, Ktarih1, Ktarih2) = range("kayitTarihi", QStringLiteral("Kayıt Tarihi"), "Ktarih1", "Ktarih2", 124);
    std::tie(belgeTarihi, tarih1, tarih2) = range("belgeTarihi", QStringLiteral("Belge Tarihi"), "tarih1", "tarih2", 166);
    saat1 = named<QTimeEdit>(this, "saat1");
    saat2 = named<QTimeEdit>(this, "saat2");
    for (QTimeEdit *t : {saat1, saat2})
        t->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    place(saat1, 130, 198, 150, 26);
    place(saat2, 300, 198, 150, 26);

    auto key = [this, &place](const char *name, const QString &text, int x, int y) {
        QPushButton *b = namedButton(this, name, text);
        place(b, x, y, 260, 46);
        return b;
    };
    BitBtn6 = key("BitBtn6", QStringLiteral("Satış Faturası"), 30, 250);
    BitBtn7 = key("BitBtn7", QStringLiteral("Satış İade Faturası"), 315, 250);
    BitBtn4 = key("BitBtn4", QStringLiteral("Alış Faturası"), 30, 306);
    BitBtn5 = key("BitBtn5", QStringLiteral("Alış İade Faturası"), 315, 306);
    BitBtn1 = key("BitBtn1", QStringLiteral("Raporla"), 30, kShortLowerKeysTop);
    // Built at the short layout's lower-key height, then hidden and left without a slot.
    BitBtn1->hide();
    BitBtn2 = key("BitBtn2", QStringLiteral("Temizle"), 30, kLowerKeysTop);
    BitBtn3 = key("BitBtn3", QStringLiteral("Kapat"), 315, kLowerKeysTop);

    // The hidden BitBtn1 is not in the tab chain.
    frame::kit::setTabChain({ComboBoxMusteri, BitBtn8, BelgeNo, kayitTarihi, Ktarih1, Ktarih2, belgeTarihi, tarih1,
                           tarih2, saat1, saat2, BitBtn6, BitBtn7, BitBtn4, BitBtn5, BitBtn2, BitBtn3});
}

TFormFaturaRaporlari *TFormFaturaRaporlari::openFromMenu(frame::MainWindowServices &main, const core::Clock &clock)
{
    // Only the menu entry checks for another open working window.
    if (frame::refuseWhileWorkingWindowOpen(main))
        return nullptr;
    auto *window = new TFormFaturaRaporlari(main, clock);
    screenscale::centreOnScreen(window);
    // without a parent (the main window is disabled under it), yet kept in front of it
    frame::kit::keepAbove(window, main.mainWidget());
    frame::kit::showInFront(window);
    return window;
}

TFormFaturaRaporlari *TFormFaturaRaporlari::openFromInvoiceWindow(frame::MainWindowServices &main,
                                                                  const core::Clock &clock)
{
    auto *window = new TFormFaturaRaporlari(main, clock);
    // The invoice window stays open behind this one, so the report window does not check for the
    // claim. It shrinks to the short height and moves its two lower keys up.
    window->resize(kWidth, kShortHeight);
    for (QPushButton *b : {window->BitBtn2, window->BitBtn3})
        b->move(b->x(), kShortLowerKeysTop);
    screenscale::centreOnScreen(window);
    // without a parent (the main window is disabled under it), yet kept in front of it
    frame::kit::keepAbove(window, main.mainWidget());
    frame::kit::showInFront(window);
    return window;
}

void TFormFaturaRaporlari::fillCustomers()
{
    accounts::fillCustomerBox(ComboBoxMusteri, accounts::Customers(m_main.shop().connection(), {}).names());
}

void TFormFaturaRaporlari::resetConditions()
{
    const QDate today = m_clock.now().date();
    // Both "from" dates go 30 days back from today and both "to" dates are today.
    for (QDateEdit *from : {tarih1, Ktarih1})
        from->setDate(today.addDays(-30));
    for (QDateEdit *to : {tarih2, Ktarih2})
        to->setDate(today);
    // the document moments take in the first day and the last one whole
    saat1->setTime(QTime(0, 0));
    saat2->setTime(QTime(23, 59, 59));
}

void TFormFaturaRaporlari::BitBtn2Click()
{
    // The earlier selection is dropped before the controls are reset.
    m_selection.clear();
    ComboBoxMusteri->setCurrentIndex(-1);
    ComboBoxMusteri->setEditText(QString());
    resetConditions();
    BelgeNo->clear();
    kayitTarihi->setChecked(false);
    belgeTarihi->setChecked(false);
}

void TFormFaturaRaporlari::BitBtn3Click() { close(); }

void TFormFaturaRaporlari::BitBtn8Click()
{
    accounts::openCustomerPicker(m_main, *this, this);
}

void TFormFaturaRaporlari::customerPicked(const accounts::PickedCustomer &customer)
{
    // When the customer is not listed, findData gives -1 and the box shows only the name, which
    // conditions() then reads as text.
    ComboBoxMusteri->setCurrentIndex(ComboBoxMusteri->findData(customer.musteriNo));
    ComboBoxMusteri->setEditText(customer.adiSoyadi);
}

// the keys write "İade"; the stored kinds "Iade"
void TFormFaturaRaporlari::BitBtn6Click() { runReport(InvoiceKind::SatisFaturasi); }
void TFormFaturaRaporlari::BitBtn7Click() { runReport(InvoiceKind::SatisIadeFaturasi); }
void TFormFaturaRaporlari::BitBtn4Click() { runReport(InvoiceKind::AlisFaturasi); }
void TFormFaturaRaporlari::BitBtn5Click() { runReport(InvoiceKind::AlisIadeFaturasi); }

InvoiceReportConditions TFormFaturaRaporlari::conditions(const QString &kind) const
{
    // The name and the number are passed as typed, even when empty. The document range joins each
    // date with its time box, for example tarih1 at 00:00:00 through tarih2 at 23:59:59 after a
    // reset.
    InvoiceReportConditions c;
    c.faturaTipi = kind;
    c.cariAdi = ComboBoxMusteri->currentText();
    c.belgeNo = BelgeNo->text();
    if (kayitTarihi->isChecked())
        c.kayitTarihi = InvoiceReportConditions::Days{Ktarih1->date(), Ktarih2->date()};
    if (belgeTarihi->isChecked())
        c.belgeTarihi = InvoiceReportConditions::Moments{QDateTime(tarih1->date(), wholeSeconds(saat1->time())),
                                                         QDateTime(tarih2->date(), wholeSeconds(saat2->time()))};
    return c;
}

void TFormFaturaRaporlari::runReport(const QString &kind)
{
    // A refusal from the selection shows its message and opens no preview.
    if (const std::optional<QString> refused = m_selection.select(conditions(kind))) {
        dialogs::information(*refused, QString(), this);
        return;
    }
    // The preview shows tableFatura as the selection just filtered it.
    previewInvoiceList(m_main.shop().tableFatura, this);
}

void TFormFaturaRaporlari::closeEvent(QCloseEvent *event)
{
    // Gives back the claim taken in the constructor.
    m_duties->release();
    event->accept();
}

} // namespace invoices
