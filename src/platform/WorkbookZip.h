#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The parts of an .xlsx file as the workbook module (WorkbookZip.cpp) unpacks
// them, so the zip library loads only when a workbook is read or written.
namespace platform::workbook {

// The parts of a zip file, inflated within one budget for the whole workbook:
// a small file whose parts inflate without end stops at the budget.
class ZipParts
{
public:
    virtual ~ZipParts() = default;
    virtual bool isOpen() const = 0;
    // set when a part was refused for the budget
    virtual bool overBudget() const = 0;
    // nullopt when the part is missing, damaged or beyond the budget
    virtual std::optional<QByteArray> part(const QString &name) = 0;
};

// the module's entry: the zip file at path, its parts inflated within budget bytes
using OpenZip = ZipParts *(*)(const QString &path, qint64 budget);

} // namespace platform::workbook
