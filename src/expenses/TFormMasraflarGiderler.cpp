/*
 * Runs the expense window: an add box whose save goes through Expenses::add, two clickable totals
 * (today and the last 30 days), a filter row, and a grid over the `MasrafGiderler` table. Every
 * filter is set on tableMasraflarGiderler itself, so the grid, the filter total and the report all
 * see the same rows. After a save or a delete the totals are recomputed and the list goes back to
 * every row through listAll. Both group boxes reread the group names from Expenses whenever they
 * are entered or opened. A WorkingWindow claim made in the constructor is released in closeEvent.
 */
#include "TFormMasraflarGiderler.h"

#include "ExpenseReport.h"
#include "frame/DateRange.h"
#include "frame/StripedGrid.h"
#include "frame/WindowKit.h"

#include "core/Clock.h"
#include "core/TurkishText.h"
#include "db/ShopData.h"
#include "frame/MainWindowServices.h"
#include "frame/Session.h"
#include "frame/WorkingWindow.h"
#include "platform/AmountKeyFilter.h"
#include "platform/ClickLabel.h"
#include "platform/Dialogs.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <functional>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace expenses {

using namespace frame::kit;

namespace {

const QString kTitle = QStringLiteral("Masraflar & Giderler");
const QSize kMinContent(900, 560);
// Margin values passed to shiftedMargins in resizeEvent, used together with the minimum content
// size above.
constexpr ControlShift kShift{153, 121, 0, 41, 17};

// The expense groups as the table holds them each time the box is entered or
// its list opened: groups added or deleted meanwhile (in "MASRAF GRUP EKLE
// LİSTELE", or at another till) show without reopening the window. What is
// typed or chosen stays.
class GroupNameBox : public QComboBox
{
public:
    GroupNameBox(std::function<QStringList()> names, QWidget *parent) : QComboBox(parent), m_names(std::move(names)) {}

    // Clears and refills the list but puts the typed text back with no entry selected. For
    // example, with "Kira" typed, the new list is loaded and the text still reads "Kira".
    void refill()
    {
        const QString text = currentText();
        // Without the blocker, clear() and setCurrentIndex would emit currentTextChanged, and on
        // the filter box that would rerun masrafGrupFilterChange each time focus comes in.
        const QSignalBlocker quiet(this);
        clear();
        addItems(m_names());
        setCurrentIndex(-1);
        setEditText(text);
    }

    void showPopup() override
    {
        refill();
        QComboBox::showPopup();
    }

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        // Focus coming back from the box's own popup skips the refill, since showPopup has just
        // done it.
        if (event->reason() != Qt::PopupFocusReason)
            refill();
        QComboBox::focusInEvent(event);
    }

private:
    std::function<QStringList()> m_names;
};

