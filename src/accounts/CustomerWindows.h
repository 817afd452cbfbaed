#pragma once

#include <QDate>

#include <optional>
#include <utility>

class QWidget;

namespace frame {
class MainWindowServices;
}

namespace accounts {

// The customer windows other folders open, without their classes.

// "Cari/Müşteri Ekle(CTRL+M)": the customer record window over the sales screen
void openCustomerRecordOverSalesScreen(frame::MainWindowServices &main, QWidget *salesWindow);
// "Cari Finans(CTRL+F)": the customer list over the sales screen
void openCustomerFinanceOverSalesScreen(frame::MainWindowServices &main, QWidget *salesWindow);

// "CARİ DETAY" of the day summary's "Veresiye Detay": the journal's rows dated
// today; without any, its message and no window
void openAccountDetailForToday(frame::MainWindowServices &main, QWidget *opener);
// "CARİ DETAY" of the sales statistics: from and through the given days when
// range is set, else over all dates
void openAccountDetailForRange(frame::MainWindowServices &main, QWidget *opener,
                               std::optional<std::pair<QDate, QDate>> range);

} // namespace accounts
