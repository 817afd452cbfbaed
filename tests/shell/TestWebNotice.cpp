#include "TestEnvironment.h"
#include "TestRegistry.h"

#include "shell/WebNotice.h"

#include <QNetworkProxy>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>

using shell::WebNotice;

namespace {

// A notice service on 127.0.0.1: "/m3ll0" sends the request on to the
// address that carries the message; any other path answers 200.
class LoopbackService : public QObject
{
public:
    LoopbackService()
    {
        // The default port 0 lets the system pick a free port; base() reads it back through
        // serverPort().
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can cover several waiting sockets, so all are taken. Each
            // socket is the context of its own readyRead connection, so the connection ends with
            // the socket.
            while (QTcpSocket *socket = server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
        });
    }
    QUrl base() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort())); }

    QTcpServer server;
    QString messagePath;     // where /m3ll0 sends the client
    QList<QByteArray> targets; // request targets, in order

private:
    // Each readyRead is answered on its own, with the target taken as the second space-separated
    // word of the request line. For example, "GET /m3ll0?BILGILENDIRME&pc=kasa%201 HTTP/1.1" gives
    // "/m3ll0?BILGILENDIRME&pc=kasa%201".
    void answer(QTcpSocket *socket)
    {
        const QByteArray request = socket->readAll();
        const QByteArray target = request.split(' ').value(1);
        targets << target;
        QByteArray response;
        // A prefix match, so the query string after "/m3ll0" still gets the redirect.
        if (target.startsWith("/m3ll0"))
            response = "HTTP/1.1 302 Found\r\nLocation: " + messagePath.toLatin1()
                       + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
        else
            response = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
        socket->write(response);
        socket->disconnectFromHost();
    }
};

} // namespace

class TestWebNotice : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // the loopback service is reached directly, whatever proxy the machine names
    void initTestCase() { QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy); }

    // Expected texts: the part after the first 32 characters, with %20 turned into blanks and
    // other percent codes kept. A repeat of the head in other letter case is dropped, so head +
    // "Bak:%20" + HEAD + "son" gives "Bak: son". An empty address and one of exactly 32 characters
    // give an empty text.
    void noticeText_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("text");
        const QString head = QStringLiteral("https://duyuru.ornek.test/m3ll0/"); // 32 characters
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("32 characters") << head << QString();
        QTest::newRow("blanks") << head + QStringLiteral("Yeni%20fiyat%20listesi") << QStringLiteral("Yeni fiyat listesi");
        QTest::newRow("head again, other case")
            << head + QStringLiteral("Bak:%20") + head.toUpper() + QStringLiteral("son") << QStringLiteral("Bak: son");
        QTest::newRow("other codes stay") << head + QStringLiteral("%C3%87ay") << QStringLiteral("%C3%87ay");
    }
    void noticeText()
    {
        QFETCH(QString, address);
        QFETCH(QString, text);
        // Checks the data rows' premise, so a changed head fails here and not as a wrong text.
        QCOMPARE(QStringLiteral("https://duyuru.ornek.test/m3ll0/").size(), 32);
        QCOMPARE(WebNotice::noticeText(address), text);
    }

    // "&" and "#" must be percent-encoded, or they would split the query or start a fragment.
    // BILGILENDIRME stays a bare item with no value.
    void namesAreEncoded()
    {
        const QUrl url = WebNotice::requestUrl(QUrl(QStringLiteral("https://duyuru.ornek.test")),
                                               {QStringLiteral("kasa & 1"), QStringLiteral("ali#veli")});
        QCOMPARE(url.toString(QUrl::FullyEncoded),
                 QStringLiteral("https://duyuru.ornek.test/m3ll0?BILGILENDIRME&pc=kasa%20%26%201&user=ali%23veli"));
        const QUrlQuery query(url);
        QCOMPARE(query.queryItemValue(QStringLiteral("pc"), QUrl::FullyDecoded), QStringLiteral("kasa & 1"));
        QCOMPARE(query.queryItemValue(QStringLiteral("user"), QUrl::FullyDecoded), QStringLiteral("ali#veli"));
    }

    void messageFromTheAddressRedirectedTo()
    {
        TestEnvironment env;
        LoopbackService service;
        QVERIFY(service.server.isListening());
        QString head = service.base().toString() + QLatin1Char('/');
        head += QString(32 - head.size(), QLatin1Char('x'));
        service.messagePath = head + QStringLiteral("Yeni%20fiyatlar%20geldi");

        WebNotice notice(service.base());
        // Reachability is forced, so the request goes out whatever the machine's network state.
        notice.setReachability([] { return true; });
        QSignalSpy shown(&notice, &WebNotice::shown);
        notice.start({QStringLiteral("kasa 1"), QStringLiteral("ayşe")});
        QVERIFY(shown.wait(10000));
        QCOMPARE(env.dialogs().texts(), QStringList{QStringLiteral("Yeni fiyatlar geldi")});
        // Only the first target is checked, the notice request itself. The 'ş' of the user name
        // goes out as the UTF-8 percent codes %C5%9F.
        QCOMPARE(service.targets.constFirst(), QByteArray("/m3ll0?BILGILENDIRME&pc=kasa%201&user=ay%C5%9Fe"));
    }

    void noConnection()
    {
        TestEnvironment env;
        LoopbackService service;
        const QString message = QStringLiteral("Lütfen İnternet Bağlantınızı Konrol Ediniz...");

        // the system knows it is offline: nothing is sent
        WebNotice offline(service.base());
        // When offline, the message is already shown when start() returns, no wait is needed, and
        // the server records no target.
        offline.setReachability([] { return false; });
        offline.start({QStringLiteral("kasa1"), QStringLiteral("ayse")});
        QCOMPARE(env.dialogs().texts(), QStringList{message});
        QVERIFY(service.targets.isEmpty());

        // no server answers at the address
        const QUrl nowhere = service.base();
        // With the server closed, the port has no listener. shown is still emitted, and the same
        // message is shown a second time.
        service.server.close();
        WebNotice notice(nowhere);
        notice.setReachability([] { return true; });
        QSignalSpy shown(&notice, &WebNotice::shown);
        notice.start({QStringLiteral("kasa1"), QStringLiteral("ayse")});
        QVERIFY(shown.wait(10000));
        QCOMPARE(env.dialogs().texts(), (QStringList{message, message}));
    }
};

DORNIKA_TEST(TestWebNotice)
#include "TestWebNotice.moc"