// Both group boxes are editable so a group can be typed, and NoInsert keeps typed text out of the
// list.
QComboBox *makeGroupBox(const char *name, std::function<QStringList()> names, QWidget *parent)
{
    auto *box = new GroupNameBox(std::move(names), parent);
    box->setObjectName(QLatin1String(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->lineEdit()->setMaxLength(255);
    box->setMinimumWidth(160);
    box->refill();
    return box;
}

// The total labels are clickable, larger and bold; a click sets the matching filter.
ClickLabel *makeTotal(const char *name, QWidget *parent)
{
    auto *label = new ClickLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setCursor(Qt::PointingHandCursor);
    QFont big = largerFont(label->font(), 4);
    big.setBold(true);
    label->setFont(big);
    return label;
}

} // namespace

TFormMasraflarGiderler::TFormMasraflarGiderler(frame::MainWindowServices &main, const core::Clock &clock, QWidget *parent)
    : QWidget(parent), tableMasraflarGiderler(main.shop().connection(), QStringLiteral("MasrafGiderler")),
      m_main(main), m_clock(clock), m_expenses(main.shop().connection(), clock)
{
    setObjectName(QStringLiteral("FormMasraflarGiderler"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kTitle);
    tableMasraflarGiderler.setParent(this);
    tableMasraflarGiderler.setObjectName(QStringLiteral("tableMasraflarGiderler"));

    frame::WorkingWindow::Options duties; // the claim and the panels; no check mark, no shared table
    duties.large = true;
    m_duties = new frame::WorkingWindow(this, main, duties);

    // The controls must exist before the dates and totals below are set.
    build();
    const QDate today = clock.now().date();
    // The range fields start at today − 30 through today, the same span as the "Aylık Gider"
    // total.
    tarih1->setDate(today.addDays(-30));
    tarih2->setDate(today);
    showTotals();
    listAll();
}

TFormMasraflarGiderler::~TFormMasraflarGiderler() = default;

TFormMasraflarGiderler *TFormMasraflarGiderler::open(frame::MainWindowServices &main)
{
    // Parented to the main widget and handed to addLargeChild, unlike the group window, which
    // stands on its own.
    auto *window = new TFormMasraflarGiderler(main, core::systemClock(), main.mainWidget());
    main.addLargeChild(window);
    return window;
}

void TFormMasraflarGiderler::build()
{
    m_content = new QWidget(this);

    auto *add = new QGroupBox(QStringLiteral("Masraf && Gider Ekle"), m_content);
    EdtGiderAdi = new QLineEdit(add);
    EdtGiderAdi->setObjectName(QStringLiteral("EdtGiderAdi"));
    EdtGiderAdi->setMaxLength(255);
    EdtGiderAciklamasi = new QPlainTextEdit(add);
    EdtGiderAciklamasi->setObjectName(QStringLiteral("EdtGiderAciklamasi"));
    // Tab moves to the next field instead of typing a tab into the note.
    EdtGiderAciklamasi->setTabChangesFocus(true);
    EdtGiderAciklamasi->setMaximumHeight(60);
    EdtGiderMiktari = new QLineEdit(add);
    EdtGiderMiktari->setObjectName(QStringLiteral("EdtGiderMiktari"));
    // digits and one decimal comma; a minus stays for the save, which reads it strictly, to refuse
    platform::AmountKeyFilter::install(EdtGiderMiktari, platform::AmountKeyFilter::Minus::Kept);
    EdtGiderMiktari->setMaxLength(20);
    const auto groupNames = [this] { return m_expenses.groupNames(); };
    masrafGrup = makeGroupBox("masrafGrup", groupNames, add);
    BitBtn1 = sizedButton(add, "BitBtn1", QStringLiteral("Masraf && Gideri Kaydet"), 34);
    // Button1 stays hidden; its slot is reused to empty the add box after a save.
    Button1 = sizedButton(add, "Button1", QStringLiteral("Button1"), 34);
    Button1->hide();
    auto *addGrid = new QGridLayout(add);
    const std::pair<const char *, QWidget *> fields[] = {{"Gider Adı Ne Olduğu *", EdtGiderAdi},
                                                         {"NOT*", EdtGiderAciklamasi},
                                                         {"Tutar*", EdtGiderMiktari},
                                                         {"Grup*", masrafGrup}};
    int row = 0;
    for (const auto &[caption, field] : fields) {
        addGrid->addWidget(new QLabel(QString::fromUtf8(caption), add), row, 0);
        addGrid->addWidget(field, row++, 1);
    }
    addGrid->addWidget(BitBtn1, row, 1);

    auto *totals = new QGroupBox(QStringLiteral("Analiz && Detay"), m_content);
    LabelGunluk = makeTotal("LabelGunluk", totals);
    LabelAylik = makeTotal("LabelAylik", totals);
    auto *totalsGrid = new QGridLayout(totals);
    totalsGrid->addWidget(new QLabel(QStringLiteral("Günlük Gider"), totals), 0, 0);
    totalsGrid->addWidget(LabelGunluk, 1, 0);
    totalsGrid->addWidget(new QLabel(QStringLiteral("Aylık Gider"), totals), 0, 1);
    totalsGrid->addWidget(LabelAylik, 1, 1);
    auto *hint = new QLabel(
        dialogs::displayText(QStringLiteral("*Giderleri Filtrelemek  için \r\nGider Kutucuklarda ki Sayılara Tıklayın.")),
        totals);
    totalsGrid->addWidget(hint, 2, 0, 1, 2);
    totalsGrid->setRowStretch(3, 1);

    tarih1 = makeDateBox("tarih1", m_content);
    tarih2 = makeDateBox("tarih2", m_content);
    masrafGrupFilter = makeGroupBox("masrafGrupFilter", groupNames, m_content);
    BtnZamanagore = sizedButton(m_content, "BtnZamanagore", QStringLiteral("Filtrele"), 34);
    BitBtn3 = sizedButton(m_content, "BitBtn3", QStringLiteral("Yenile"), 34);
    BitBtn2 = sizedButton(m_content, "BitBtn2", QStringLiteral("RAPORLA"), 34);
    Button2 = sizedButton(m_content, "Button2", QStringLiteral("KAPAT"), 34);
    Label5 = new QLabel(QStringLiteral("Toplam Gideriniz"), m_content);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label6 = makeTotal("Label6", m_content);
    // The filter total stays hidden until a range or group filter is applied, and Yenile hides it
    // again.
    Label5->hide();
    Label6->hide();
    auto *filterRow = new QHBoxLayout;
    const std::pair<const char *, QWidget *> filters[] = {
        {"Başlangıç", tarih1}, {"Bitiş", tarih2}, {"Grup", masrafGrupFilter}};
    for (const auto &[caption, field] : filters) {
        filterRow->addWidget(new QLabel(QString::fromUtf8(caption), m_content));
        filterRow->addWidget(field);
    }
    for (QWidget *w : std::initializer_list<QWidget *>{BtnZamanagore, BitBtn3, BitBtn2})
        filterRow->addWidget(w);
    filterRow->addStretch(1);
    filterRow->addWidget(Label5);
    filterRow->addWidget(Label6);
    filterRow->addWidget(Button2);

    m_model = new StripedGridModel(tableMasraflarGiderler, 5, this);
    db::GridModel::GridColumn date = gridColumn(QStringLiteral("Tarih"), QStringLiteral("TARİH"));
    // Only the date part is shown; a NULL date shows as empty.
    date.display = [](const QVariant &v) { return v.isNull() ? QString() : trtext::formatDate(v.toDateTime().date()); };
    m_model->setColumns({date, gridColumn(QStringLiteral("GiderAdi"), QStringLiteral("GİDERİN NE OLDUĞU")),
                         gridColumn(QStringLiteral("GiderAciklamasi"), QStringLiteral("NOT")),
                         gridColumn(QStringLiteral("GrupAdi"), QStringLiteral("GRUP ADI")),
                         gridColumn(QStringLiteral("Miktar"), QStringLiteral("TUTAR"), db::GridModel::Format::Currency,
                                    Qt::AlignRight | Qt::AlignVCenter)});
    DBGrid1 = new QTableView(m_content);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    setUpStripedGrid(DBGrid1, m_model);
    DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // A right-click in the grid opens the menu, whose one action deletes the current row.
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    QAction *s1 = PopupMenu1->addAction(QStringLiteral("Delete"));
    s1->setObjectName(QStringLiteral("S1"));

    auto *top = new QHBoxLayout;
    top->addWidget(add, 3);
    top->addWidget(totals, 2);
    auto *layout = new QVBoxLayout(m_content);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(top);
    layout->addLayout(filterRow);
    layout->addWidget(DBGrid1, 1);

    connect(BitBtn1, &QPushButton::clicked, this, &TFormMasraflarGiderler::BitBtn1Click);
    connect(Button1, &QPushButton::clicked, this, &TFormMasraflarGiderler::Button1Click);
    connect(LabelGunluk, &ClickLabel::clicked, this, &TFormMasraflarGiderler::LabelGunlukClick);
    connect(LabelAylik, &ClickLabel::clicked, this, &TFormMasraflarGiderler::LabelAylikClick);
    // Clicking the filter total lists the last 30 days, the same as the monthly label.
    connect(Label6, &ClickLabel::clicked, this, &TFormMasraflarGiderler::LabelAylikClick);
    connect(BtnZamanagore, &QPushButton::clicked, this, &TFormMasraflarGiderler::BtnZamanagoreClick);
    connect(masrafGrupFilter, &QComboBox::currentTextChanged, this, &TFormMasraflarGiderler::masrafGrupFilterChange);
    connect(BitBtn3, &QPushButton::clicked, this, &TFormMasraflarGiderler::BitBtn3Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFormMasraflarGiderler::BitBtn2Click);
    connect(Button2, &QPushButton::clicked, this, &TFormMasraflarGiderler::Button2Click);
    connect(s1, &QAction::triggered, this, &TFormMasraflarGiderler::S1Click);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu1->popup(DBGrid1->viewport()->mapToGlobal(at)); });
    // Esc in the expense-name box closes the window; see eventFilter.
    EdtGiderAdi->installEventFilter(this);
}

