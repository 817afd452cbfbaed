#include "WebNotice.h"

#include "platform/Dialogs.h"

#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QWidget>

#ifndef DORNIKA_NOTICE_HOST
#define DORNIKA_NOTICE_HOST ""
#endif

namespace shell {

namespace {

// a service that has not answered by then is taken as unreachable
constexpr int transferTimeoutMs = 15000;
constexpr qsizetype addressHead = 32;

} // namespace

QUrl WebNotice::configuredService()
{
    const QString host = QStringLiteral(DORNIKA_NOTICE_HOST).trimmed();
    if (host.isEmpty())
        return QUrl();
    const QUrl service(QStringLiteral("https://") + host, QUrl::StrictMode);
    return service.isValid() && !service.host().isEmpty() ? service : QUrl();
}

QUrl WebNotice::requestUrl(const QUrl &service, const frame::Workstation &where)
{
    QUrl url(service);
    url.setPath(service.path() + QStringLiteral("/m3ll0"));
    const QByteArray query = QByteArrayLiteral("BILGILENDIRME&pc=") + QUrl::toPercentEncoding(where.computer)
                             + QByteArrayLiteral("&user=") + QUrl::toPercentEncoding(where.user);
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

QString WebNotice::noticeText(const QString &finalAddress)
{
    if (finalAddress.size() <= addressHead)
        return QString();
    QString text = finalAddress;
    text.remove(finalAddress.left(addressHead), Qt::CaseInsensitive);
    text.replace(QStringLiteral("%20"), QStringLiteral(" "));
    return text;
}

bool WebNotice::internetAvailable()
{
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    const QNetworkInformation *info = QNetworkInformation::instance();
    return !info || info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

const QString &WebNotice::noConnectionText()
{
    static const QString text = QStringLiteral("Lütfen İnternet Bağlantınızı Konrol Ediniz...");
    return text;
}

WebNotice::WebNotice(const QUrl &service, QWidget *messageParent)
    : m_service(service), m_parent(messageParent), m_manager(new QNetworkAccessManager(this)),
      m_online(&WebNotice::internetAvailable)
{
    connect(m_manager, &QNetworkAccessManager::finished, this, &WebNotice::finished);
}

void WebNotice::start(const frame::Workstation &where)
{
    if (!m_online()) {
        dialogs::message(noConnectionText(), {}, m_parent);
        Q_EMIT shown();
        return;
    }
    QNetworkRequest request(requestUrl(m_service, where));
    // redirects are followed, never from https down to http
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(transferTimeoutMs);
    m_manager->get(request);
}

void WebNotice::finished(QNetworkReply *reply)
{
    reply->deleteLater();
    // a reply without an HTTP status reached no server (no route, refused,
    // timed out, a certificate that does not check out)
    const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    const QString text = answered ? noticeText(reply->url().toString(QUrl::FullyEncoded)) : noConnectionText();
    dialogs::message(text, {}, m_parent);
    Q_EMIT shown();
}

} // namespace shell
