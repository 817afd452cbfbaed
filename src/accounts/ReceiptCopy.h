#pragma once

#include "report/Report.h"

#include <QString>
#include <optional>

class QWidget;

namespace db {
class Connection;
}

namespace accounts {

// The receipt copy `frxGeriyeDonukFis` of a past sale (its design in
// documents/): its payment row
// (`satisHareketleri`), its sold lines (`SatilanUrunler`) and the shop's
// details on an 80 mm roll. It reads its own rows, so no shared table is left
// narrowed.
class ReceiptCopy
{
public:
    // The sale a journal row is about: its `SatisNo`, or, on rows written
    // without one, the text of `Aciklama` in front of " nolu". 0 when neither
    // holds a sale number.
    static int saleNumberOf(const QString &satisNo, const QString &aciklama);

    explicit ReceiptCopy(db::Connection &connection);

    // Lays the copy of the sale out; musteriNo, when given, keeps only that
    // customer's lines. Returns an empty text, or the message to show when
    // the sale has no lines (and prepares nothing).
    QString prepare(int satisNo, std::optional<int> musteriNo = std::nullopt);

    const report::Report &report() const { return m_report; }
    void preview(QWidget *parent) const;

private:
    db::Connection &m_connection;
    report::Report m_report;
};

// The receipt copy of a sale in the report engine's preview, or the message
// saying the sale is not there. For the windows that list past sales.
void showReceiptCopy(db::Connection &connection, int satisNo, std::optional<int> musteriNo, QWidget *parent);

} // namespace accounts
