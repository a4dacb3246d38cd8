#include "app/web/bounded_tcp_server.h"

#include <QTimer>
#include <memory>

namespace tally::app {

namespace {

// Counts its socket off when the socket, its parent, is destroyed.
class OpenTicket : public QObject {
  public:
    OpenTicket(std::shared_ptr<int> open, QObject* socket)
        : QObject(socket), open_(std::move(open)) {
        ++*open_;
    }
    ~OpenTicket() override { --*open_; }

  private:
    std::shared_ptr<int> open_;
};

}  // namespace

BoundedTcpServer::BoundedTcpServer(LiveBounds bounds, QObject* parent)
    : QTcpServer(parent), bounds_(bounds) {}

void BoundedTcpServer::Refuse(QTcpSocket* socket, int status, const char* reason) {
    // Our parser stops here: nothing more the client sends is read.
    QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
    const QByteArray text = QByteArray(reason) + "\n";
    socket->write("HTTP/1.1 " + QByteArray::number(status) + " " + reason +
                  "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
                  QByteArray::number(text.size()) + "\r\nConnection: close\r\n\r\n" + text);
    socket->disconnectFromHost();
    QTimer::singleShot(1000, socket, &QTcpSocket::abort);
}

void BoundedTcpServer::incomingConnection(qintptr handle) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(handle)) {
        delete socket;
        return;
    }
    if (*open_ >= bounds_.connections) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        Refuse(socket, 503, "Service Unavailable");
        return;
    }
    new OpenTicket(open_, socket);

    const QMetaObject::Connection reading =
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, read = qint64{0}]() mutable {
            read += socket->bytesAvailable();
            if (read > bounds_.requestBytes) {
                Refuse(socket, 413, "Content Too Large");
            }
        });
    QTimer::singleShot(bounds_.requestMilliseconds, socket, [socket, reading] {
        // Gone when the connection became a WebSocket, or was refused already.
        if (QObject::disconnect(reading)) {
            Refuse(socket, 408, "Request Timeout");
        }
    });
    addPendingConnection(socket);
}

}  // namespace tally::app
