// The live page's web server over real sockets, as the program loads it from
// its web module: what it answers and what it refuses (other paths, other
// methods, a request too large or too slow, one connection too many), and the
// pushes a following page gets after each change.
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QWebSocket>
#include <QtTest>
#include <filesystem>

#include "app/session/module_live_server.h"
#include "core/model/game_file.h"
#include "core/reports/live_page.h"

namespace tally::app {
namespace {

// Where the built program's modules are.
const QString kModules = TALLYFOLD_PROGRAM_DIR;

const std::filesystem::path kSampleGame =
    std::filesystem::path(TALLYFOLD_SOURCE_DIR) / "examples" / "sample-game.gam";

// A failed QVERIFY does a plain return, which a function with a return value cannot use, so a
// sample that does not load ends the run through qFatal with the loader's reason.
LiveWebcast SampleCast() {
    Game game;
    const FileResult loaded = Load(game, kSampleGame.string());
    if (!loaded) {
        qFatal("%s", loaded.reason.c_str());
    }
    const LeagueOptions options;
    return ComposeLiveWebcast(game, LivePageStateOf(game, options), options);
}

// What Exchange could read. A status of 0 means that no HTTP/1.1 status line came, and the body
// stays empty unless all the bytes its Content-Length promised arrived. `closed` is set only when
// the connection ended before such a complete response was seen.
struct Response {
    int status = 0;
    QByteArray head;
    QByteArray body;
    bool closed = false;  // the server ended the connection
};

// Sends `request` and reads one response: the head, then as many body bytes
// as its Content-Length says, or what came before the server closed. The
// server runs in this thread, so the waiting runs the event loop.
Response Exchange(quint16 port, const QByteArray& request,
                  const QHostAddress& host = QHostAddress(QHostAddress::LocalHost)) {
    QTcpSocket socket;
    socket.connectToHost(host, port);
    QByteArray data;
    Response r;
    QElapsedTimer clock;
    clock.start();
    bool sent = false;
    // Five seconds bound the whole exchange, connecting included; when they run out, whatever has
    // arrived is returned.
    while (clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // The request goes out once, on the first pass that finds the socket connected. `sent`
        // also guards the check for a closed socket below, so a connection not yet made is not
        // taken for one the server ended.
        if (!sent && socket.state() == QAbstractSocket::ConnectedState) {
            socket.write(request);
            sent = true;
        }
        data += socket.readAll();
        const qsizetype headEnd = data.indexOf("\r\n\r\n");
        if (headEnd >= 0) {
            r.head = data.left(headEnd);
            // Lower-casing keeps the length, so a position found in the copy fits the original
            // head. The name with its colon is 15 characters, hence the 15 in the cut below.
            const qsizetype at = r.head.toLower().indexOf("content-length:");
            // A head without Content-Length gives -1, and the loop then reads on until the server
            // closes or time runs out.
            const qsizetype length = at < 0
                                         ? -1
                                         : r.head.mid(at + 15, r.head.indexOf("\r\n", at) - at - 15)
                                               .trimmed()
                                               .toLongLong();
            // The 4 is the blank line after the head: with a head of 100 bytes and a length of 20,
            // 124 bytes must be in before the body is cut out.
            if (length >= 0 && data.size() >= headEnd + 4 + length) {
                r.body = data.mid(headEnd + 4, length);
                break;
            }
        }
        // Looked at after readAll, so bytes that came together with the close are already in
        // `data`.
        if (sent && socket.state() == QAbstractSocket::UnconnectedState) {
            r.closed = true;
            break;
        }
    }
    // Without a complete head the raw bytes stand in for it, so a failing check can print what did
    // come.
    if (r.head.isEmpty()) {
        r.head = data;
    }
    // The prefix is 9 characters long, so "HTTP/1.1 404 Not Found" gives the three digits at 9,
    // 404.
    r.status = r.head.startsWith("HTTP/1.1 ") ? r.head.mid(9, 3).toInt() : 0;
    return r;
}

// The path is put in as it stands, with no cleaning by a URL class, so a case can send
// "/../etc/passwd" literally.
QByteArray Get(const QByteArray& path) {
    return "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
}

// The leading line break ties the match to the start of a header line. The end is left open, so
// "allow: GET" would also match a longer list of methods; case is ignored in name and value alike.
bool Header(const Response& r, const QByteArray& line) {
    return r.head.toLower().contains("\r\n" + line.toLower());
}

// Waits until `socket` is open, or says why not.
bool Open(QWebSocket& socket, quint16 port, const QString& path) {
    // The spy is set up before the socket opens, so the signal cannot slip past it.
    QSignalSpy connected(&socket, &QWebSocket::connected);
    socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1%2").arg(port).arg(path)));
    return connected.wait(5000);
}

// Each case starts its own server on port 0 and reads the chosen port back, so cases share no
// state and need no fixed port. Start returns nothing on success and the reason as text on
// failure. Clients run in the server's thread, so a wait for an answer has to turn the event loop,
// as Exchange, the spies and the QTRY checks do.
class LiveServerTest : public QObject {
    Q_OBJECT

