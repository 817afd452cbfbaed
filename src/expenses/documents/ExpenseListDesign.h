#pragma once

#include "report/Design.h"

#include <QString>

namespace expenses {

// The built-in design of the expense list `frxReportMASRAFGIDERLER`
// ("GİDERLER LİSTESİ", A4 portrait): a row per expense and the total, read
// from the expenses under the source "frxDBMASRAFGIDERLERI".
struct ExpenseListDesign {
    static report::Design builtIn();
    static const QString &source();
};

} // namespace expenses