void TFormMasraflarGiderler::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // m_content is not in a layout of this widget, so it is placed by hand on each resize, inside
    // margins that shiftedMargins works out from the window size.
    const QMargins m = shiftedMargins(kShift, size(), kMinContent);
    m_content->setGeometry(rect().marginsRemoved(m));
}

bool TFormMasraflarGiderler::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == EdtGiderAdi && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        close();
        // Returning true swallows the Esc key.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TFormMasraflarGiderler::showTotals()
{
    // Both totals sum the whole table under their own filters, whatever the grid is listing.
    LabelGunluk->setText(trtext::formatCurrency(m_expenses.total(m_expenses.today())));
    LabelAylik->setText(trtext::formatCurrency(m_expenses.total(m_expenses.lastThirtyDays())));
}

void TFormMasraflarGiderler::showFilterTotal()
{
    // Moves to the first row. The total reads the table's current filter, so it matches the rows
    // listed.
    tableMasraflarGiderler.first();
    Label5->show();
    Label6->show();
    Label6->setText(trtext::formatCurrency(m_expenses.total(tableMasraflarGiderler.filter())));
}

void TFormMasraflarGiderler::listAll()
{
    // Drops every filter, so the grid lists all expenses, ordered by `Kimlik`.
    tableMasraflarGiderler.clearFilter();
    tableMasraflarGiderler.setOrder(QStringLiteral("Kimlik"), false);
    tableMasraflarGiderler.first();
}

