#pragma once

#include <QString>
#include <QStringList>

namespace report {

// Which printer a report name means. An empty name, "Default" and
// "Varsayılan" mean the system's default printer, and so does a name that is
// not among the printers (a design made on another computer still prints).
class PrinterChoice
{
public:
    static QString resolve(const QString &name, const QStringList &available, const QString &systemDefault);
    // The same against the printers this computer has; empty when it has none.
    static QString resolve(const QString &name);
};

} // namespace report
