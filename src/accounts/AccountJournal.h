#pragma once

#include "core/Money.h"
#include "core/Clock.h"
#include "core/RecordStamp.h"

#include <QString>
#include <QVariantMap>
#include <optional>

namespace db {
class Connection;
}

namespace accounts {

// `HareketTipi`: the five kinds of journal row
namespace kind {
inline const QString PosSatis = QStringLiteral("POS Satış");
inline const QString PosIade = QStringLiteral("POS İade");
inline const QString Tahsilat = QStringLiteral("Tahsilat");
inline const QString Odeme = QStringLiteral("Ödeme");
inline const QString Fatura = QStringLiteral("FATURA");
} // namespace kind

// The side of a row an amount is on: `Borc` raises the customer's balance,
// `Alacak` lowers it.
enum class Side { Debit, Credit };

// A new row of `cariHareketleri`. The journal fills `Tarih`, `DetayliTarih`,
// `Bakiye`, `MusteriAdi` and the record stamp itself.
struct JournalRow {
    int musteriNo = 0;
    QString hareketTipi;
    QString islemTipi;
    std::optional<Money> borc;   // nullopt: the side stays empty (reads as 0)
    std::optional<Money> alacak;
    QString satisNo;             // empty: not written
    QString aciklama;            // empty: not written
    core::StampWording stamp = core::StampWording::Kullanici;
};

// Which row an edit or a delete means. `SatisNo` values of different kinds
// can be equal, so a row is never found by its number alone.
struct JournalKey {
    int musteriNo = 0;
    QString hareketTipi;
    QString satisNo;
    QString islemTipi; // compared when not empty (invoices)
};

// The account journal and the balance rule, in one place for every writer:
// sale completion, returns, collections and payments, invoices, cancellations.
//
// A row's effect on the customer's balance `Musteriler.ToplamBorc` is
// `Borc` - `Alacak`. Writing a row adds its effect, editing adds the change of
// its effect, deleting subtracts it. The balance changes in SQL by a delta in
// the same transaction as the row, and the balance before (`Bakiye`) is read
// inside it, after the customer's row is locked by that change, so two
// stations posting to one customer never lose each other's change.
//
// Every call is one transaction, or a part of the caller's when one is open
// (transactions nest): the caller's rows, the journal row and the balance are
// then written whole or not at all. Failures throw Error and change nothing.
class AccountJournal
{
public:
    // stamps: the writer's stamp in the wording each kind of row carries;
    // clock: read once per call, for every date and time that call writes
    AccountJournal(db::Connection &connection, core::StampSource stamps, const core::Clock &clock);
    // a writer joins its own rows to the journal's by a transaction on this
    db::Connection &connection() const { return m_connection; }

    // the stored balance; Error when there is no such customer
    Money balance(int musteriNo);

    // -- the general verbs -----------------------------------------------
    // appends the row, moving the balance by its effect; returns its `no`
    int write(const JournalRow &row);
    // gives the first row matching the key its new sides and `DetayliTarih`
    // now; the balance moves by the change of effect. Error when no row matches.
    struct Change {
        Money borc;
        Money alacak;
        QVariantMap fields; // other columns to write (`islemTipi`, `Aciklama`)
        // set: the row is stated anew as of now: `Tarih` today, `Bakiye` the
        // balance before this change, the current user's stamp in this wording
        std::optional<core::StampWording> restate;
    };
    void edit(const JournalKey &key, const Change &change);
    // deletes every row matching the key, taking their effect off the
    // balance; returns how many went (0: nothing changed)
    int remove(const JournalKey &key);
    // a balance change that has no journal row of its own
    void adjustBalance(int musteriNo, Money delta);

