/*
 * A window base for statements. It builds the scope choice (all records or two dates), the Göster
 * button, a two-column grid fed by StatementRows, a progress bar and the KAPAT button. arrange
 * lays these out around a name row and a figures box that the caller gives, and addFigure adds
 * bold value labels to that box. Pressing Göster turns the scope into a StatementRange through
 * checkedRange and passes it to showStatement. Switching scope calls resetDisplay, which calls
 * statementReset, empties the grid and blanks every label that figures() lists. Closing releases
 * the WorkingWindow duties made in the constructor.
 */
#include "StatementWindow.h"

#include "frame/WindowKit.h"

#include "core/Clock.h"
#include "core/TurkishText.h"
#include "db/ShopData.h"
#include "frame/DateRange.h"
#include "frame/MainWindowServices.h"
#include "frame/WorkingWindow.h"
#include "platform/Dialogs.h"
#include "platform/ScreenScale.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QProgressBar>
#include <QRadioButton>
#include <QTableView>

namespace products {

using namespace frame::kit;

StatementWindow::StatementWindow(QWidget *owner, frame::MainWindowServices &main, const char *objectName,
                                 const QString &title, const QString &firstColumn)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint), m_main(main)
{
    setObjectName(QLatin1String(objectName));
    // The window deletes itself once closed, so no pointer to it stays usable after close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    setListWindowBackground(this);

    tumKayitlar = named<QRadioButton>(this, "tumKayitlar");
    tumKayitlar->setText(QStringLiteral("Tüm Kayıtlar"));
    tumKayitlar->setChecked(true);
    zamanAraligi = named<QRadioButton>(this, "zamanAraligi");
    zamanAraligi->setText(QStringLiteral("Zaman Aralığı"));
    // The dates start at the last 30 days up to today. They stay disabled while "Tüm Kayıtlar" is
    // checked.
    const QDate today = core::systemClock().now().date();
    tarih1 = named<QDateEdit>(this, "tarih1");
    tarih1->setDate(today.addDays(-30));
    tarih2 = named<QDateEdit>(this, "tarih2");
    tarih2->setDate(today);
    for (QDateEdit *d : {tarih1, tarih2}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setEnabled(false);
    }
    BtnGosterS = namedButton(this, "BtnGosterS", QStringLiteral("Göster"));
    sg = named<QTableView>(this, "sg");
    // The grid's column count follows these two titles.
    m_rows = new StatementRows({firstColumn, QStringLiteral("Birim Adedi")}, this);
    sg->setModel(m_rows);
    sg->setColumnWidth(0, 129);
    sg->setColumnWidth(1, 114);
    sg->verticalHeader()->hide();
    sg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg->setSelectionBehavior(QAbstractItemView::SelectRows);
    sg->setSelectionMode(QAbstractItemView::SingleSelection);
    pBar = named<QProgressBar>(this, "pBar");
    // Range 0..1 at value 0 leaves the bar empty until a statement moves it.
    pBar->setRange(0, 1);
    pBar->setValue(0);
    Button3 = namedButton(this, "Button3", QStringLiteral("KAPAT"));
    for (QPushButton *b : {BtnGosterS, Button3})
        b->setMinimumHeight(32);

    connect(tumKayitlar, &QRadioButton::clicked, this, &StatementWindow::tumKayitlarClick);
    connect(zamanAraligi, &QRadioButton::clicked, this, &StatementWindow::zamanAraligiClick);
    connect(BtnGosterS, &QPushButton::clicked, this, &StatementWindow::BtnGosterSClick);
    connect(Button3, &QPushButton::clicked, this, &StatementWindow::Button3Click);

    frame::WorkingWindow::Options duties;
    duties.unfilterOnClose = frame::WorkingWindow::standardTables(main);
    m_duties = new frame::WorkingWindow(this, main, duties);
}

StatementWindow::~StatementWindow() = default;

