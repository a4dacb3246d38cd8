// The live page's web server inside the desktop program: read-only, on the
// loopback address unless the scorer opens it to the local network. It serves
// the webcast it was last given and pushes each new one's content to every
// page that follows it over a WebSocket; a request never changes anything.
//
// Design note: everything runs in the window's event loop, and every answer is
// bytes composed once per change, so a request costs the form only a copy into
// a socket buffer; sockets never block, so a slow phone never holds it up.
#pragma once

#include <QObject>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/web/bounded_tcp_server.h"
#include "core/reports/live_webcast.h"
#include "core/settings/settings.h"

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponder;
class QWebSocket;

namespace tally::app {

class LiveServer : public QObject {
    Q_OBJECT

  public:
    // What a follower may send us in one message (it needs to send nothing).
    static constexpr quint64 kMaxFollowerMessage = 1024;
    // What may wait unsent to one follower (a phone that went to sleep with
    // its connection open): more, and it is dropped; on its return it
    // connects again and is sent the page as it stands.
    static constexpr qint64 kMaxFollowerBacklog = 2 * 1024 * 1024;

    explicit LiveServer(BoundedTcpServer::Bounds bounds = {}, QObject* parent = nullptr);
    ~LiveServer() override;

    // Listens as `serving` says, stopping first what listened before (unless
    // it listens so already); on failure nothing listens and the reason is
    // returned. Port 0 takes any free port (as a test does).
    std::optional<std::string> Start(const LiveServing& serving);
    void Stop();
    bool listening() const { return tcp_ != nullptr; }
    // The port listened on (the chosen one), 0 when not listening.
    quint16 port() const;
    // "http://127.0.0.1:8080/"; with the network, each address of this
    // computer's interfaces that are up, joined by " or ".
    std::string Address() const;

    // Served from now on; each follower is pushed its content.
    void Publish(LiveWebcast cast);
    int followers() const { return static_cast<int>(followers_.size()); }
    int openConnections() const { return tcp_ ? tcp_->openConnections() : 0; }

  private:
    void Answer(const QHttpServerRequest& request, QHttpServerResponder&& responder);
    struct Follower {
        std::unique_ptr<QWebSocket> socket;
        qint64 unsent = 0;  // bytes handed to the socket and not yet written
    };

    void TakeFollowers();
    void Send(Follower& follower, const QString& content);
    void Drop(QWebSocket* follower);
    Follower* Find(QWebSocket* follower);

    BoundedTcpServer::Bounds bounds_;
    LiveServing serving_;
    LiveWebcast cast_;
    std::unique_ptr<QHttpServer> http_;
    BoundedTcpServer* tcp_ = nullptr;  // the HTTP server's child
    std::vector<Follower> followers_;
};

}  // namespace tally::app
