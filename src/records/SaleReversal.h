#pragma once

#include "core/Money.h"

#include <optional>

namespace core {
class Clock;
}
namespace db {
class Connection;
}
namespace accounts {
class AccountJournal;
}

namespace records {

// Undoes a completed sale of the sales screen, whole or one line at a time:
// the stock goes back, the sale's rows in `Satislar`, `SatilanUrunler` and
// `satisHareketleri` are lowered or deleted, and the customer's account moves
// only with the sale's own "POS Satış" journal rows (through AccountJournal),
// so the balance is lowered by the debt part the sale put on it and never by
// money paid at the till. The account touched is the sale's own customer.
//
// Each call is one transaction: a failure throws Error and leaves stock,
// sale, lines, split, balance and journal as they were.
class SaleReversal
{
public:
    // clock: the moment an edited journal row records (`DetayliTarih`)
    SaleReversal(db::Connection &connection, const core::Clock &clock);

    // What a reversal gives back and how, split the way it books it: off the
    // customer's account (`borc`), to the card (`kart`), the rest in cash.
    struct Refund {
        Money cash;
        Money card;
        Money debt;
        Money total() const { return cash + card + debt; }
    };

    // What cancelSale() gives back: the sale's total, by its split row.
    // Error when the sale is not there.
    Refund saleRefund(int satisNo);

    // "Fişi İade Al": every line's stock back (a sell-by-amount line took none), lines, split row and sale
    // deleted, the sale's journal rows deleted with their effect.
    // Error when the sale is not there (cancelled meanwhile).
    void cancelSale(int satisNo);

    // What a line gives back: its amount less its share of the discount still
    // on the sale (`Kazanc`), the share in proportion to the line's part of the
    // lines left, rounded to the kuruş; the last line left gives back what is
    // left of the sale's total, so the lines given back one by one add up to
    // what the cancellation gives back. Split as returnLine() books it.
    // Error when the line is not there.
    Refund lineRefund(int urunSatisNo);

    // "Stok İade Al": one line (`UrunSatisNo`) taken back. The sale's total
    // goes down by the line's refund, its discount by the line's share, its
    // purchase value by the line's; the split parts go down by the refund in
    // the order borc, kart, nakit, each to 0 at most; the journal row's `Borc`
    // and the balance go down by what came off borc. The last line left goes
    // as cancelSale() would take the sale: the sale, its split row and its
    // journal rows go with it.
    struct LineReturned {
        int satisNo = 0;
        Money refund;            // what the customer gets back
        Money fromDebt;          // what came off borc (and the balance)
        bool saleDeleted = false;
    };
    LineReturned returnLine(int urunSatisNo);

private:
    struct Sale {
        int satisNo = 0;
        int musteriNo = 0;
        Money toplamTutar;
    };
    Sale readSale(int satisNo);
    struct Line {
        int satisNo = 0;
        int urunNo = 0;
        Money quantity;
        Money amount;
        Money cost;
        Money discountShare;
        Money refund;
        bool amountLine = false; // sold by amount: no stock behind it
        bool last = false;       // no other line of the sale is left
    };
    Line readLine(int urunSatisNo);
    // The sale's split row; nullopt when it has none.
    struct Split {
        int no = 0;
        Money borc, kart, nakit, indirim;
    };
    std::optional<Split> readSplit(int satisNo);
    // amount taken off the split's parts: debt first, then card, then cash,
    // each down to 0 at most; what no part holds is handed back in cash
    static Refund takeOff(Money amount, const std::optional<Split> &split);
    accounts::AccountJournal journal() const;

    db::Connection &m_connection;
    const core::Clock &m_clock;
};

} // namespace records
