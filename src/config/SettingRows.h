#pragma once

#include <QHash>
#include <QLatin1StringView>
#include <QList>
#include <QString>

class SettingsStore;

// What DORNIKACONFIG shows and deletes: one plain table, so the window builds
// its rows from here and keeps no list of its own.
namespace config {

struct RowEdit {
    const char *name;            // the edit's objectName
    QLatin1StringView setting;   // the value it shows
};

struct SettingRow {
    QString label;
    QList<RowEdit> edits;
    const char *button;                 // the row's "Sil" button
    QList<QLatin1StringView> removes;   // deleted in this order
    bool asksFirst = false;             // the database row asks before deleting
    bool rightColumn = false;
};

// The rows of "VERİ TABANI AYARLARI": fifteen on the left, two on the right.
const QList<SettingRow> &settingRows();
// The nineteen values read when the window is made, in their order.
const QList<QLatin1StringView> &valuesReadAtStart();
// The twenty-one values the factory reset deletes, in their order.
const QList<QLatin1StringView> &factoryResetValues();

// The text an edit shows for a stored value: "Resim Açık" / "Resim Kapalı" for
// `ResimGoster`, "Aktif" / "Pasif" for `DensiTeraziAktiflik` and
// `CESTeraziAktiflik` (any other text
// shows nothing), the stored text itself for the rest.
QString shownText(QLatin1StringView setting, const QString &stored);

// Reads the values of valuesReadAtStart(), keyed by their names.
QHash<QString, QString> readAtStart(const SettingsStore &store);
// Deletes each value in order, going on past a failure; true when all went.
bool removeValues(SettingsStore &store, const QList<QLatin1StringView> &names);

} // namespace config
