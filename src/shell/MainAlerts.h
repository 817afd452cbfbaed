#pragma once

#include "db/Filter.h"

#include <QDate>
#include <array>
#include <functional>

namespace db {
class DataSet;
class ShopData;
}

namespace report {
struct Design;
class ReportOutput;
}

namespace shell {

class MainWindowParts;

// The three alert strips of the main window: low stock (`Panel1`, `Timer2`),
// expiry (`Panel2`, `Timer3`) and payments due (`Panel3`, `Timer5`).
enum class Alert { LowStock, Expiry, PaymentsDue };

// What the strips do, without their widgets: each tick tests a strip's
// condition with a query of its own (the shared tables' filters are left
// alone, so a tick never disturbs a window's narrowing) and flips its blink;
// a click narrows the shared table for the strip's report and lifts the
// filter afterwards; a dismissed strip keeps its close image hidden for the
// rest of the run. Dates are compared by day.
class MainAlerts
{
public:
    // parts gives the stock strips' product list (`frxReportuRUNLER`), which
    // belongs to the product windows; without it they open no report
    explicit MainAlerts(db::ShopData &shop, MainWindowParts *parts = nullptr);

    // "today"; the current date unless a test fixes it
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }
    QDate today() const;

    // the strip's condition: low stock at most 10 (no value: not counted);
    // expiry today or before, but after 29.02.2000; payment due at most two
    // days ahead, overdue included
    static db::Filter condition(Alert alert, const QDate &today);
    // the rows of the strip's report: low stock as the strip; expiry at most
    // ten days ahead, whatever the past date; payments due today, tomorrow
    // and the day after
    static db::Filter reportRows(Alert alert, const QDate &today);

    bool holds(Alert alert) const;

    struct Strip {
        bool visible = false;
        bool inverted = false;   // light text on the coloured background
    };
    // One timer tick: the strip shows exactly while its condition holds, and
    // its colours swap on every tick.
    Strip tick(Alert alert);
    bool inverted(Alert alert) const { return m_inverted[index(alert)]; }

    // A click on the strip: false when no row qualifies any more (the strip
    // is hidden), else the report was shown. The shared table's filter is
    // lifted afterwards; the expiry and payments reports leave their sort.
    // The report goes to the output's preview.
    bool click(Alert alert, report::ReportOutput &output, QWidget *parent = nullptr);

    void dismiss(Alert alert) { m_dismissed[index(alert)] = true; }
    bool isDismissed(Alert alert) const { return m_dismissed[index(alert)]; }

private:
    static int index(Alert alert) { return int(alert); }
    db::DataSet &table(Alert alert) const;

    db::ShopData &m_shop;
    MainWindowParts *m_parts;
    std::function<QDate()> m_today;
    std::array<bool, 3> m_inverted{};
    std::array<bool, 3> m_dismissed{};
};

} // namespace shell
