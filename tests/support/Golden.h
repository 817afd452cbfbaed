#pragma once

#include "report/PreparedReport.h"

#include <QString>

// Golden files: a laid-out page model written as text and compared with the
// copy kept in tests/golden/. DORNIKA_UPDATE_GOLDEN=1 rewrites the copies;
// look at the diff before committing it.
namespace golden {

// The pages as text: one line per placed item (band, kind, name, rect in mm,
// font, alignment, text, bar count). Dates and times print as dd.MM.yyyy and
// HH:mm:ss, so a file does not change with the day it was made.
QString pageModelText(const report::PreparedReport &prepared);

// Compares with tests/golden/<name>.txt; a difference fails the running test
// with the first line that differs.
bool matches(const QString &name, const QString &actual);

} // namespace golden
