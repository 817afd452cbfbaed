/*
 * Mirrors the model as a tree. Each band gets a top-level node whose ItemRef index is -1, with one
 * child per item. Each node stores its ItemRef, encoded under RefRole. designChanged rebuilds the
 * whole tree, and selectionChanged moves the current node to the model's choice. A user's change
 * of the current node selects that node in the model, and m_quiet keeps the tree's own changes
 * from being sent back to the model.
 */
#include "DesignTree.h"

#include "DesignModel.h"

#include <QHeaderView>

namespace designer {

namespace {

constexpr int RefRole = Qt::UserRole;

QString kindText(const report::Item &item)
{
    const QString text = item.text.simplified();
    // Long texts are cut. A 30-character text becomes its first 27 characters plus an ellipsis, 28
    // in all; a text of up to 28 characters is shown whole.
    const QString shown = text.size() > 28 ? text.left(27) + QChar(0x2026) : text;
    return shown.isEmpty() ? QString() : QStringLiteral("  ") + shown;
}

QVariant encode(const ItemRef &ref)
{
    // decode accepts only this three-value shape, and anything else decodes to the default
    // ItemRef.
    return QVariantList{int(ref.band.kind), ref.band.group, ref.index};
}

ItemRef decode(const QVariant &v)
{
    const QVariantList l = v.toList();
    if (l.size() != 3)
        return {};
    return ItemRef{{report::BandKind(l.at(0).toInt()), l.at(1).toInt()}, l.at(2).toInt()};
}

} // namespace

DesignTree::DesignTree(DesignModel &model, QWidget *parent) : QTreeWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("designTree"));
    setHeaderHidden(true);
    setColumnCount(1);
    connect(&m_model, &DesignModel::designChanged, this, &DesignTree::rebuild);
    connect(&m_model, &DesignModel::selectionChanged, this, &DesignTree::follow);
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *current) { choose(current); });
    rebuild();
}

void DesignTree::rebuild()
{
    // Clearing and inserting move the current node, which would fire choose and re-select in the
    // model, so m_quiet holds until the tree is complete.
    m_quiet = true;
    clear();
    const report::Design &d = m_model.design();
    for (const report::BandRef &band : report::designBands(d)) {
        auto *top = new QTreeWidgetItem(this, {report::bandTitle(band)});
        top->setData(0, RefRole, encode({band, -1}));
        QFont bold = top->font(0);
        bold.setBold(true);
        top->setFont(0, bold);
        const QList<report::Item> &items = *report::bandItems(d, band);
        for (int i = 0; i < items.size(); ++i) {
            auto *child = new QTreeWidgetItem(top, {report::itemTitle(items.at(i), i) + kindText(items.at(i))});
            child->setData(0, RefRole, encode({band, i}));
        }
    }
    expandAll();
    m_quiet = false;
    // Rebuilding loses the current node, so it is put back on the model's selection.
    follow();
}

QTreeWidgetItem *DesignTree::node(const ItemRef &ref) const
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem *top = topLevelItem(i);
        if (decode(top->data(0, RefRole)) == ref)
            return top;
        for (int c = 0; c < top->childCount(); ++c) {
            if (decode(top->child(c)->data(0, RefRole)) == ref)
                return top->child(c);
        }
    }
    return nullptr;
}

void DesignTree::follow()
{
    m_quiet = true;
    if (QTreeWidgetItem *n = node(m_model.selection())) {
        setCurrentItem(n);
        scrollToItem(n);
    }
    m_quiet = false;
}

void DesignTree::choose(QTreeWidgetItem *current)
{
    // A null current node, seen when the tree is cleared, chooses nothing.
    if (m_quiet || !current)
        return;
    m_model.select(decode(current->data(0, RefRole)));
}

} // namespace designer