void TFormMasraflarGiderler::BitBtn1Click()
{
    const NewExpense expense{EdtGiderMiktari->text(), EdtGiderAdi->text(), EdtGiderAciklamasi->toPlainText(),
                             masrafGrup->currentText()};
    Expenses::Saved saved;
    // If add throws inside guarded, saved keeps its defaults (Refusal::None with kimlik 0), and
    // the check below catches that.
    dialogs::guarded([&] { saved = m_expenses.add(expense, frame::recordStamp(frame::StampWording::Admin)); });
    switch (saved.refusal) {
    case Expenses::Refusal::NoAmount:
    case Expenses::Refusal::BadAmount:
        // Both amount refusals put the cursor back in the amount box with its text selected for
        // retyping.
        dialogs::information(Expenses::message(saved.refusal), QString(), this);
        EdtGiderMiktari->setFocus();
        EdtGiderMiktari->selectAll();
        return;
    case Expenses::Refusal::NoName:
        dialogs::information(Expenses::message(saved.refusal), QString(), this);
        EdtGiderAdi->setFocus();
        return;
    case Expenses::Refusal::None: break;
    }
    if (saved.kimlik == 0)
        return; // the error dialog has told why
    dialogs::information(QStringLiteral("YENİ GİDER BAŞARIYLA KAYDEDİLDİ."), QString(), this);
    // After a save, the totals are recomputed, the add box is emptied and the full list is shown.
    showTotals();
    Button1Click();
    listAll();
}

void TFormMasraflarGiderler::Button1Click()
{
    EdtGiderAdi->clear();
    EdtGiderAciklamasi->clear();
    EdtGiderMiktari->clear();
    // Both the index and the edit text are reset, since the editable box keeps typed text apart
    // from its selection.
    masrafGrup->setCurrentIndex(-1);
    masrafGrup->setEditText(QString());
}

// The day and month labels only filter the list; the filter total is left as it was.
void TFormMasraflarGiderler::LabelGunlukClick() { tableMasraflarGiderler.setFilter(m_expenses.today()); }

void TFormMasraflarGiderler::LabelAylikClick() { tableMasraflarGiderler.setFilter(m_expenses.lastThirtyDays()); }

void TFormMasraflarGiderler::BtnZamanagoreClick()
{
    if (refuseDateRange(tarih1, tarih2, m_clock.now().date(), this))
        return;
    // The date range always applies. The group is added with &= only when the box has text, and an
    // unknown name leaves no row.
    db::Filter filter = Expenses::range(tarih1->date(), tarih2->date());
    if (!masrafGrupFilter->currentText().isEmpty())
        filter &= m_expenses.group(masrafGrupFilter->currentText());
    tableMasraflarGiderler.setFilter(filter);
    showFilterTotal();
}

void TFormMasraflarGiderler::masrafGrupFilterChange()
{
    // Fires on every change of the box's text, typing included, and filters by group alone over
    // every date. An empty or unknown name lists no row.
    tableMasraflarGiderler.setFilter(m_expenses.group(masrafGrupFilter->currentText()));
    showFilterTotal();
}

void TFormMasraflarGiderler::BitBtn3Click()
{
    listAll();
    // Yenile also hides the filter total that a filter showed.
    Label5->hide();
    Label6->hide();
}

void TFormMasraflarGiderler::BitBtn2Click()
{
    dialogs::guarded([this] {
        // The report is bound to the table itself, so it prints the rows under the current filter
        // and order.
        ExpenseReport report(tableMasraflarGiderler);
        report.prepare();
        report.preview(this);
    });
}

void TFormMasraflarGiderler::S1Click()
{
    // Nothing happens when followGridRow returns false.
    if (!followGridRow(tableMasraflarGiderler, DBGrid1))
        return;
    // Deletes the row only after a yes. The totals and the full list are refreshed even when
    // remove fails inside guarded.
    if (!dialogs::askYesNo(QStringLiteral("Seçili Kaydı Silmek İstediğinizden Emin misiniz ?"), kTitle, this))
        return;
    dialogs::guarded([this] { tableMasraflarGiderler.remove(); });
    showTotals();
    listAll();
}

void TFormMasraflarGiderler::Button2Click() { close(); }

void TFormMasraflarGiderler::closeEvent(QCloseEvent *event)
{
    // The claim taken in the constructor is released before the window goes.
    if (m_duties)
        m_duties->release();
    event->accept();
}

} // namespace expenses
