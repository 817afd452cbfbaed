/*
 * Maps a report's printer name to an installed printer: first the exact name, then a
 * case-insensitive match, otherwise the system default or the first printer. While a FakePrinters
 * object lives, its names and default replace what the system reports.
 */
#include "PrinterChoice.h"

#include <QPrinterInfo>

namespace report {

namespace {
// Holds the most recently constructed FakePrinters; any FakePrinters destructor sets it back to
// null.
const FakePrinters *fake = nullptr;
}

FakePrinters::FakePrinters(const QStringList &names, const QString &systemDefault)
    : m_names(names), m_default(systemDefault)
{
    fake = this;
}

FakePrinters::~FakePrinters() { fake = nullptr; }

QStringList PrinterChoice::installed()
{
    return fake ? fake->m_names : QPrinterInfo::availablePrinterNames();
}

QString PrinterChoice::systemDefault()
{
    return fake ? fake->m_default : QPrinterInfo::defaultPrinterName();
}

QString PrinterChoice::resolve(const QString &name, const QStringList &available, const QString &systemDefault)
{
    const QString wanted = name.trimmed();
    // Trimming first means "  default " matches here case-insensitively; only these two spellings
    // of Varsayılan count, and any other casing of it is searched as a printer name.
    const bool meansDefault = wanted.isEmpty() || wanted.compare(QLatin1String("Default"), Qt::CaseInsensitive) == 0
        || wanted == QStringLiteral("Varsayılan") || wanted == QStringLiteral("VARSAYILAN");
    if (!meansDefault) {
        for (const QString &printer : available) {
            // The exact pass comes first, so with "HP" and "hp" both installed, asking for "hp"
            // gives "hp" and not whichever comes first.
            if (printer == wanted)
                return printer;
        }
        for (const QString &printer : available) {
            if (printer.compare(wanted, Qt::CaseInsensitive) == 0)
                return printer;
        }
    }
    // An unknown name also lands here. With available {"A","B"}, "Old" gives the default when
    // there is one, else "A", and empty when nothing is installed.
    if (!systemDefault.isEmpty())
        return systemDefault;
    return available.isEmpty() ? QString() : available.first();
}

QString PrinterChoice::resolve(const QString &name)
{
    return resolve(name, installed(), systemDefault());
}

} // namespace report
