/*
 * Turns the scale settings window's choice into an open or a close of the port, plus values stored
 * under the brand's prefix. The outcome is reported as a ScaleSave.
 */
#include "ScaleSettings.h"

#include "core/Error.h"
#include "platform/ScalePort.h"
#include "platform/SettingsStore.h"

namespace sales {

std::optional<ScaleBrand> scaleBrandFromText(const QString &text)
{
    if (text == QLatin1String("DENSI"))
        return ScaleBrand::Densi;
    // Matching is exact and case-sensitive; "CAS" yields Ces, whose stored prefix is "CES".
    if (text == QLatin1String("CAS"))
        return ScaleBrand::Ces;
    if (text == QLatin1String("TEM"))
        return ScaleBrand::Tem;
    return std::nullopt;
}

ScaleSave saveScaleChoice(ScalePort &port, const QString &brandText, ScaleChoice choice, const QString &portName,
                          const QString &speed)
{
    // The checks run in this order: an empty brand box wins over a missing choice, and both win
    // over an unrecognised brand.
    if (brandText.isEmpty())
        return ScaleSave::NoBrand;
    if (choice == ScaleChoice::None)
        return ScaleSave::NothingChosen;
    const auto brand = scaleBrandFromText(brandText);
    if (!brand)
        return ScaleSave::UnknownBrand;
    const QString prefix = scaleSettingsPrefix(*brand);
    SettingsStore settings;
    // A failed write throws, and the catch below turns it into the Failed result of the chosen
    // direction.
    const auto write = [&](const char *name, const QString &value) {
        if (!settings.write(prefix + QLatin1String(name), value))
            throw Error(QStringLiteral("ayar yazılamadı"));
    };
    try {
        if (choice == ScaleChoice::Active) {
            port.setPortName(portName);
            // The port opens before anything is written. If a later write fails, the values
            // written before it stay written.
            if (!port.open())
                return ScaleSave::ConnectFailed;
            write("TeraziAktiflik", QStringLiteral("1"));
            write("TeraziPort", portName);
            write("TeraziHizi", speed);
            return ScaleSave::Connected;
        }
        port.close();
        // Passive leaves the stored speed as it was.
        write("TeraziAktiflik", QStringLiteral("0"));
        write("TeraziPort", QStringLiteral(" "));
        return ScaleSave::Disconnected;
    } catch (const Error &) {
        return choice == ScaleChoice::Active ? ScaleSave::ConnectFailed : ScaleSave::DisconnectFailed;
    }
}

} // namespace sales
