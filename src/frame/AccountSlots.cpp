/*
 * Keeps the login accounts in the settings store, one group of named values per slot, read and
 * written through a new SettingsStore on each call. Passwords and security answers go through
 * passwordhash::make when written and passwordhash::verify when checked. markLoggedIn stamps a
 * slot with the computer and OS user from Workstation::current. releaseAtExit and
 * releaseIfActiveOn clear the Aktif flag only while both of those still match.
 */
#include "AccountSlots.h"

#include "PasswordHash.h"

#include "core/Error.h"
#include "platform/SettingsNames.h"
#include "platform/SettingsStore.h"

#include <QSysInfo>
#include <pwd.h>
#include <unistd.h>

namespace frame {

namespace {

// Both the host name and the OS user name are cut to this many characters before they are stored
// or compared.
constexpr qsizetype nameLimit = 128;

const QLatin1StringView kKullaniciAdi{"KullaniciAdi"};
const QLatin1StringView kSifre{"Sifre"};
const QLatin1StringView kKullaniciTipi{"KullaniciTipi"};
const QLatin1StringView kGuvenlikSorusu{"GuvenlikSorusu"};
const QLatin1StringView kGuvenlikCevabi{"GuvenlikCevabi"};
const QLatin1StringView kAktif{"Aktif"};
const QLatin1StringView kPcAdi{"PcAdi"};
const QLatin1StringView kPcKullaniciAdi{"PcKullaniciAdi"};

QString name(Slot slot, QLatin1StringView suffix)
{
    return setting::slotValue(slotPrefix(slot), suffix);
}

QString read(Slot slot, QLatin1StringView suffix)
{
    return SettingsStore().read(name(slot, suffix));
}

// A failed write throws, so a call that writes several values, such as setUp, can stop partway
// with the earlier values already stored.
void write(Slot slot, QLatin1StringView suffix, const QString &value)
{
    if (!SettingsStore().write(name(slot, suffix), value))
        throw Error(QStringLiteral("Ayar kaydedilemedi: %1").arg(name(slot, suffix)));
}

// Uses $USER first and falls back to the passwd entry of the effective user id. If both are
// missing, the name is empty.
QString osUserName()
{
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty()) {
        if (const passwd *pw = getpwuid(geteuid()))
            user = QString::fromLocal8Bit(pw->pw_name);
    }
    return user;
}

} // namespace

Workstation Workstation::current()
{
    return {QSysInfo::machineHostName().left(nameLimit), osUserName().left(nameLimit)};
}

const QList<Slot> &AccountSlots::all()
{
    static const QList<Slot> order{Slot::Y, Slot::K1, Slot::K2, Slot::K3, Slot::K4, Slot::K5};
    return order;
}

QString AccountSlots::roleText(Slot slot)
{
    if (slot == Slot::None)
        return QString();
    if (slot == Slot::Y)
        return QStringLiteral("Yönetici");
    // The slot's integer value becomes the cashier number in the text.
    return QStringLiteral("Kasiyer %1").arg(int(slot));
}

Slot AccountSlots::fromRoleText(const QString &text)
{
    // Only the six slots in all() are tried. Any text that matches none of their role texts,
    // including the empty text, gives Slot::None.
    for (Slot slot : all()) {
        if (roleText(slot) == text)
            return slot;
    }
    return Slot::None;
}

QStringList AccountSlots::roleTexts()
{
    QStringList texts;
    for (Slot slot : all())
        texts << roleText(slot);
    return texts;
}

QStringList AccountSlots::securityQuestions()
{
    return {QStringLiteral("En Sevdiğin Öğretmenin Adı"), QStringLiteral("En Sevdiğin Kitabın Adı"),
            QStringLiteral("En Sevdiğin Hayvanın Adı"), QStringLiteral("En Sevdiğin İlk Okul Arkadaşının Adı"),
            QStringLiteral("En Sevdiğin Oyunun Adı"), QStringLiteral("En Sevdiğin Takımın Adı")};
}

