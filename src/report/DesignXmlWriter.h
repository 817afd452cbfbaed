#pragma once

#include "Design.h"

#include <QByteArray>

namespace report {

// Writes a design as a design file (format: DesignFile.h). Values equal to
// an item's defaults are left out, so files stay readable.
class DesignXmlWriter
{
public:
    static QByteArray write(const Design &design);
};

} // namespace report
