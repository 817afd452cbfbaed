/*
 * Builds and wires the parts the two group windows share. buildGroupWindow creates the named
 * controls and their layout. setUpGroupGrid binds the grid to a GridModel over the groups data
 * set. searchGroups filters that data set by name. The grid's current-row changes reach the model,
 * and the model's refused edits come back as a warning over the window. A search first commits a
 * pending row edit, so the rows change only after a rename under way is written.
 */
#include "GroupWindowParts.h"

#include "WindowKit.h"

#include "db/DataSet.h"
#include "db/GridModel.h"
#include "platform/Dialogs.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace frame::kit {

GroupWindowControls buildGroupWindow(QWidget *window, const char *gridName, const GroupWindowTexts &texts)
{
    // The controls are created in tab order, because Qt's default focus chain follows the order in
    // which widgets are constructed.
    GroupWindowControls c;
    c.heading = new QLabel(texts.heading, window);
    c.heading->setAlignment(Qt::AlignCenter);
    QFont big = largerFont(c.heading->font(), 4);
    big.setBold(true);
    c.heading->setFont(big);

    c.addBox = new QGroupBox(window);
    auto *nameLabel = new QLabel(texts.nameLabel, c.addBox);
    c.Edit1 = named<QLineEdit>(c.addBox, "Edit1");
    c.Edit1->setMaxLength(255);
    c.BitBtn1 = namedButton(c.addBox, "BitBtn1", texts.add);
    auto *addRow = new QHBoxLayout(c.addBox);
    addRow->addWidget(nameLabel);
    addRow->addWidget(c.Edit1, 1);
    addRow->addWidget(c.BitBtn1);

    auto *searchLabel = new QLabel(texts.searchLabel, window);
    c.GrupAdi = named<QLineEdit>(window, "GrupAdi");
    // The refresh key's text is fixed here and not taken from texts, so both windows show the same
    // word.
    c.temizle = namedButton(window, "temizle", QStringLiteral("Yenile"));
    // The search row and the key row get no parent here; addLayout below adopts them into the
    // window's layout.
    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(searchLabel);
    searchRow->addWidget(c.GrupAdi, 1);
    searchRow->addWidget(c.temizle);

    c.grid = named<QTableView>(window, gridName);

    c.sil = namedButton(window, "sil", texts.remove);
    c.kapat = namedButton(window, "kapat", texts.close);
    auto *keys = new QHBoxLayout;
    keys->addStretch(1);
    keys->addWidget(c.sil);
    keys->addWidget(c.kapat);
    for (QPushButton *b : {c.BitBtn1, c.temizle, c.sil, c.kapat})
        b->setMinimumSize(100, 34);

    auto *layout = new QVBoxLayout(window);
    layout->addWidget(c.heading);
    layout->addWidget(c.addBox);
    layout->addLayout(searchRow);
    // The grid's stretch factor of 1 lets it take all the height the other rows leave.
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
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();
    // Only the number column gets a fixed width; the name column fills the rest through the
    // stretched last section.
    grid->setColumnWidth(0, 70);
    grid->horizontalHeader()->setStretchLastSection(true);
    // Each change of current row is passed to the model, which is where a rename in the row being
    // left gets written.
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, window,
                     [model](const QModelIndex &current) { model->currentRowChanged(current.row()); });
    QObject::connect(model, &db::GridModel::editRejected, window,
                     [window](const QString &message) { dialogs::warning(message, QString(), window); });
    return model;
}

void searchGroups(db::GridModel *model, db::DataSet &groups, const QString &nameField, const QString &text)
{
    model->commitPendingRow();
    if (text.isEmpty())
        groups.clearSearch();
    else
        groups.setSearch({nameField, db::Match::Contains, text});
}

} // namespace frame::kit
