#pragma once

#include "ItemRef.h"

#include <QTreeWidget>

namespace designer {

class DesignModel;

// The page and its bands, each with its items, following the model's choice
// and choosing in it.
class DesignTree : public QTreeWidget
{
    Q_OBJECT
public:
    explicit DesignTree(DesignModel &model, QWidget *parent = nullptr);

    QTreeWidgetItem *node(const ItemRef &ref) const;

private:
    void rebuild();
    void follow();
    void choose(QTreeWidgetItem *current);

    DesignModel &m_model;
    bool m_quiet = false;
};

} // namespace designer
