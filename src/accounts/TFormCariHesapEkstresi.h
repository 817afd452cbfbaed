#pragma once

#include "AccountStatement.h"
#include "DatePicker.h"

#include <QPointer>

#include <optional>
#include <QWidget>

class QLabel;
class QPushButton;
class QTableWidget;

namespace db {
class Connection;
}

namespace accounts {

class TformAylikOdemeler;

// The account statement "Cari Hesap Ekstresi": one customer's journal rows
// with their totals, narrowed to a date range by "Tamam"; a collection or
// payment row opens its window in edit mode, and a delete there closes the
// statement too. "Raporla" previews the statement document and a sale's row
// its receipt copy. Over the sales screen (`TFormCariHesapEkstresi2`) it keeps
// the customer list from input while open.
class TFormCariHesapEkstresi : public QWidget
{
    Q_OBJECT
public:
    TFormCariHesapEkstresi(TformAylikOdemeler &list, int musteriNo, const QDate &today);

    int customer() const { return m_musteriNo; }
    // the whole account of another customer
    void showCustomer(int musteriNo);

    QLabel *Label2; // the customer's name
    QLabel *Label6; // total of `Alacak`
    QLabel *Label7; // total of `Borc`
    QLabel *Label9; // the balance figure
    QLabel *Label11; // the customer's MusteriNo
    DatePicker *tarih1;
    DatePicker *tarih2;
    QTableWidget *DBGrid1;
    QPushButton *BitBtn4; // "Tamam"
    QPushButton *BitBtn1; // "Raporla"
    QPushButton *BitBtn3; // "Excel"
    QPushButton *BitBtn2; // "KAPAT"

public Q_SLOTS:
    void BitBtn4Click();
    void BitBtn1Click();
    void BitBtn3Click();
    void DBGrid1DblClick();
    void G1Click(); // "Geriye Dönük Fişe Bak"

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    void showStatement(const Statement &statement);
    // the account or the range shown, read again
    void reload();
    bool refuseRange();
    const StatementRow *selectedRow() const;

    QPointer<TformAylikOdemeler> m_list;
    // the shop's, which outlives the list (the list's members go before its children)
    db::Connection &m_connection;
    int m_musteriNo;
    QDate m_today;
    bool m_twin;
    Statement m_shown;
    struct Range {
        QDate from, to;
    };
    std::optional<Range> m_range; // set by "Tamam"
};

void installStatementWindow();

} // namespace accounts
