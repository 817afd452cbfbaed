#pragma once

#include "report/Design.h"

#include <QString>

namespace records {

// The built-in design of the day report (`frxReportgunozeti`, "GÜN ÖZETİ"):
// one 72 × 125 mm page of the fifteen figures as shown, ten read from
// "frxDBDatasetGunOzeti" (`Tablo1`), five from "frxDBDatasetGunOzeti2"
// (`Tablo2`), under the shop's name from "frxDBDatasetAyarlar".
struct DayReportDesign {
    static report::Design builtIn();
    static const QString &shopSource();
    static const QString &firstSource();
    static const QString &secondSource();
};

} // namespace records