QString AccountSlots::userName(Slot slot) const
{
    return read(slot, kKullaniciAdi);
}

QString AccountSlots::securityQuestion(Slot slot) const
{
    return read(slot, kGuvenlikSorusu);
}

bool AccountSlots::inUse(Slot slot) const
{
    return !read(slot, kKullaniciAdi).isEmpty() || !read(slot, kSifre).isEmpty();
}

bool AccountSlots::anyInUse() const
{
    for (Slot slot : all()) {
        if (inUse(slot))
            return true;
    }
    return false;
}

bool AccountSlots::passwordMatches(Slot slot, const QString &typed) const
{
    // With no stored password, or for Slot::None, only an empty typed text matches. Otherwise the
    // digest check decides.
    const QString stored = slot == Slot::None ? QString() : read(slot, kSifre);
    if (stored.isEmpty())
        return typed.isEmpty();
    return passwordhash::verify(stored, typed);
}

bool AccountSlots::credentialsMatch(Slot slot, const QString &userName, const QString &password) const
{
    // The user name must be exactly equal before the stored password digest is checked at all.
    if (slot == Slot::None || read(slot, kKullaniciAdi) != userName)
        return false;
    return passwordhash::verify(read(slot, kSifre), password);
}

bool AccountSlots::securityAnswerMatches(Slot slot, const QString &question, const QString &answer) const
{
    if (slot == Slot::None || read(slot, kGuvenlikSorusu) != question)
        return false;
    return passwordhash::verify(read(slot, kGuvenlikCevabi), answer);
}

void AccountSlots::setUp(Slot slot, const QString &userName, const QString &password, const QString &question,
                         const QString &answer)
{
    write(slot, kSifre, passwordhash::make(password));
    write(slot, kKullaniciAdi, userName);
    // The role text is stored too, so a slot's KullaniciTipi reads, for example, "Yönetici" for Y.
    write(slot, kKullaniciTipi, roleText(slot));
    write(slot, kGuvenlikSorusu, question);
    write(slot, kGuvenlikCevabi, passwordhash::make(answer));
}

void AccountSlots::setPassword(Slot slot, const QString &password)
{
    write(slot, kSifre, passwordhash::make(password));
}

void AccountSlots::remove(Slot slot)
{
    SettingsStore store;
    // Only these four values are removed. Aktif, PcAdi, PcKullaniciAdi and KullaniciTipi stay, so
    // a removed slot is no longer inUse but can still read as active.
    for (QLatin1StringView suffix : {kKullaniciAdi, kSifre, kGuvenlikSorusu, kGuvenlikCevabi})
        store.remove(name(slot, suffix));
}

bool AccountSlots::isActive(Slot slot) const
{
    // Any other stored text, including an empty one, counts as not active.
    return read(slot, kAktif) == QLatin1String("1");
}

bool AccountSlots::isActiveOn(Slot slot, const Workstation &where) const
{
    return isActive(slot) && read(slot, kPcAdi) == where.computer && read(slot, kPcKullaniciAdi) == where.user;
}

void AccountSlots::markLoggedIn(Slot slot, const Workstation &where)
{
    write(slot, kAktif, QStringLiteral("1"));
    write(slot, kPcAdi, where.computer);
    write(slot, kPcKullaniciAdi, where.user);
}

Slot AccountSlots::releaseAtExit(const Workstation &where)
{
    // Stops at the first slot it releases, in the order of all() (Y, then K1 to K5), so one call
    // releases at most one slot.
    for (Slot slot : all()) {
        if (releaseIfActiveOn(slot, where))
            return slot;
    }
    return Slot::None;
}

bool AccountSlots::releaseIfActiveOn(Slot slot, const Workstation &where)
{
    if (slot == Slot::None || !isActiveOn(slot, where))
        return false;
    write(slot, kAktif, QStringLiteral("0"));
    return true;
}

} // namespace frame
