#pragma once

#include <QColor>
#include <QString>
#include <optional>

namespace sales {

// A colour as the settings keep it (`POSArkaPlanRengi`): a colour name
// ("clRed", "clBtnFace"), "$" and eight hexadecimal digits 00BBGGRR, or the
// same 32-bit value as a decimal number. nullopt when the text is none of these.
std::optional<QColor> colourFromText(const QString &text);

// The text stored for a colour: its name when it is one of the named colours
// ("clRed"), else "$" and the eight hexadecimal digits of 00BBGGRR.
QString colourToText(const QColor &colour);

} // namespace sales
