#pragma once

#include <QDialog>
#include <QHash>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;

namespace designer {

// "Alan Ekle": the document's sources with their columns, and the system
// texts; gives back the reference to put in a text ("[Kaynak."Alan"]", "[Date]").
class FieldPicker : public QDialog
{
    Q_OBJECT
public:
    FieldPicker(const QHash<QString, QStringList> &columns, QWidget *parent = nullptr);

    QTreeWidget *list = nullptr;
    // the chosen row's reference; empty while a source's title is chosen
    QString reference() const;
    static QString fieldReference(const QString &source, const QString &column);

    // asks, and gives the reference or an empty text
    static QString choose(const QHash<QString, QStringList> &columns, QWidget *parent);
};

} // namespace designer
