/*
 * Builds the list window that the group and unit windows share from a Setup. It has a data set of
 * its own over the setup's table, ordered by the name column and shown in a grid through a
 * GridModel that edits rows in place. The search field narrows the list with a Contains match on
 * that column. Subclasses fill the add area and the footer and use refuseEmpty, refreshList and
 * deleteCurrent. Closing writes a pending grid edit, runs the subclass's closing and then releases
 * the WorkingWindow claim.
 */
#include "NameListWindow.h"

#include "frame/WindowKit.h"

#include "db/DataSet.h"
#include "db/ShopData.h"
#include "frame/MainWindowServices.h"
#include "frame/WorkingWindow.h"
#include "platform/Dialogs.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QLineEdit>
#include <QTableView>

namespace products {

using namespace frame::kit;

NameListWindow::NameListWindow(QWidget *owner, Setup setup)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint), m_setup(std::move(setup)),
      m_list(std::make_unique<db::DataSet>(m_setup.main->shop().connection(), m_setup.table))
{
    setObjectName(QLatin1String(m_setup.objectName));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_setup.title);
    setListWindowBackground(this);

    m_list->setObjectName(QStringLiteral("dSetgruplar"));
    m_list->setOrder(m_setup.nameColumn);
    m_list->open();

    auto *heading = namedLabel(this, m_setup.headingName, m_setup.heading);
    QFont headingFont = heading->font();
    headingFont.setPointSize(14);
    headingFont.setBold(true);
    heading->setFont(headingFont);

    GrupAdi = named<QLineEdit>(this, "GrupAdi");
    temizle = namedButton(this, "temizle", QStringLiteral("Yenile"));
    sil = namedButton(this, "sil", QStringLiteral("Sil"));
    kapat = namedButton(this, "kapat", QStringLiteral("KAPAT"));
    for (QPushButton *b : {temizle, sil, kapat})
        b->setMinimumSize(96, 36);
    m_grid = named<QTableView>(this, m_setup.gridName);
    m_model = new db::GridModel(*m_list, this);
    m_model->setColumns(m_setup.columns);
    setUpListGrid(m_grid, m_model, m_setup.widths);
    // Editing starts on a double click, the edit key or any typed key; edits that the model
    // refuses come back as editRejected and are shown as an error.
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::AnyKeyPressed);
    connect(m_model, &db::GridModel::editRejected, this,
            [this](const QString &message) { dialogs::error(message, {}, this); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 10, 14, 12);
    layout->addWidget(heading, 0, Qt::AlignHCenter);
    m_addArea = new QHBoxLayout;
    layout->addLayout(m_addArea);
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(namedLabel(this, "Label2", m_setup.searchLabel));
    searchRow->addWidget(GrupAdi, 1);
    searchRow->addWidget(temizle);
    layout->addLayout(searchRow);
    layout->addWidget(m_grid, 1);
    m_footer = new QHBoxLayout;
    m_footer->addStretch(1);
    m_footer->addWidget(sil);
    m_footer->addWidget(kapat);
    layout->addLayout(m_footer);

    connect(kapat, &QPushButton::clicked, this, &QWidget::close);
    connect(GrupAdi, &QLineEdit::textChanged, this, &NameListWindow::GrupAdiChange);

    // The claim is taken once every widget exists. The shared tables are handed over only when the
    // setup asks that closing remove their filters; otherwise the list is empty.
    m_duties = new frame::WorkingWindow(
        this, *m_setup.main,
        {true, false, false, m_setup.menuItem,
         m_setup.unfilterSharedTables ? frame::WorkingWindow::standardTables(*m_setup.main) : QList<db::DataSet *>()});
    moveToFirstRow(m_grid);
}

NameListWindow::~NameListWindow() = default;

db::Connection &NameListWindow::connection() const { return m_list->connection(); }

void NameListWindow::searchList(const QString &text)
{
    // a null text would be bound as NULL, which matches nothing
    m_list->setSearch(db::Search{m_setup.nameColumn, db::Match::Contains, text.isNull() ? QStringLiteral("") : text});
    moveToFirstRow(m_grid);
}

void NameListWindow::GrupAdiChange()
{
    // Text changes made while the field lacks the focus do not search; refreshList clears the
    // field and then searches on its own.
    if (GrupAdi->hasFocus())
        searchList(GrupAdi->text());
}

void NameListWindow::refreshList()
{
    GrupAdi->setFocus();
    GrupAdi->clear();
    searchList(QString());
}

bool NameListWindow::refuseEmpty(QLineEdit *field, const QString &message)
{
    if (!field->text().isEmpty())
        return false;
    dialogs::information(message, {}, this);
    field->setFocus();
    return true;
}

void NameListWindow::deleteCurrent(const QString &questionTitle,
                                   const std::function<std::optional<QString>(db::Connection &, int)> &refusal,
                                   const std::function<std::optional<QString>(db::DataSet &)> &remove)
{
    const int row = m_grid->currentIndex().row();
    // setRecNo counts from 1, so grid row 0 is record 1. With no current row, or a row the set
    // cannot reach, the focus simply returns to the search field.
    if (row < 0 || !m_list->setRecNo(row + 1)) {
        GrupAdi->setFocus();
        return;
    }
    // The refusal is checked before the yes/no question, so a row that may not go is refused
    // without asking; remove may still refuse when it checks again.
    if (const auto refused = refusal(connection(), m_list->currentKey())) {
        dialogs::information(*refused, {}, this);
        return;
    }
    if (!dialogs::askYesNo(QStringLiteral("Seçili Kaydı Silmek İstediğinizden Emin misiniz ?"), questionTitle, this))
        return;
    if (const auto refused = remove(*m_list))
        dialogs::information(*refused, {}, this);
    GrupAdi->setFocus();
}

void NameListWindow::closeEvent(QCloseEvent *event)
{
    // The order is fixed: first the pending edit, then the subclass's closing(), and only then the
    // release of the claim.
    m_model->commitPendingRow();
    closing();
    m_duties->release();
    event->accept();
}

} // namespace products
