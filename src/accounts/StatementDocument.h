#pragma once

#include "report/Report.h"

#include <QDate>
#include <optional>

class QWidget;

namespace db {
class Connection;
}

namespace accounts {

// The account statement document `frxCariHesapEkstresi` (its design in
// documents/): one
// customer's journal rows, by `MusteriNo`, the whole account or a range of
// days, with the sums of both sides and their difference.
class StatementDocument
{
public:
    struct Range {
        QDate from;
        QDate to;
    };

    explicit StatementDocument(db::Connection &connection);
    // lays the statement out over the customer's rows as the database holds them now
    const report::PreparedReport &prepare(int musteriNo, std::optional<Range> range = std::nullopt);

    const report::Report &report() const { return m_report; }
    void preview(QWidget *parent) const;

private:
    db::Connection &m_connection;
    report::Report m_report;
};

} // namespace accounts
