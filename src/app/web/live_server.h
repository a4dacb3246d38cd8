// The live page's web server inside the desktop program: read-only, on the
// loopback address unless the scorer opens it to the local network. It serves
// the webcast it was last given and pushes each new one's content to every
// page that follows it over a WebSocket; a request never changes anything.
//
// Built only into the web module (live_server_module.h); the program reaches
// it through LiveService.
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
#include "app/web/live_service.h"

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponder;
class QWebSocket;

namespace tally::app {

class LiveServer final : public QObject, public LiveService {
    Q_OBJECT

  public:
    // Answers each request with `answer` from the webcast last published.
    LiveServer(LiveAnswer answer, LiveBounds bounds, QObject* parent = nullptr);
    ~LiveServer() override;

    std::optional<std::string> Start(const LiveServing& serving) override;
    void Stop() override;
    bool listening() const override { return tcp_ != nullptr; }
    quint16 port() const override;
    std::string Address() const override;

    void Publish(LiveWebcast cast) override;
    int followers() const override { return static_cast<int>(followers_.size()); }
    int openConnections() const override { return tcp_ ? tcp_->openConnections() : 0; }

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

    LiveAnswer answer_;
    LiveBounds bounds_;
    LiveServing serving_;
    LiveWebcast cast_;
    std::unique_ptr<QHttpServer> http_;
    BoundedTcpServer* tcp_ = nullptr;  // the HTTP server's child
    std::vector<Follower> followers_;
};

}  // namespace tally::app
