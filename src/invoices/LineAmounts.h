#pragma once

#include "core/Money.h"

namespace invoices {

// What a working line is computed from.
struct LineInput {
    Money fiyat;        // unit price, before discount and VAT
    qint64 miktar = 0;  // whole units
    Money iskonto1;     // first discount, percent
    Money iskonto2;     // second discount, percent of what the first leaves
    int kdv = 0;        // VAT rate, whole percent, added on top
};

// A working line's amounts, each a whole kuruş: `tutar` and the discount are
// worked out exactly and rounded once (core/Kurus.h); what is left after the
// discount, the VAT on it and the amount with VAT build on those as stored, so
// a line's amounts add up as they are shown.
struct LineAmounts {
    Money tutar;         // fiyat × Miktar
    Money iskontoNet;    // the two discounts: d1 + d2
    Money iskontoTutar;  // tutar less the discounts
    Money kdvNet;        // VAT on the discounted amount
    Money kdvTutar;      // tutar plus that VAT
    bool operator==(const LineAmounts &) const = default;
};

// Error ("Tutar çok büyük.") when an amount does not fit
LineAmounts lineAmounts(const LineInput &line);

// The invoice's four totals, sums over its stored lines.
struct InvoiceTotals {
    Money araToplam;  // the lines' `tutar`
    Money kdv;        // their `kdvNet`
    Money iskonto;    // their `iskontoNet`
    // AraToplam − iskonto, plus the VAT unless "KDV'siz Fiyat" is ticked
    Money genelToplam(bool kdvsizFiyat) const { return araToplam - iskonto + (kdvsizFiyat ? Money() : kdv); }
};

} // namespace invoices
