/*
 * Builds the widgets the list and group windows share: read-only row grids, captioned boxes, and
 * date and receipt-number inputs. It also keeps a grid's current row and a DataSet's current
 * record in step. buildGroupWindow lays out a group window's controls and returns them in one
 * struct; setUpGroupGrid then gives its grid a model and searchGroups filters it. Each widget is
 * parented to the given window or box, so Qt deletes it with that parent.
 */
#include "ListWindowParts.h"

#include "AccountStatement.h"
#include "CustomerGrid.h"
#include "WindowShift.h"

#include "db/DataSet.h"
#include "db/GridModel.h"
#include "platform/Dialogs.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableView>
#include <QVBoxLayout>

namespace accounts {

// A grid for lists only: editing is off and every column stretches. setModel leaves the model with
// its own parent.
QTableView *makeListGrid(const char *name, db::GridModel *model, QWidget *parent)
{
    auto *grid = new QTableView(parent);
    grid->setObjectName(QLatin1String(name));
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    return grid;
}

// inside is reparented to the box, so it is deleted with the box whatever parent it had before.
QWidget *titledBox(const char *caption, QWidget *inside, QWidget *parent)
{
    auto *box = new QGroupBox(QString::fromUtf8(caption), parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 4, 4, 4);
    inside->setParent(box);
    layout->addWidget(inside);
    return box;
}

QDateEdit *makeDateBox(const char *name, QWidget *parent)
{
    auto *date = new QDateEdit(parent);
    date->setObjectName(QLatin1String(name));
    // The same dd.MM.yyyy format that DatePicker uses.
    date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    date->setCalendarPopup(true);
    return date;
}

QLineEdit *makeReceiptNoBox(const char *name, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    // The pattern allows only an empty text or up to nine digits. The largest value, 999999999,
    // still fits a 32-bit int.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), box));
    return box;
}

void selectDataSetRow(QTableView *grid, db::DataSet &dataSet)
{
    // currentIndex is 0-based here, and a negative value means no record. In that case the grid's
    // current row is left as it is.
    const int row = dataSet.currentIndex();
    if (row >= 0)
        grid->setCurrentIndex(grid->model()->index(row, 0));
}

void followGridSelection(QTableView *grid, db::DataSet &dataSet, QObject *context, std::function<void()> afterScroll)
{
    // context ends the connection when it is destroyed. dataSet is captured by reference, so it
    // must outlive context.
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, context,
                     [&dataSet, afterScroll = std::move(afterScroll)](const QModelIndex &current) {
                         // The 0-based grid row is compared with the data set's current index. A
                         // row set by selectDataSetRow therefore neither moves the record again
                         // nor calls afterScroll. setRecNo is 1-based, so grid row 0 becomes
                         // record 1.
                         if (current.isValid() && current.row() != dataSet.currentIndex()) {
                             dataSet.setRecNo(current.row() + 1);
                             afterScroll();
                         }
                     });
}

bool refuseDateRange(QDateEdit *start, QDateEdit *end, const QDate &today, QWidget *window)
{
    // checkRange returns an empty message for an accepted range. Otherwise the message is shown,
    // focus goes to the field it names, and true tells the caller to stop.
    const AccountStatement::Refusal refusal = AccountStatement::checkRange(start->date(), end->date(), today);
    if (refusal.message.isEmpty())
        return false;
    dialogs::information(refusal.message, QString(), window);
    (refusal.focus == AccountStatement::Field::Start ? start : end)->setFocus();
    return true;
}

GroupWindowControls buildGroupWindow(QWidget *window, const char *gridName, const GroupWindowTexts &texts)
{
    // Sets the object name and returns the same pointer with its type kept, so creating, naming
    // and assigning a control fit on one line.
    const auto named = [](auto *control, const char *name) {
        control->setObjectName(QLatin1String(name));
        return control;
    };
    GroupWindowControls c;
    c.heading = new QLabel(texts.heading, window);
    c.heading->setAlignment(Qt::AlignCenter);
    QFont big = largerFont(c.heading->font(), 4);
    big.setBold(true);
    c.heading->setFont(big);

    c.addBox = new QGroupBox(window);
    auto *nameLabel = new QLabel(texts.nameLabel, c.addBox);
    c.Edit1 = named(new QLineEdit(c.addBox), "Edit1");
    // A new group name is capped at 255 characters.
    c.Edit1->setMaxLength(255);
    c.BitBtn1 = named(new QPushButton(texts.add, c.addBox), "BitBtn1");
    auto *addRow = new QHBoxLayout(c.addBox);
    addRow->addWidget(nameLabel);
    addRow->addWidget(c.Edit1, 1);
    addRow->addWidget(c.BitBtn1);

    auto *searchLabel = new QLabel(texts.searchLabel, window);
    c.GrupAdi = named(new QLineEdit(window), "GrupAdi");
    // This button's caption is fixed, unlike the other captions, which come from texts.
    c.temizle = named(new QPushButton(QStringLiteral("Yenile"), window), "temizle");
    // searchRow and keys have no widget parent; they are owned once they are added to the window's
    // layout below.
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(c.GrupAdi, 1);
    searchRow->addWidget(c.temizle);

    c.grid = named(new QTableView(window), gridName);

    c.sil = named(new QPushButton(texts.remove, window), "sil");
    c.kapat = named(new QPushButton(texts.close, window), "kapat");
    auto *keys = new QHBoxLayout;
    keys->addStretch(1);
    keys->addWidget(c.sil);
    keys->addWidget(c.kapat);
    // All four buttons share one minimum size of 100 by 34.
    for (QPushButton *b : {c.BitBtn1, c.temizle, c.sil, c.kapat})
        b->setMinimumSize(100, 34);

    // Constructing the layout on window installs it there. The grid gets stretch 1, so it takes
    // any extra height.
    auto *layout = new QVBoxLayout(window);
    layout->addWidget(c.heading);
    layout->addWidget(c.addBox);
    layout->addLayout(searchRow);
    layout->addWidget(c.grid, 1);
    layout->addLayout(keys);
    return c;
}

db::GridModel *setUpGroupGrid(QTableView *grid, db::DataSet &groups, const QString &noField,
                              const QString &nameField, const QString &nameTitle, QWidget *window)
{
    auto *model = new db::GridModel(groups, window);
    model->setColumns({
        gridColumn(noField, QStringLiteral("NO"), db::GridModel::Format::Text, Qt::AlignCenter),
        gridColumn(nameField, nameTitle, db::GridModel::Format::Text, Qt::AlignLeft | Qt::AlignVCenter, true),
    });
    // Rows are selected whole, one at a time. The number column is 70 pixels wide and the name
    // column takes the rest.
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    grid->setColumnWidth(0, 70);
    grid->horizontalHeader()->setStretchLastSection(true);
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, window,
                     [model](const QModelIndex &current) { model->currentRowChanged(current.row()); });
    // An edit the model refuses comes back as editRejected and is shown as a warning over the
    // window.
    QObject::connect(model, &db::GridModel::editRejected, window,
                     [window](const QString &message) { dialogs::warning(message, QString(), window); });
    return model;
}

void searchGroups(db::GridModel *model, db::DataSet &groups, const QString &nameField, const QString &text)
{
    // A rename under way is written before the search changes which rows the data set holds.
    model->commitPendingRow();
    if (text.isEmpty())
        groups.clearSearch();
    else
        groups.setSearch({nameField, db::Match::Contains, text});
}

} // namespace accounts