  private slots:
    void answersItsRoutesAndRefusesTheRest() {
        ModuleLiveServer server(kModules);
        QCOMPARE(server.Start({.on = true, .network = false, .port = 0}), std::nullopt);
        const LiveWebcast cast = SampleCast();
        server.Publish(cast);
        const quint16 port = server.port();
        QVERIFY(port != 0);
        QCOMPARE(server.Address(), QStringLiteral("http://127.0.0.1:%1/").arg(port).toStdString());

        // `body` is compared only for status 200; the empty strings beside the refusals say
        // nothing about the text sent with them.
        struct Case {
            QByteArray request;
            int status;
            QByteArray type;
            std::string body;
        };
        // A query is ignored in choosing the route, but the path must match in full:
        // "/game.json.bak" is not "/game.json". A plain GET of "/push", without the WebSocket
        // upgrade, finds nothing there.
        const Case cases[] = {
            {Get("/"), 200, "text/html; charset=utf-8", cast.page},
            {Get("/?from=phone"), 200, "text/html; charset=utf-8", cast.page},
            {Get("/game.json"), 200, "application/json", cast.json},
            {Get("/chart.svg"), 200, "image/svg+xml", cast.chart},
            {Get("/game.json.bak"), 404, "text/plain; charset=utf-8", ""},
            {Get("/push"), 404, "text/plain; charset=utf-8", ""},
            {Get("/../etc/passwd"), 404, "text/plain; charset=utf-8", ""},
            {"POST /game.json HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\n{}", 405,
             "text/plain; charset=utf-8", ""},
            {"PUT / HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n", 405,
             "text/plain; charset=utf-8", ""},
            {"DELETE /game.json HTTP/1.1\r\nHost: x\r\n\r\n", 405, "text/plain; charset=utf-8", ""},
            {"HEAD / HTTP/1.1\r\nHost: x\r\n\r\n", 405, "text/plain; charset=utf-8", ""},
        };
        for (const Case& c : cases) {
            const Response r = Exchange(port, c.request);
            // The request line up to its first carriage return names the failing case in the
            // messages.
            const QByteArray what = c.request.left(c.request.indexOf('\r'));
            QVERIFY2(r.status == c.status, what + ": " + r.head);
            QVERIFY2(Header(r, "content-type: " + c.type), what + ": " + r.head);
            QVERIFY2(Header(r, "connection: close"), what);
            if (c.status == 200) {
                QVERIFY2(r.body == QByteArray::fromStdString(c.body), what);
                QVERIFY(Header(r, "cache-control: no-store"));
            }
            if (c.status == 405) {
                QVERIFY2(Header(r, "allow: GET"), what);
            }
        }
        // A request changes nothing: the page is what was published.
        QCOMPARE(Exchange(port, Get("/")).body, QByteArray::fromStdString(cast.page));
    }

