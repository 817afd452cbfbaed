/*
 * Exports two C-linkage functions for notices. One reports whether the network may be reachable.
 * The other starts a GET on a network manager kept as the owner's direct child and reports the
 * outcome through done.
 */
#include "NoticeFetch.h"

#include <QNetworkAccessManager>
#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>

extern "C" Q_DECL_EXPORT bool dornikaNoticeOnline()
{
    if (!QNetworkInformation::instance())
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    const QNetworkInformation *info = QNetworkInformation::instance();
    // With no backend or unknown reachability the answer is true; only a known disconnect gives
    // false.
    return !info || info->reachability() != QNetworkInformation::Reachability::Disconnected;
}

extern "C" Q_DECL_EXPORT void dornikaNoticeGet(QObject *owner, const QUrl &url, int timeoutMs,
                                               shell::notice::Done done)
{
    // The manager is reused, so repeated calls on one owner share a single manager.
    auto *manager = owner->findChild<QNetworkAccessManager *>(QString(), Qt::FindDirectChildrenOnly);
    if (!manager)
        manager = new QNetworkAccessManager(owner);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(timeoutMs);
    QNetworkReply *reply = manager->get(request);
    QObject::connect(reply, &QNetworkReply::finished, owner, [owner, reply, done] {
        // deleteLater waits for the event loop, so done can still read the reply's URL below.
        reply->deleteLater();
        // a reply without an HTTP status reached no server (no route, refused,
        // timed out, a certificate that does not check out)
        const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
        done(owner, answered, reply->url().toString(QUrl::FullyEncoded));
    });
}