    // -- "POS Satış": sale completion (on account, or split with a debt part)
    int postSale(int musteriNo, int satisNo, Money onAccount, const QString &aciklama);
    static QString saleDescription(int satisNo, const QString &note);
    static QString splitSaleDescription(int satisNo, Money cash, Money card, Money debt, const QString &note);
    // a line of the sale taken back: the first row's `Borc` lowered by amount;
    // false (and nothing changed) when the sale has no row
    bool reduceSale(int musteriNo, int satisNo, Money amount);
    // the sale cancelled: its rows deleted; returns how many
    int cancelSale(int musteriNo, int satisNo);

    // -- "POS İade": a return with a customer chosen
    int postReturn(int musteriNo, Money total);

    // -- "Tahsilat" and "Ödeme": a `Finans` row and its journal row
    struct Collection {
        int musteriNo = 0;
        Money amount;                  // without the discount
        std::optional<Money> discount; // typed discount; lowers the balance too
        bool posSatisGroup = false;    // group "POS SATIŞ": the discount is kept in `indirim`
        QString type;                  // "Nakit", "Kredi Kartı", "Çek" or typed
        QString description;
    };
    struct Posted {
        int finansNo = 0;
        int journalNo = 0;
    };
    Posted postCollection(const Collection &collection);
    Posted postPayment(int musteriNo, Money amount, const QString &type, const QString &description);
    // amount: the new amount as the edit window shows it (the journal row's side);
    // a collection's Finans row gets it less the discount stored in `indirim`
    void editCollection(int musteriNo, int finansNo, Money amount, const QString &type, const QString &description);
    void editPayment(int musteriNo, int finansNo, Money amount, const QString &type, const QString &description);
    void deleteCollection(int musteriNo, int finansNo);
    void deletePayment(int musteriNo, int finansNo);
    // "İndirim:" + discount + "TL " + description when a discount was typed
    static QString collectionDescription(std::optional<Money> discount, const QString &description);
    // the day close: the day's collections and payments (`deger` 1) become
    // the closed days' (0); a part of the close's transaction
    static void closeDay(db::Connection &connection);

    // -- "FATURA": one row per invoice, found by the key its invoice gives
    // (`HareketTipi` "FATURA", `SatisNo` its number, `islemTipi` its kind),
    // its grand total on the side its kind gives. An invoice whose customer
    // was deleted since (at a balance of 0) can still be edited, lose a line
    // or go: its row changes or goes and no balance moves; the row keeps its
    // `Bakiye` and `MusteriAdi`. A key without the kind, or of another
    // `HareketTipi`, is refused with Error and changes nothing.
    int postInvoice(const JournalKey &row, Side side, Money total);
    // the invoice edited: new total on its side, `Tarih`, `Bakiye` and the stamp renewed
    void editInvoice(const JournalKey &row, Side side, Money total);
    // a line deleted from the invoice: its amount added to the opposite side
    void reduceInvoice(const JournalKey &row, Side side, Money lineAmount);
    int deleteInvoice(const JournalKey &row);
    static QString invoiceDescription(const QString &belgeNo);

private:
    struct Moved {
        Money before;
        QString name;
    };
    Moved moveBalance(int musteriNo, Money delta);
    // a deleted customer: Refuse throws Error, Skip moves nothing (nullopt)
    enum class Absent { Refuse, Skip };
    std::optional<Moved> moveBalance(int musteriNo, Money delta, Absent absent);
    void editRow(const JournalKey &key, const Change &change, Absent absent);
    int removeRows(const JournalKey &key, Absent absent);
    JournalKey finansKey(int musteriNo, int finansNo, const QString &hareketTipi) const;
    Posted postFinans(int musteriNo, const QVariantMap &finans, JournalRow row);
    void editFinans(int musteriNo, int finansNo, const QString &hareketTipi, Money amount, const QString &type,
                    const QString &description);
    void deleteFinans(int musteriNo, int finansNo, const QString &hareketTipi);

    void putStamp(QVariantMap &values, core::StampWording wording) const;

    db::Connection &m_connection;
    core::StampSource m_stamps;
    const core::Clock &m_clock;
};

} // namespace accounts
