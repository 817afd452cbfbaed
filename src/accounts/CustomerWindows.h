#pragma once

class QWidget;

namespace frame {
class MainWindowServices;
}

namespace accounts {

// The customer windows the sales screen opens, without their classes.

// "Cari/Müşteri Ekle(CTRL+M)": the customer record window over the sales screen
void openCustomerRecordOverSalesScreen(frame::MainWindowServices &main, QWidget *salesWindow);
// "Cari Finans(CTRL+F)": the customer list over the sales screen
void openCustomerFinanceOverSalesScreen(frame::MainWindowServices &main, QWidget *salesWindow);

} // namespace accounts
