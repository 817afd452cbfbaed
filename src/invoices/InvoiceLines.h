#pragma once

#include "LineAmounts.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

namespace db {
class Connection;
class DataSet;
}

namespace products {
struct Product;
}

namespace invoices {

// one working line as it is stored
struct WorkingLine {
    int no = 0;
    QString barkod;
    QString birim;
    QString iskonto1;   // the discount texts as typed
    QString iskonto2;
    QString urunAdi;
    QString urunNo;     // the product's key as decimal text
    int kdv = 0;
    qint64 miktar = 0;
    Money fiyat;
    LineAmounts amounts;
};

// The working lines of the invoice being entered (`GeciciFatura`), this
// till's only: several tills may each enter an invoice on one database, and
// each reads, changes and empties the lines of its own station. Every change
// stores the line's amounts recomputed (LineAmounts); the totals are always
// the sums over the stored lines, so nothing else keeps a running copy.
class InvoiceLines
{
public:
    explicit InvoiceLines(db::Connection &connection);
    ~InvoiceLines();

    // `geciciFatura`: this till's lines in the order they came
    db::DataSet &rows() { return *m_rows; }

    // A product picked or scanned: a new line of one unit at the price, or,
    // when a line carries its barcode, that line counted up by one (its price,
    // discounts and VAT rate stay as they are).
    enum class Added { NewLine, CountedUp };
    Added add(const products::Product &product, Money price);

    // A value typed into a line's cell (`Miktar`, `Birim`, `fiyat`, `KDV`,
    // `iskonto1`, `iskonto2`): the line is stored with its amounts computed
    // anew. A text that is no value for the column is refused with the
    // message returned, and the line keeps its values.
    std::optional<QString> change(int no, const QString &column, const QString &text);

    // A stored invoice's lines in place of this till's: each as it was
    // stored, its amounts computed anew. One transaction.
    void load(QList<WorkingLine> lines);

    void remove(int no);
    // empties this till's lines
    void clear();

    int count();
    bool isEmpty() { return count() == 0; }
    InvoiceTotals totals();
    QList<WorkingLine> lines();

private:
    std::optional<WorkingLine> line(int no);
    void insertLine(WorkingLine &fresh);
    void store(const WorkingLine &line);

    db::Connection &m_connection;
    std::unique_ptr<db::DataSet> m_rows;
};

// Empties this till's print copy of the invoice last saved (`GeciciFaturahizli`).
void clearPrintCopy(db::Connection &connection);

// Empties this till's working tables of the invoice window: its lines
// (`GeciciFatura`) and its print copy (`GeciciFaturahizli`), with the rows of
// either that belong to no till (left by a version that did not tell tills
// apart), so lines left by a crash never join a new invoice.
void emptyWorkingTables(db::Connection &connection);

} // namespace invoices
