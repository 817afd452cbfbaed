#include "SqlDataSource.h"

#include "core/Error.h"
#include "core/TurkishText.h"

#include <QSqlError>
#include <QSqlRecord>

namespace report {

namespace {

// Amounts are stored as integer ten-thousandths.
QVariant storedMoney(const QVariant &stored)
{
    bool isInteger = false;
    const qlonglong raw = stored.toLongLong(&isInteger);
    if (stored.typeId() != QMetaType::QString && stored.typeId() != QMetaType::Double && isInteger)
        return QVariant::fromValue(Money::fromRaw(raw));
    // Stored as text or a floating number by some other writer: read its digits.
    QString text = stored.typeId() == QMetaType::Double ? QString::number(stored.toDouble(), 'f', 4)
                                                        : stored.toString();
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    const auto amount = trtext::parseAmount(text);
    return amount ? QVariant::fromValue(*amount) : QVariant();
}

QVariant toDateTime(const QVariant &stored)
{
    if (stored.typeId() == QMetaType::QDateTime)
        return stored;
    const QString text = stored.toString().trimmed();
    QDateTime dt = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid())
        dt = QDateTime::fromString(text, Qt::ISODate);
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
        if (d.isValid())
            dt = QDateTime(d, QTime(0, 0));
    }
    return dt.isValid() ? QVariant(dt) : QVariant();
}

} // namespace

SqlDataSource::SqlDataSource(const QSqlDatabase &db, const QString &select, QHash<QString, FieldKind> kinds)
    : m_query(db)
{
    m_query.setForwardOnly(false);
    if (!m_query.exec(select))
        throw Error(QStringLiteral("Rapor verisi okunamadı: %1").arg(m_query.lastError().text()));
    const QSqlRecord record = m_query.record();
    for (int i = 0; i < record.count(); ++i) {
        m_fields.append(record.fieldName(i));
        m_kinds.append(kinds.value(record.fieldName(i).toLower(), FieldKind::Plain));
    }
    m_query.first();
}

QHash<QString, FieldKind> SqlDataSource::kindsFromSchema(const QSqlDatabase &db)
{
    QHash<QString, FieldKind> kinds;
    for (const QString &table : db.tables()) {
        QSqlQuery info(db);
        if (!info.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(QString(table).replace(u'"', QStringLiteral("\"\"")))))
            continue;
        while (info.next()) {
            const QString column = info.value(1).toString().toLower();
            const QString declared = info.value(2).toString().toUpper();
            auto has = [&](const char *word) { return declared.contains(QLatin1String(word)); };
            if (has("MONEY") || has("CURRENCY") || has("DECIMAL") || has("NUMERIC"))
                kinds.insert(column, FieldKind::Money);
            else if (has("DATE") || has("TIME"))
                kinds.insert(column, FieldKind::DateTime);
            else if (has("BOOL") || has("BIT") || has("YESNO"))
                kinds.insert(column, FieldKind::Bool);
        }
    }
    return kinds;
}

void SqlDataSource::first() { m_query.first(); }
void SqlDataSource::next() { m_query.next(); }
bool SqlDataSource::eof() const { return !m_query.isValid(); }

QVariant SqlDataSource::value(const QString &field) const
{
    const int column = m_fields.indexOf(field);
    if (column < 0 || eof())
        return {};
    const QVariant stored = m_query.value(column);
    if (stored.isNull())
        return {};
    switch (m_kinds.at(column)) {
    case FieldKind::Money:
        return storedMoney(stored);
    case FieldKind::DateTime:
        return toDateTime(stored);
    case FieldKind::Bool:
        return stored.toInt() != 0;
    case FieldKind::Plain:
        break;
    }
    return stored;
}

} // namespace report