    void aRequestTooLargeOrTooSlowIsRefusedAndClosed() {
        // 4096 bytes lie below both oversized requests, and 300 ms lets the slow case end well
        // inside the 5 seconds Exchange waits.
        ModuleLiveServer server(
            kModules, {.connections = 8, .requestBytes = 4096, .requestMilliseconds = 300});
        QCOMPARE(server.Start({.on = true, .network = false, .port = 0}), std::nullopt);
        const quint16 port = server.port();

        const QByteArray bigHeader =
            "GET / HTTP/1.1\r\nHost: x\r\nX-Fill: " + QByteArray(8000, 'a') + "\r\n\r\n";
        // Here the head is small and the body of 9000 bytes breaks the limit, so head and body are
        // each shown to count.
        const QByteArray bigBody =
            "POST / HTTP/1.1\r\nHost: x\r\nContent-Length: 9000\r\n\r\n" + QByteArray(9000, 'b');
        for (const QByteArray& request : {bigHeader, bigBody}) {
            const Response r = Exchange(port, request);
            QVERIFY2(r.status == 413, r.head);
            QVERIFY(Exchange(port, Get("/game.json")).status == 200);  // the server goes on
        }

        // Half a request, then nothing: refused when its time is up.
        const Response slow = Exchange(port, "GET / HTTP/1.1\r\nHost: x\r\n");
        QVERIFY2(slow.status == 408, slow.head);
        QVERIFY(Exchange(port, Get("/")).status == 200);
    }

