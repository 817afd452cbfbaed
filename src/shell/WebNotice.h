#pragma once

#include "frame/AccountSlots.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

namespace shell {

// "Online Bilgilendirme" (`G1`): asks the notice service for a message and
// shows it. The service answers by sending the request on to an address that
// carries the message after its first 32 characters, blanks as "%20".
//
// The request never holds up the window: it is sent and the answer is shown
// when it comes, or the no-connection message when no server answers within
// the time limit. Certificates are checked; the message is shown as plain text.
class WebNotice : public QObject
{
    Q_OBJECT
public:
    // The service's address from the host the build names
    // (-DDORNIKA_NOTICE_HOST=...): "https://" and the host. Empty when the
    // build names none: then there is no notice and its menu item stays off.
    static QUrl configuredService();

    // the service address, "/m3ll0?BILGILENDIRME", "&pc=" and the computer
    // name, "&user=" and the user name, both percent-encoded
    static QUrl requestUrl(const QUrl &service, const frame::Workstation &where);
    // The message in the address the request ended on: every occurrence of
    // its own first 32 characters removed (without regard to case), "%20"
    // read as a blank; "" for an address of 32 characters or fewer.
    static QString noticeText(const QString &finalAddress);
    // false only when the system knows it is offline; unknown counts as online
    static bool internetAvailable();

    static const QString &noConnectionText();   // "Lütfen İnternet Bağlantınızı Konrol Ediniz..."

    explicit WebNotice(const QUrl &service, QWidget *messageParent = nullptr);

    // tests stand in for the system's answer
    void setReachability(std::function<bool()> online) { m_online = std::move(online); }

    // G1Click: the no-connection message when offline, else sends the
    // request and returns at once.
    void start(const frame::Workstation &where);

Q_SIGNALS:
    // a request's message (or the no-connection message) has been shown
    void shown();

private:
    void finished(bool answered, const QString &finalAddress);

    QUrl m_service;
    QWidget *m_parent;
    std::function<bool()> m_online;
};

} // namespace shell
