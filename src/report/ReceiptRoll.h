#pragma once

#include "Design.h"

#include <QAnyStringView>
#include <QString>

namespace report {

class BandBuilder;
class DesignBuilder;

// The 80 mm receipt roll's printable width and type size, shared by the
// receipt, its copy and the return receipt.
inline constexpr double kRollWidth = 73.5; // 80 mm less the margins
inline constexpr double kRollPoints = 8;

// A sale's receipt and its later copy: the 80 mm roll, named name.
PageSetup receiptPage(const QString &name);

// How a receipt's head tells the day and the time (the texts and their
// formats) and where the shop's person stands.
struct ReceiptHead {
    QString date;
    QString time;
    QString dateFormat{};
    QString timeFormat{};
    HAlign person = HAlign::Centre;
};
// A receipt's head and lines: the shop's name and person, the date and the
// time, "Fiş No : " the lines' sale number, then the lines' table
// (addReceiptLineTable()), on the default printer.
void addReceiptHead(DesignBuilder &builder, const QString &shop, const QString &lines, const ReceiptHead &head);

// Under a rule at y, the program's name in bold and the slogan, small and centred.
void addRollSignature(BandBuilder &band, double y, double width, const QString &program, const QString &slogan);

// The sold lines' table of a receipt on the roll: the column titles under a
// rule, then a row per line of lines (name, quantity, unit price, amount; the
// objects named for their columns).
void addReceiptLineTable(DesignBuilder &builder, const QString &lines);

// "Toplam :" in bold and the lines' sum (linesSum, an expression such as
// sumOf()) followed by suffix (" TL" or nothing), the value named "Toplam",
// from y down, width wide. Returns where the next row goes.
double addLinesTotal(BandBuilder &band, double y, double width, const QString &linesSum, const QString &suffix);

// What a discounted sale charged, three rows from y down, width wide:
// "Ara Toplam :" the lines' sum (linesSum, an expression such as sumOf()),
// "İndirim :" the discount field, then in bold "Toplam :" the sum less the
// discount, followed by suffix (" TL" or nothing); the values named
// "AraToplam", "Indirim" and "Toplam". Returns where the next row goes.
double addChargedTotal(BandBuilder &band, double y, double width, const QString &linesSum,
                       const QString &discountSource, QAnyStringView discountField, const QString &suffix);

} // namespace report
