/*
 * Sets which main-window commands each role may use, from one static table of command names with
 * one state character per slot. applyLoginLock switches off every row marked lockedAtLogin while
 * the login window is open. applyProfile then applies the chosen slot's column and leaves '-'
 * entries untouched. Both finish by enabling the exit command, which the table does not hold, so
 * the exit stays usable whatever a row says.
 */
#include "AccountProfiles.h"

#include "frame/MainWindowServices.h"
#include "frame/WorkingWindow.h"

namespace shell {

namespace {
const QString exitCommand = QStringLiteral("MenuCikis"); // ToolButton16 "ÇIKIŞ", usable by all
}

// states is indexed by int(slot), so each string must have six characters in the slot order Y,
// K1..K5 shown above the rows.
const QList<ProfileRow> &profileTable()
{
    //                                                    Y K1K2K3K4K5
    static const QList<ProfileRow> table{
        {QStringLiteral("MenuYeni"), "111110", true},
        {QStringLiteral("MenuSatislar"), "111110", true},
        {QStringLiteral("MenuMusteriTakip"), "111110", true},
        {QStringLiteral("MenuDegisiklikler"), "111110", true},
        {QStringLiteral("Raporlar1"), "111111", true},
        {QStringLiteral("yardimDORNIKA"), "111111", true},
        {QStringLiteral("BarkodTasarla1"), "100000", true},
        {QStringLiteral("FiTasarmveDizayn1"), "100000", true},
        {QStringLiteral("F5"), "100000", true},
        {QStringLiteral("MaazaFiAyar1"), "100000", true},
        {QStringLiteral("menuUreticiBilgileriD"), "111110", true},
        {QStringLiteral("MenuArkaPlanResmi"), "111110", true},
        {QStringLiteral("menuAcilisSifresi"), "111110", true},
        {QStringLiteral("menuFiyatDegisiklikleri"), "---000", false},
        {QStringLiteral("MenuYeniMusteri"), "111110", true},      // ToolButton3
        {QStringLiteral("MenuAylikOdemeler"), "100000", true},    // ToolButton4
        {QStringLiteral("MenuUrunSatis"), "111111", true},        // ToolButton5
        {QStringLiteral("MenuUrunSatisIptali"), "111110", true},  // ToolButton6
        {QStringLiteral("MenuTumSatislar"), "110000", true},      // ToolButton7
        {QStringLiteral("MenuBugununSatislari"), "110000", true}, // ToolButton10
        {QStringLiteral("menuUrunBilgileriD"), "111110", true},   // ToolButton12
        {QStringLiteral("Masraflar1"), "111111", true},           // ToolButton21
        {QStringLiteral("MenuSatisAyrintilari"), "111000", true}, // ToolButton22
        {QStringLiteral("BtnFatura"), "111000", true},
        // windows of the sales screen without a main-window command
        {QString(frame::kScaleSettingsRight), "100000", false},
    };
    return table;
}

void applyLoginLock(frame::MainWindowServices &main)
{
    // Rows with lockedAtLogin false, menuFiyatDegisiklikleri and the scale-settings row, keep
    // whatever state they had during login.
    for (const ProfileRow &row : profileTable()) {
        if (row.lockedAtLogin)
            main.setCommandAllowed(row.command, false);
    }
    main.setCommandAllowed(exitCommand, true);
}

void applyProfile(frame::MainWindowServices &main, frame::Slot slot)
{
    // None applies nothing, so each command keeps its present state.
    if (slot == frame::Slot::None)
        return;
    for (const ProfileRow &row : profileTable()) {
        // With the column order Y, K1..K5, K2 reads the third character. MenuTumSatislar "110000"
        // gives '0' and is switched off, while menuFiyatDegisiklikleri "---000" gives '-' and is
        // left as it was.
        const char state = row.states[int(slot)];
        if (state != '-')
            main.setCommandAllowed(row.command, state == '1');
    }
    main.setCommandAllowed(exitCommand, true);
}

} // namespace shell
