// The listening socket under the live page's web server, which holds the
// bounds Qt's HTTP server leaves to us: how many connections are open at
// once, how many bytes a connection may send, and how long a request may take.
//
// Design note: our readyRead handler is connected before the HTTP server's,
// so it runs first each time; the server's parser reads all that is there,
// so what is available when ours runs is what arrived since. A WebSocket
// upgrade disconnects every readyRead handler, ours too: the connection is the
// WebSocket's from then on (its own message size bounds it), and the request
// deadline finds our handler gone and leaves it open.
#pragma once

#include <QTcpServer>
#include <QTcpSocket>
#include <memory>

#include "app/web/live_service.h"

namespace tally::app {

class BoundedTcpServer : public QTcpServer {
    Q_OBJECT

  public:
    explicit BoundedTcpServer(LiveBounds bounds, QObject* parent = nullptr);

    int openConnections() const { return *open_; }

  protected:
    void incomingConnection(qintptr handle) override;

  private:
    // Answers `status` with a short text, closes, and ends the connection
    // outright if the other side does not take the answer within a second.
    static void Refuse(QTcpSocket* socket, int status, const char* reason);

    LiveBounds bounds_;
    // Shared with a small object each open socket owns, which counts it off
    // when the socket goes: an upgrade cuts every signal of the socket, so
    // its destroyed() cannot be followed.
    std::shared_ptr<int> open_ = std::make_shared<int>(0);
};

}  // namespace tally::app
