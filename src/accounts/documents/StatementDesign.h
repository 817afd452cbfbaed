#pragma once

#include "report/Design.h"

#include <QString>

namespace accounts {

// The built-in design of the account statement `frxCariHesapEkstresi`, A4
// portrait: one customer's journal rows ("frxDBDatasetcarihareketleri") with
// the sums of both sides and their difference, under the shop's name
// ("frxDBDatasetAyarlar").
struct StatementDesign {
    static report::Design builtIn();
    static const QString &rowsSource();
    static const QString &shopSource();
};

} // namespace accounts
