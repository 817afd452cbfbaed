/*
 * Fills a combo box's completer with column names that start with the typed text. It queries the
 * database on each keystroke and offers at most Limit names.
 */
#include "NameSuggestions.h"

#include "db/DataSet.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QStringListModel>

namespace sales {

NameSuggestions::NameSuggestions(QComboBox &box, db::Connection &connection, const QString &table,
                                 const QString &column)
    : QObject(&box), m_box(box), m_column(column), m_names(std::make_unique<db::DataSet>(connection, table)),
      m_model(new QStringListModel(this)), m_completer(new QCompleter(m_model, this))
{
    m_names->setOrder(column);
    // the database has chosen the names already, by its own Turkish rules
    m_completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    m_completer->setMaxVisibleItems(15);
    box.setCompleter(m_completer);
    // textEdited fires only on user edits, so text set from code triggers no query.
    connect(box.lineEdit(), &QLineEdit::textEdited, this, &NameSuggestions::typed);
}

NameSuggestions::~NameSuggestions() = default;

QStringList NameSuggestions::offered() const { return m_model->stringList(); }

void NameSuggestions::typed(const QString &text)
{
    QStringList names;
    // Blank or whitespace-only text clears the list and hides the popup without a query.
    if (!text.trimmed().isEmpty()) {
        m_names->setSearch(db::Search{m_column, db::Match::StartsWith, text});
        if (!m_names->isOpen())
            m_names->open();
        // Stops at Limit names even when more rows match.
        for (bool more = m_names->first(); more && names.size() < Limit; more = m_names->next())
            names << m_names->text(m_column);
        m_names->close(); // keeps no statement open between keystrokes
    }
    m_model->setStringList(names);
    if (names.isEmpty())
        m_completer->popup()->hide();
    else
        m_completer->complete();
}

} // namespace sales
