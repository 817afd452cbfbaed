#pragma once

#include "ScaleReader.h"

#include <QString>
#include <optional>

class ScalePort;

namespace sales {

// The brand typed or chosen in the scale settings: "DENSI", "CAS" (stored as
// CES) and "TEM"; nullopt for any other text.
std::optional<ScaleBrand> scaleBrandFromText(const QString &text);

// What "KAYDET" does with the port and the settings.
enum class ScaleSave {
    NoBrand,           // the brand box is empty: nothing done
    UnknownBrand,      // nothing connected or stored
    Connected,         // the port open on the new name, the three values written
    ConnectFailed,     // the port would not open (or a value would not write)
    Disconnected,      // the port closed, flag "0" and port " " written
    DisconnectFailed,
    NothingChosen,     // neither "Aktif" nor "Pasif" pressed
};
enum class ScaleChoice { None, Active, Passive };

// Connects or disconnects the port and stores the choice under the brand's
// prefix. Nothing is written when the port does not open.
ScaleSave saveScaleChoice(ScalePort &port, const QString &brandText, ScaleChoice choice, const QString &portName,
                          const QString &speed);

} // namespace sales
