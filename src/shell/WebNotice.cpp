/*
 * Asks a notice service for a message through a module loaded at run time, then shows the message.
 * start() checks for the module and for reachability, then hands the module's get entry the
 * request address, a 15 s limit and a callback. The callback routes the answer back to finished()
 * through the owner pointer. Both the at-once refusal and finished() show a message and then emit
 * shown(). noticeText() pulls the message out of the address the request ended on.
 */
#include "WebNotice.h"

#include "NoticeFetch.h"

#include "core/BesideProgram.h"
#include "platform/Dialogs.h"

#include <QWidget>

#ifndef DORNIKA_NOTICE_MODULE_BUILT
// When the build names no module location, nullptr is passed in its place.
#define DORNIKA_NOTICE_MODULE_BUILT nullptr
#endif
#ifndef DORNIKA_NOTICE_HOST
// An empty host makes configuredService() return an empty URL.
#define DORNIKA_NOTICE_HOST ""
#endif

namespace shell {

namespace {

// a service that has not answered by then is taken as unreachable
constexpr int transferTimeoutMs = 15000;
// The length of the address head that noticeText() strips.
constexpr qsizetype addressHead = 32;

struct NoticeModule {
    notice::Online online = nullptr;
    notice::Get get = nullptr;
};

// The notice's module beside the program (or where the build made it, for a
// program run from the build tree), loaded at the first notice; without it
// there is no connection.
const NoticeModule &noticeModule()
{
    // A function-local static, so the entries are looked up once, on the first call; either one
    // may be null when the module or its entry is not found.
    static const NoticeModule module = [] {
        const auto entry = [](const char *name) {
            return core::moduleEntry(QStringLiteral("dornika-notice.so"), DORNIKA_NOTICE_MODULE_BUILT, name);
        };
        return NoticeModule{reinterpret_cast<notice::Online>(entry("dornikaNoticeOnline")),
                            reinterpret_cast<notice::Get>(entry("dornikaNoticeGet"))};
    }();
    return module;
}

} // namespace

QUrl WebNotice::configuredService()
{
    // Trimmed so a host of only blanks counts as none.
    const QString host = QStringLiteral(DORNIKA_NOTICE_HOST).trimmed();
    if (host.isEmpty())
        return QUrl();
    const QUrl service(QStringLiteral("https://") + host, QUrl::StrictMode);
    return service.isValid() && !service.host().isEmpty() ? service : QUrl();
}

QUrl WebNotice::requestUrl(const QUrl &service, const frame::Workstation &where)
{
    QUrl url(service);
    // Appended to the service's own path, so a service given with a path keeps it.
    url.setPath(service.path() + QStringLiteral("/m3ll0"));
    // The names are UTF-8 percent-encoded; for example, a computer named "KASA 1" is sent as
    // "pc=KASA%201".
    const QByteArray query = QByteArrayLiteral("BILGILENDIRME&pc=") + QUrl::toPercentEncoding(where.computer)
                             + QByteArrayLiteral("&user=") + QUrl::toPercentEncoding(where.user);
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

QString WebNotice::noticeText(const QString &finalAddress)
{
    // For example, an address of exactly 32 characters gives an empty message.
    if (finalAddress.size() <= addressHead)
        return QString();
    QString text = finalAddress;
    // Removes every case-insensitive occurrence of the head, not only the leading one. For
    // example, a 32-character head followed by "Merhaba%20Dunya" gives "Merhaba Dunya" after the
    // next step.
    text.remove(finalAddress.left(addressHead), Qt::CaseInsensitive);
    // Only "%20" is decoded; any other escape stays as it is.
    text.replace(QStringLiteral("%20"), QStringLiteral(" "));
    return text;
}

bool WebNotice::internetAvailable()
{
    const notice::Online online = noticeModule().online;
    // Without the module's online entry the system counts as online; start() still refuses when
    // get is missing.
    return !online || online();
}

const QString &WebNotice::noConnectionText()
{
    static const QString text = QStringLiteral("Lütfen İnternet Bağlantınızı Konrol Ediniz...");
    return text;
}

// Reachability defaults to the system's check; setReachability() replaces it.
WebNotice::WebNotice(const QUrl &service, QWidget *messageParent)
    : m_service(service), m_parent(messageParent), m_online(&WebNotice::internetAvailable)
{
}

void WebNotice::start(const frame::Workstation &where)
{
    const notice::Get get = noticeModule().get;
    // No request is sent here: the message is shown and shown() is emitted before start() returns.
    if (!get || !m_online()) {
        dialogs::message(noConnectionText(), {}, m_parent);
        Q_EMIT shown();
        return;
    }
    get(this, requestUrl(m_service, where), transferTimeoutMs,
        [](QObject *owner, bool answered, const QString &finalAddress) {
            // The callback captures nothing, so it gets its WebNotice back as the owner passed to
            // get; that is `this`.
            static_cast<WebNotice *>(owner)->finished(answered, finalAddress);
        });
}

void WebNotice::finished(bool answered, const QString &finalAddress)
{
    // An unanswered request, a timeout included, gets the no-connection message.
    dialogs::message(answered ? noticeText(finalAddress) : noConnectionText(), {}, m_parent);
    Q_EMIT shown();
}

} // namespace shell
