// What the program asks of the live page's web server. The server is built as
// a module of its own (live_server_module.h), loaded when the game is first
// served, so that the program starts without the network libraries; what it
// answers is the core's (reports/live_webcast.h), handed in as a function.
#pragma once

#include <QtGlobal>
#include <optional>
#include <string>
#include <string_view>

#include "core/reports/live_webcast.h"
#include "core/settings/settings.h"

namespace tally::app {

// The bounds Qt's HTTP server leaves to us.
struct LiveBounds {
    int connections = 64;              // open at once, WebSockets included
    qint64 requestBytes = 16 * 1024;   // read from one connection
    int requestMilliseconds = 10'000;  // from connecting to the last byte of a request
};

// The answer to one request from the webcast served now (AnswerLiveRequest).
using LiveAnswer = LiveReply (*)(const LiveWebcast& cast, bool isGet, std::string_view path);

class LiveService {
  public:
    // What a follower may send us in one message (it needs to send nothing).
    static constexpr quint64 kMaxFollowerMessage = 1024;
    // What may wait unsent to one follower (a phone that went to sleep with
    // its connection open): more, and it is dropped; on its return it
    // connects again and is sent the page as it stands.
    static constexpr qint64 kMaxFollowerBacklog = 2 * 1024 * 1024;

    virtual ~LiveService() = default;

    // Listens as `serving` says, stopping first what listened before (unless
    // it listens so already); on failure nothing listens and the reason is
    // returned. Port 0 takes any free port (as a test does).
    virtual std::optional<std::string> Start(const LiveServing& serving) = 0;
    virtual void Stop() = 0;
    virtual bool listening() const = 0;
    // The port listened on (the chosen one), 0 when not listening.
    virtual quint16 port() const = 0;
    // "http://127.0.0.1:8080/"; with the network, each address of this
    // computer's interfaces that are up, joined by " or ".
    virtual std::string Address() const = 0;

    // Served from now on; each follower is pushed its content.
    virtual void Publish(LiveWebcast cast) = 0;
    virtual int followers() const = 0;
    virtual int openConnections() const = 0;
};

}  // namespace tally::app
