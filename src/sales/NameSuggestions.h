#pragma once

#include <QObject>
#include <QStringList>
#include <memory>

class QComboBox;
class QCompleter;
class QStringListModel;

namespace db {
class Connection;
class DataSet;
}

namespace sales {

// The names a name box offers, read from the database as the user types: the
// first few that begin with the typed text under Turkish case rules, in
// Turkish order. A screen so opens at once whatever the size of the
// catalogue, and offers names added after it opened.
class NameSuggestions : public QObject
{
    Q_OBJECT
public:
    static constexpr int Limit = 20;

    // box: an editable combo box; table and column: where its names live
    NameSuggestions(QComboBox &box, db::Connection &connection, const QString &table, const QString &column);
    ~NameSuggestions() override;

    // the names offered now
    QStringList offered() const;

private:
    void typed(const QString &text);

    QComboBox &m_box;
    QString m_column;
    std::unique_ptr<db::DataSet> m_names;
    QStringListModel *m_model = nullptr;
    QCompleter *m_completer = nullptr;
};

} // namespace sales
