#pragma once

#include <QStringList>
#include <QVariant>

namespace report {

// The rows a report reads, under the name the design uses for them (the
// report binds a source to a name; see Report::bind).
//
// - A data band walks the source with first(), next() and eof() in the
//   source's own order: whatever filter and sort the caller set stay in force.
//   The walk leaves the source past its last row.
// - Every other use reads the source's current row and never moves it (a
//   design without bands, a shop-details row in a title).
// - value(field) is asked only with a name exactly as fieldNames() lists it
//   (the report matches the names in a design without regard to case). It
//   returns Money for amounts and quantities, int or qlonglong for integers,
//   QString for texts, QDateTime (or QDate) for dates and times, bool for
//   yes/no, and an invalid QVariant for null or when eof() is true.
class DataSource
{
public:
    virtual ~DataSource() = default;

    virtual QStringList fieldNames() const = 0;
    virtual void first() = 0;
    virtual void next() = 0;
    virtual bool eof() const = 0;
    virtual QVariant value(const QString &field) const = 0;
};

} // namespace report
