#include "app/web/live_server.h"

#include <QHostAddress>
#include <QHttpServer>
#include <QNetworkInterface>
#include <QWebSocket>
#include <algorithm>

#include "core/reports/live_page.h"

namespace tally::app {

namespace {

QByteArray Bytes(std::string_view text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// The addresses of this computer another one on the network may reach: the
// IPv4 ones of its interfaces that are up. Which of them is the phone's
// network only the scorer knows (a computer may also have a virtual one).
QStringList NetworkAddresses() {
    QStringList hosts;
    for (const QNetworkInterface& face : QNetworkInterface::allInterfaces()) {
        const auto flags = face.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) ||
            !flags.testFlag(QNetworkInterface::IsRunning) ||
            flags.testFlag(QNetworkInterface::IsLoopBack)) {
            continue;
        }
        for (const QNetworkAddressEntry& entry : face.addressEntries()) {
            if (entry.ip().protocol() == QAbstractSocket::IPv4Protocol) {
                hosts.append(entry.ip().toString());
            }
        }
    }
    if (hosts.isEmpty()) {
        hosts.append(QHostAddress(QHostAddress::LocalHost).toString());
    }
    return hosts;
}

bool IsUpgrade(const QHttpServerRequest& request) {
    return request.value("upgrade").toLower() == "websocket" &&
           request.value("connection").toLower().contains("upgrade");
}

}  // namespace

LiveServer::LiveServer(LiveAnswer answer, LiveBounds bounds, QObject* parent)
    : QObject(parent), answer_(answer), bounds_(bounds) {}

LiveServer::~LiveServer() {
    Stop();
}

std::optional<std::string> LiveServer::Start(const LiveServing& serving) {
    if (listening() && serving == serving_) {
        return std::nullopt;
    }
    Stop();
    auto http = std::make_unique<QHttpServer>();
    auto* tcp = new BoundedTcpServer(bounds_, http.get());
    const QHostAddress address(serving.network ? QHostAddress::Any : QHostAddress::LocalHost);
    if ((serving.port != 0 && !LiveServing::IsPort(serving.port)) ||
        !tcp->listen(address, static_cast<quint16>(serving.port))) {
        return "The game cannot be served on port " + std::to_string(serving.port) + ": " +
               tcp->errorString().toStdString();
    }
    // Qt 6.4 upgrades a request to a WebSocket only when a route takes it and
    // leaves it unanswered; the same path without the upgrade is answered 404.
    http->route(QString::fromUtf8(Bytes(kLivePushPath)),
                [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                    if (!IsUpgrade(request)) {
                        Answer(request, std::move(responder));
                    }
                });
    http->setMissingHandler(
        [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            Answer(request, std::move(responder));
        });
    connect(http.get(), &QHttpServer::newWebSocketConnection, this, &LiveServer::TakeFollowers);
    http->bind(tcp);
    http_ = std::move(http);
    tcp_ = tcp;
    serving_ = serving;
    return std::nullopt;
}

void LiveServer::Stop() {
    for (const Follower& follower : followers_) {
        follower.socket->disconnect(this);  // closing one must not come back to Drop
    }
    followers_.clear();
    tcp_ = nullptr;
    http_.reset();
}

quint16 LiveServer::port() const {
    return tcp_ ? tcp_->serverPort() : 0;
}

std::string LiveServer::Address() const {
    const QStringList hosts = serving_.network
                                  ? NetworkAddresses()
                                  : QStringList{QHostAddress(QHostAddress::LocalHost).toString()};
    QStringList urls;
    for (const QString& host : hosts) {
        urls.append(QStringLiteral("http://%1:%2/").arg(host).arg(port()));
    }
    return urls.join(" or ").toStdString();
}

void LiveServer::Publish(LiveWebcast cast) {
    cast_ = std::move(cast);
    const QString content = QString::fromStdString(cast_.content);
    // A copy of the list: Send may drop a follower.
    std::vector<QWebSocket*> sockets;
    for (const Follower& follower : followers_) {
        sockets.push_back(follower.socket.get());
    }
    for (QWebSocket* socket : sockets) {
        if (Follower* follower = Find(socket)) {
            Send(*follower, content);
        }
    }
}

void LiveServer::Send(Follower& follower, const QString& content) {
    if (follower.unsent > kMaxFollowerBacklog) {
        follower.socket->abort();  // disconnected() drops it
        return;
    }
    follower.unsent += follower.socket->sendTextMessage(content);
}

// Not the router's routes: it would take "/game.json" for a pattern. The
// core's table answers every request by its exact path.
void LiveServer::Answer(const QHttpServerRequest& request, QHttpServerResponder&& responder) {
    const bool isGet = request.method() == QHttpServerRequest::Method::Get;
    const LiveReply reply = answer_(cast_, isGet, request.url().path().toStdString());
    const QByteArray type = Bytes(reply.contentType);
    const auto status = static_cast<QHttpServerResponder::StatusCode>(reply.status);
    // A browser opens a new connection for its next request, so the bytes a
    // connection may send bound one request.
    if (reply.status == 405) {
        responder.write(Bytes(reply.body),
                        {{"Content-Type", type}, {"Allow", "GET"}, {"Connection", "close"}},
                        status);
        return;
    }
    responder.write(Bytes(reply.body),
                    {{"Content-Type", type},
                     {"Cache-Control", "no-store"},
                     {"X-Content-Type-Options", "nosniff"},
                     {"Connection", "close"}},
                    status);
}

void LiveServer::TakeFollowers() {
    while (http_ && http_->hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> follower = http_->nextPendingWebSocketConnection();
        if (!follower) {
            continue;
        }
        if (follower->requestUrl().path() != QString::fromUtf8(Bytes(kLivePushPath))) {
            follower->close(QWebSocketProtocol::CloseCodePolicyViolated);
            follower.release()->deleteLater();
            continue;
        }
        follower->setMaxAllowedIncomingMessageSize(kMaxFollowerMessage);
        follower->setMaxAllowedIncomingFrameSize(kMaxFollowerMessage);
        QWebSocket* raw = follower.get();
        connect(raw, &QWebSocket::disconnected, this, [this, raw] { Drop(raw); });
        connect(raw, &QWebSocket::bytesWritten, this, [this, raw](qint64 written) {
            if (Follower* f = Find(raw)) {
                f->unsent = std::max<qint64>(0, f->unsent - written);
            }
        });
        followers_.push_back({std::move(follower), 0});
        Send(followers_.back(), QString::fromStdString(cast_.content));
    }
}

LiveServer::Follower* LiveServer::Find(QWebSocket* follower) {
    const auto it =
        std::find_if(followers_.begin(), followers_.end(),
                     [follower](const Follower& f) { return f.socket.get() == follower; });
    return it == followers_.end() ? nullptr : &*it;
}

void LiveServer::Drop(QWebSocket* follower) {
    if (Follower* f = Find(follower)) {
        f->socket.release()->deleteLater();  // it is in the middle of its own signal
        followers_.erase(followers_.begin() + (f - followers_.data()));
    }
}

}  // namespace tally::app
