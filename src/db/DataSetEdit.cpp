/*
 * Edits a data set's rows by their counter key. Changes collect in m_buffer, and m_dirty records
 * which columns were set. post sends only those columns, through Connection's insert or
 * updateByKey, then invalidates the view so the next read is fresh and returns to the new or
 * edited key. cancel drops the buffer without touching the database or the rows read.
 */
#include "DataSet.h"

#include "Connection.h"

#include "core/Error.h"

// Editing a data set: append, edit, post, cancel and remove, by the key.

namespace db {

void DataSet::append()
{
    // A pending edit or insert is dropped silently; its values are lost.
    if (m_state != State::Browse)
        cancel();
    // One null value per column; columns never set are left out of the INSERT.
    m_buffer = QVariantList(m_schema.columns.size());
    m_dirty.clear();
    m_state = State::Insert;
}

void DataSet::edit()
{
    // A second edit keeps the buffer and the values already set.
    if (m_state == State::Edit)
        return;
    if (m_state == State::Insert)
        throw Error(QStringLiteral("Yeni kayıt henüz kaydedilmedi."));
    ensureQueried();
    if (m_pos < 0 || m_pos >= m_rows.size())
        throw Error(QStringLiteral("Düzenlenecek kayıt bulunamadı."));
    m_buffer = m_rows[m_pos];
    m_dirty.clear();
    // The key is kept apart from the buffer, so post updates this row even after the view moves or
    // is read again.
    m_editKey = m_keyIndex >= 0 ? m_rows[m_pos][m_keyIndex].toInt() : 0;
    m_state = State::Edit;
}

void DataSet::requireEditing(const char *verb) const
{
    if (m_state == State::Browse)
        throw Error(QStringLiteral("%1: kayıt düzenleme durumunda değil.").arg(QLatin1String(verb)));
}

void DataSet::setValue(const QString &column, const QVariant &value)
{
    requireEditing("setValue");
    const int c = m_schema.indexOf(column);
    if (c < 0)
        throw Error(QStringLiteral("%1 tablosunda %2 alanı yok.").arg(m_schema.name, column));
    const ColumnType type = m_schema.columns[c].type;
    if (type == ColumnType::Counter)
        throw Error(QStringLiteral("%1 alanı veritabanınca verilir.").arg(m_schema.columns[c].name));
    // converting now reports a bad value at the field, before anything is written
    m_buffer[c] = m_connection.fromSql(m_connection.toSql(value, type), type);
    m_dirty.insert(c);
}

void DataSet::setText(const QString &column, const QString &text)
{
    setValue(column, text.isEmpty() ? QVariant() : QVariant(text));
}

void DataSet::post()
{
    if (m_state == State::Browse)
        return;
    if (m_state == State::Insert) {
        QVariantMap values;
        for (int c : std::as_const(m_dirty))
            values.insert(m_schema.columns[c].name, m_buffer[c]);
        // Only dirty columns are sent; the database gives the counter.
        const int id = m_connection.insert(m_schema.name, values);
        m_lastInsertId = id;
        // Once set, invalidate keeps this key, so the new row becomes current after the next read.
        m_wantedKey = id;
    } else {
        // With no dirty column nothing is written, but the view is still read again.
        if (!m_dirty.isEmpty()) {
            QVariantMap values;
            for (int c : std::as_const(m_dirty))
                values.insert(m_schema.columns[c].name, m_buffer[c]);
            if (m_connection.updateByKey(m_schema.name, m_editKey, values) == 0)
                throw Error(QStringLiteral("Kayıt bulunamadı; başka bir işlemle silinmiş olabilir."));
        }
        m_wantedKey = m_editKey;
    }
    m_state = State::Browse;
    m_dirty.clear();
    m_buffer.clear();
    invalidate();
}

void DataSet::cancel()
{
    m_state = State::Browse;
    m_dirty.clear();
    // Rows are neither read again nor announced: nothing in the database changed.
    m_buffer.clear();
}

void DataSet::remove()
{
    if (m_state != State::Browse)
        cancel();
    ensureQueried();
    if (m_pos < 0 || m_pos >= m_rows.size())
        throw Error(QStringLiteral("Silinecek kayıt bulunamadı."));
    const int key = m_rows[m_pos][m_keyIndex].toInt();
    m_connection.exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                          .arg(Connection::quoteName(m_schema.name),
                               Connection::quoteName(m_schema.columns[m_keyIndex].name)),
                      {key});
    // the deleted key is not found again, so the row that takes its place
    // (same index) becomes current
    m_wantedKey.reset();
    invalidate();
}

int DataSet::appendRow(const QVariantMap &values)
{
    append();
    // A value that fails to convert throws here, and the data set stays in Insert.
    for (auto it = values.begin(); it != values.end(); ++it)
        setValue(it.key(), it.value());
    post();
    // This is the key post received from the database.
    return m_lastInsertId;
}

} // namespace db