    void connectionsOverTheCapAreTurnedAway() {
        // The time limit is long here because the first two sockets send nothing; with a short one
        // they could be refused for slowness and free their places before the third arrives.
        ModuleLiveServer server(
            kModules, {.connections = 2, .requestBytes = 4096, .requestMilliseconds = 10'000});
        QCOMPARE(server.Start({.on = true, .network = false, .port = 0}), std::nullopt);
        const quint16 port = server.port();
        QTcpSocket first;
        QTcpSocket second;
        for (QTcpSocket* s : {&first, &second}) {
            s->connectToHost(QHostAddress::LocalHost, port);
            // This wait does not turn the event loop, but the system completes a connection to a
            // listening port by itself. The server accepts both only while the next check waits.
            QVERIFY(s->waitForConnected(5000));
        }
        QTRY_COMPARE(server.openConnections(), 2);
        const Response third = Exchange(port, Get("/"));
        QVERIFY2(third.status == 503, third.head);

        first.abort();
        // The place must be seen to be free before the next request: one connection left plus the
        // new one makes two, which the cap allows.
        QTRY_COMPARE(server.openConnections(), 1);
        QCOMPARE(Exchange(port, Get("/")).status, 200);
    }

    void followersAreToldEachChangeAndNothingElseIsTaken() {
        ModuleLiveServer server(kModules);
        QCOMPARE(server.Start({.on = true, .network = false, .port = 0}), std::nullopt);
        const quint16 port = server.port();

        QWebSocket follower;
        QSignalSpy messages(&follower, &QWebSocket::textMessageReceived);
        QVERIFY(
            Open(follower, port, QString::fromUtf8(kLivePushPath.data(), kLivePushPath.size())));
        // At once on connecting: what is served now (no game yet).
        QTRY_COMPARE(messages.size(), 1);
        // Taking the message out empties the spy, so the next wait for a size of 1 means a new
        // push.
        QCOMPARE(messages.takeFirst().at(0).toString().toStdString(), IdleLiveWebcast().content);
        QCOMPARE(server.followers(), 1);

        const LiveWebcast cast = SampleCast();
        server.Publish(cast);
        QTRY_COMPARE(messages.size(), 1);
        QCOMPARE(messages.takeFirst().at(0).toString().toStdString(), cast.content);

        // Another path is closed; so is a follower that sends more than it may.
        QWebSocket stray;
        QSignalSpy strayClosed(&stray, &QWebSocket::disconnected);
        stray.open(QUrl(QStringLiteral("ws://127.0.0.1:%1/elsewhere").arg(port)));
        QVERIFY(strayClosed.wait(5000));
        QSignalSpy closed(&follower, &QWebSocket::disconnected);
        // One character over the limit; 'x' is a single byte in UTF-8, so characters and bytes
        // count the same.
        follower.sendTextMessage(QString(int(LiveService::kMaxFollowerMessage) + 1, 'x'));
        QVERIFY(closed.wait(5000));
        QTRY_COMPARE(server.followers(), 0);
        // A WebSocket that is gone no longer counts against the cap.
        QTRY_COMPARE(server.openConnections(), 0);
    }

    // A follower that stops reading (a phone asleep with its connection open)
    // is dropped once its backlog passes the bound, and the others go on.
    void aFollowerThatStopsReadingIsDropped() {
        ModuleLiveServer server(kModules);
        QCOMPARE(server.Start({.on = true, .network = false, .port = 0}), std::nullopt);
        QTcpSocket asleep;
        // With one byte of room in Qt's buffer and nobody reading, the system's buffers fill up,
        // and what is sent after that piles up on the server's side.
        asleep.setReadBufferSize(1);  // takes almost nothing from the network
        asleep.connectToHost(QHostAddress::LocalHost, server.port());
        QTRY_COMPARE(asleep.state(), QAbstractSocket::ConnectedState);
        // The upgrade is written by hand because the plain socket is needed for its small read
        // buffer. The server's reply is never read, yet the follower counts from here on.
        asleep.write(
            "GET /push HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
            "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
            "Sec-WebSocket-Version: 13\r\n\r\n");
        QTRY_COMPARE(server.followers(), 1);
        QWebSocket awake;
        QSignalSpy messages(&awake, &QWebSocket::textMessageReceived);
        QVERIFY(Open(awake, server.port(),
                     QString::fromUtf8(kLivePushPath.data(), kLivePushPath.size())));
        QTRY_COMPARE(server.followers(), 2);

        LiveWebcast big = IdleLiveWebcast();
        big.content = std::string(512 * 1024, 'x');
        // At most 60 pushes of 512 KiB, 30 MiB in all, and the loop stops as soon as a follower
        // has gone.
        for (int i = 0; i < 60 && server.followers() == 2; ++i) {
            server.Publish(big);
            // Gives the server time to write and the awake follower time to read, so that its own
            // backlog does not grow as well.
            QTest::qWait(20);
        }
        QTRY_COMPARE(server.followers(), 1);
        // A count of one does not tell which follower is left; the awake one receiving the next
        // message does.
        messages.clear();
        big.content = "after";
        server.Publish(big);
        QTRY_VERIFY(!messages.isEmpty());
        QCOMPARE(messages.last().at(0).toString(), QString("after"));
    }

    // Ticked for the network, every address it names answers.
    void theNetworkAddressesAnswer() {
        ModuleLiveServer server(kModules);
        QCOMPARE(server.Start({.on = true, .network = true, .port = 0}), std::nullopt);
        // Several addresses come as one text joined by " or ", each a full URL with the same port.
        const QStringList urls = QString::fromStdString(server.Address()).split(" or ");
        QVERIFY(!urls.isEmpty());
        for (const QString& url : urls) {
            const QUrl parsed(url);
            QCOMPARE(parsed.port(), int(server.port()));
            const Response r = Exchange(server.port(), Get("/"), QHostAddress(parsed.host()));
            QVERIFY2(r.status == 200, qPrintable(url));
        }
    }

    void aPortInUseIsToldAndNothingListens() {
        ModuleLiveServer first(kModules);
        QCOMPARE(first.Start({.on = true, .network = false, .port = 0}), std::nullopt);
        ModuleLiveServer second(kModules);
        // `first` is still alive and holds the port, so asking for that very number has to fail.
        const auto failure = second.Start({.on = true, .network = false, .port = first.port()});
        QVERIFY(failure.has_value());
        // Only the opening is compared; the reason after the colon is left open.
        QVERIFY2(failure->starts_with("The game cannot be served on port " +
                                      std::to_string(first.port()) + ": "),
                 failure->c_str());
        QVERIFY(!second.listening());
        QCOMPARE(second.port(), quint16{0});
    }
};

}  // namespace
}  // namespace tally::app

QTEST_MAIN(tally::app::LiveServerTest)
#include "live_server_test.moc"
