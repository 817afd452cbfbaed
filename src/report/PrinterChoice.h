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

    // The printers this computer has, by name, and its default printer.
    static QStringList installed();
    static QString systemDefault();
};

// Test hook: while one exists, the computer's printers are these.
class FakePrinters
{
public:
    explicit FakePrinters(const QStringList &names, const QString &systemDefault = {});
    ~FakePrinters();
    FakePrinters(const FakePrinters &) = delete;
    FakePrinters &operator=(const FakePrinters &) = delete;

private:
    friend class PrinterChoice;
    QStringList m_names;
    QString m_default;
};

} // namespace report
