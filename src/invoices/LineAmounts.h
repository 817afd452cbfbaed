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

// A working line's stored amounts. Each is computed exactly from the inputs
// and rounded once to four decimals, half away from zero; only `kdvNet` and
// `kdvTutar` build on another stored amount, `iskontoNet` as stored.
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
