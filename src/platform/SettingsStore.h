#pragma once

#include <QAnyStringView>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>

// The user's settings: named text values in one file per key, standing in for
// the registry keys "Software\QOVA\DORNIKA" (Main) and "Software\System" (System).
//
// Names are compared without regard to case; a missing value reads as empty;
// nothing is cached, so a write by one store (or by DORNIKACONFIG) is seen by
// the next read of any other. Writes are atomic under a lock file and the files
// are readable by their owner only.
class SettingsStore
{
public:
    enum class Key { Main, System };

    explicit SettingsStore(Key key = Key::Main);

    // opens the key as the registry does, making the empty file when it is
    // missing; false when the file cannot be made
    bool create();
    QString read(QAnyStringView name) const;
    bool contains(QAnyStringView name) const;
    // Creates or replaces; an empty text stays present and empty. Lines of the
    // file that are not values, and values not changed, are kept byte for byte.
    // Throws Error when the file is there but cannot be read (writing then
    // would lose the values in it); false when it cannot be written.
    bool write(QAnyStringView name, const QString &value);
    // removing a missing value does nothing
    bool remove(QAnyStringView name);
    // every value in file order, with the spelling it was first written with
    QList<QPair<QString, QString>> values() const;

    QString filePath() const;

    // Folder holding the files: $DORNIKA_SETTINGS_DIR when set, else
    // $XDG_CONFIG_HOME/QOVA. Tests point it at a temporary folder.
    static QString baseDirectory();
    // Returns the folder it replaces (empty: none was set), for putting it back.
    static QString setBaseDirectory(const QString &directory);

private:
    using Entries = QList<QPair<QString, QString>>;
    Entries load() const;
    bool modify(const std::function<void(Entries &)> &change);

    Key m_key;
};