void StatementWindow::arrange(QLayout *nameRow, QGroupBox *figures)
{
    auto *scope = new QGridLayout;
    scope->addWidget(tumKayitlar, 0, 0);
    scope->addWidget(zamanAraligi, 1, 0);
    scope->addWidget(namedLabel(this, "Label8", QStringLiteral("Başlangıç")), 0, 1);
    scope->addWidget(tarih1, 0, 2);
    scope->addWidget(namedLabel(this, "Label9", QStringLiteral("Bitiş")), 1, 1);
    scope->addWidget(tarih2, 1, 2);
    // Göster spans both scope rows, and the stretch on column 4 keeps the controls packed to the
    // left.
    scope->addWidget(BtnGosterS, 0, 3, 2, 1);
    scope->setColumnStretch(4, 1);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(pBar, 1);
    bottom->addWidget(Button3);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(nameRow);
    layout->addLayout(scope);
    auto *middle = new QHBoxLayout;
    middle->addWidget(sg, 1);
    middle->addWidget(figures, 1);
    layout->addLayout(middle, 1);
    layout->addLayout(bottom);
    resize(680, 420);
    screenscale::centreOnScreen(this);
}

QLabel *StatementWindow::addFigure(QGroupBox *figures, const char *name, const QString &caption)
{
    // The first call puts a form layout on the box, and later calls add their rows to it. The
    // label is returned for the caller to set.
    auto *form = qobject_cast<QFormLayout *>(figures->layout());
    if (!form)
        form = new QFormLayout(figures);
    auto *value = named<QLabel>(figures, name);
    QFont bold = value->font();
    bold.setBold(true);
    value->setFont(bold);
    form->addRow(caption, value);
    return value;
}

// A new SalesStatements is made on each call over the shop's current connection, and nothing is
// kept between calls.
SalesStatements StatementWindow::statements() { return SalesStatements(m_main.shop().connection()); }

void StatementWindow::resetDisplay()
{
    statementReset();
    m_rows->clear();
    BtnGosterS->setEnabled(true);
    // Each figure is set to a single blank, not left empty.
    for (QLabel *figure : figures())
        figure->setText(QStringLiteral(" "));
}

void StatementWindow::fillGrid(const QList<QStringList> &rows) { m_rows->setRows(rows); }

void StatementWindow::fillGrid(StatementRows::Source source)
{
    // a screenful and more: the first page fills the grid however tall it is
    m_rows->setSource(std::move(source), 100);
}

void StatementWindow::tumKayitlarClick()
{
    tarih1->setEnabled(false);
    tarih2->setEnabled(false);
    resetDisplay();
}

void StatementWindow::zamanAraligiClick()
{
    tarih1->setEnabled(true);
    tarih2->setEnabled(true);
    resetDisplay();
}

std::optional<StatementRange> StatementWindow::checkedRange()
{
    // All records need no date check.
    if (!zamanAraligi->isChecked())
        return StatementRange::allSales();
    // When refuseDateRange refuses the two dates, no range is returned and Göster shows nothing.
    if (frame::kit::refuseDateRange(tarih1, tarih2, core::systemClock().now().date(), this))
        return std::nullopt;
    return StatementRange::days(tarih1->date(), tarih2->date());
}

void StatementWindow::BtnGosterSClick()
{
    const std::optional<StatementRange> range = checkedRange();
    if (!range)
        return;
    dialogs::guarded([this, &range] {
        // range is dereferenced only here, after the nullopt check above.
        showStatement(*range);
    });
}

void StatementWindow::Button3Click() { close(); }

void StatementWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape closes the window as KAPAT does, and other keys keep their usual handling.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void StatementWindow::closeEvent(QCloseEvent *event)
{
    // The duties are released on every close, whether it comes from KAPAT, Escape or the title
    // bar, before the close is accepted.
    m_duties->release();
    event->accept();
}

} // namespace products
