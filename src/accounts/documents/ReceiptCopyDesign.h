#pragma once

#include "report/Design.h"

#include <QString>

namespace accounts {

// The built-in design of the receipt copy `frxGeriyeDonukFis` of a past sale
// on the 80 mm roll: the receipt's head and lines, read from its sold lines
// ("frxDBSatilanUrunler") with their own day and time, then its payment row
// ("frxDBDatasetSatisHareketleri") and the shop's details ("frxDBDatasetAyarlar").
struct ReceiptCopyDesign {
    static report::Design builtIn();
    static const QString &paymentSource();
    static const QString &linesSource();
    static const QString &shopSource();
};

} // namespace accounts
