/*
 * Shows a tool window of three grids listing customers with their amounts, each grid with a total.
 * The figures come from AccountDetail, computed once over a date scope. While the window is open,
 * the opener's input is blocked and the main widget is disabled; closeEvent undoes both, and the
 * window deletes itself on close. openForToday refuses with a message when no customer moved
 * today, while openForRange takes an optional day range and uses a default Filter without one.
 */
#include "TFormCARIDETAY.h"
#include "frame/InputGuard.h"

#include "AccountDetail.h"

#include "core/TurkishText.h"
#include "db/Connection.h"
#include "db/ShopData.h"
#include "frame/MainWindowServices.h"
#include "platform/Dialogs.h"
#include "platform/ScreenScale.h"

#include <QCloseEvent>
#include <QDate>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>

namespace accounts {

namespace {

QTableWidget *makeGrid(const char *name, QWidget *parent)
{
    // Each grid starts with one row and two columns, name and total. The name column stretches and
    // no cell can be edited.
    auto *grid = new QTableWidget(1, 2, parent);
    grid->setObjectName(QLatin1String(name));
    grid->setHorizontalHeaderLabels({QStringLiteral("Cari/Müşteri Adı"), QStringLiteral("Toplam Tutar")});
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grid->setMinimumWidth(300);
    return grid;
}

void fill(QTableWidget *grid, QLabel *total, const AccountDetail::Kind &kind)
{
    // an empty row when nobody is listed, as the grid always has one
    grid->setRowCount(qMax(1, int(kind.lines.size())));
    for (int row = 0; row < kind.lines.size(); ++row) {
        grid->setItem(row, 0, new QTableWidgetItem(kind.lines[row].name));
        // Amounts are formatted by formatN2 and right-aligned.
        auto *amount = new QTableWidgetItem(trtext::formatN2(kind.lines[row].amount));
        amount->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->setItem(row, 1, amount);
    }
    total->setText(trtext::formatN2(kind.total));
}

} // namespace

TFormCARIDETAY::TFormCARIDETAY(frame::MainWindowServices &main, const db::Filter &dateScope, QWidget *opener)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint), m_main(main), m_opener(opener)
{
    setObjectName(QStringLiteral("FormCARIDETAY"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("CARİ DETAY"));
    sg = makeGrid("sg", this);
    sg1 = makeGrid("sg1", this);
    sg2 = makeGrid("sg2", this);
    Label4 = new QLabel(this);
    Label6 = new QLabel(this);
    Label8 = new QLabel(this);
    pBar = new QProgressBar(this);
    pBar->setObjectName(QStringLiteral("pBar"));
    pBar->setRange(0, 1); // full once the figures below are in
    pBar->setValue(0);
    KAPAT = new QPushButton(QStringLiteral("KAPAT"), this);
    KAPAT->setObjectName(QStringLiteral("KAPAT"));

    auto *layout = new QGridLayout(this);
    // Each tuple holds a column's caption, its grid, its total label and the label's object name.
    // The loop places them on rows 0 to 2 of columns 0 to 2.
    const std::tuple<const char *, QTableWidget *, QLabel *, const char *> columns[] = {
        {"Borç  ile alış veriş yapan Cariler", sg, Label4, "Label4"},
        {"Tahsilat yapan Borç alınan Cariler", sg1, Label6, "Label6"},
        {"Ödeme yapılan Borç verilen Cariler", sg2, Label8, "Label8"}};
    int column = 0;
    for (const auto &[caption, grid, total, name] : columns) {
        total->setObjectName(QLatin1String(name));
        auto *title = new QLabel(QString::fromUtf8(caption), this);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        layout->addWidget(title, 0, column);
        layout->addWidget(grid, 1, column);
        auto *sum = new QHBoxLayout;
        sum->addWidget(new QLabel(QStringLiteral("TOPLAM : "), this));
        sum->addWidget(total, 1);
        layout->addLayout(sum, 2, column);
        ++column;
    }
    // The progress bar spans columns 0 and 1 of row 3, and KAPAT sits in column 2.
    layout->addWidget(pBar, 3, 0, 1, 2);
    layout->addWidget(KAPAT, 3, 2);
    connect(KAPAT, &QPushButton::clicked, this, &QWidget::close);
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    // The opener is blocked and the main widget disabled before the figures are computed.
    // closeEvent is the only place that releases both.
    if (m_opener)
        frame::blockInput(m_opener, true);
    if (QWidget *frame = main.mainWidget())
        frame->setEnabled(false);
    // This calls the class's own show(const AccountDetail &), which fills the grids, not
    // QWidget::show.
    show(AccountDetail::compute(main.shop().connection(), dateScope));
}

TFormCARIDETAY::~TFormCARIDETAY() = default;

TFormCARIDETAY *TFormCARIDETAY::openForToday(frame::MainWindowServices &main, QWidget *opener)
{
    // Today's scope is built once and used both for the check and for the window.
    const db::Filter today = db::onDay(QStringLiteral("Tarih"), QDate::currentDate());
    if (!AccountDetail::anyMovement(main.shop().connection(), today)) {
        dialogs::message(QStringLiteral("BÜGÜN İŞLEM YAPILAN CARİ/MÜŞTERİ BULUNAMADI."), {}, opener);
        return nullptr;
    }
    auto *window = new TFormCARIDETAY(main, today, opener);
    screenscale::inFrontOf(window, opener ? opener : main.mainWidget());
    // QWidget::show is named explicitly because the class's show overload hides the base one.
    window->QWidget::show();
    return window;
}

TFormCARIDETAY *TFormCARIDETAY::openForRange(frame::MainWindowServices &main, QWidget *opener,
                                             std::optional<std::pair<QDate, QDate>> range)
{
    const db::Filter scope =
        range ? db::daysBetween(QStringLiteral("Tarih"), range->first, range->second) : db::Filter();
    auto *window = new TFormCARIDETAY(main, scope, opener);
    // The range window's object name is replaced after construction.
    window->setObjectName(QStringLiteral("FormCARIDETAY2"));
    screenscale::inFrontOf(window, opener ? opener : main.mainWidget());
    window->QWidget::show();
    return window;
}

void TFormCARIDETAY::show(const AccountDetail &detail)
{
    fill(sg, Label4, detail.onAccount);
    fill(sg1, Label6, detail.collections);
    fill(sg2, Label8, detail.payments);
    // Setting the maximum fills the bar whatever its range.
    pBar->setValue(pBar->maximum()); // the figures are read whole, at once
}

// Restores what the constructor blocked; WA_DeleteOnClose then deletes the window.
void TFormCARIDETAY::closeEvent(QCloseEvent *event)
{
    if (m_opener)
        frame::blockInput(m_opener, false);
    if (QWidget *frame = m_main.mainWidget())
        frame->setEnabled(true);
    event->accept();
}

} // namespace accounts
