// The live page's web server, from the web module loaded when the game is
// first served rather than at start-up (it brings the network, HTTP and
// WebSocket libraries). It answers with the core's AnswerLiveRequest and
// serves the idle page until a game is published. Without the module,
// serving fails with a plain reason and nothing listens.
#pragma once

#include <QString>
#include <memory>

#include "app/web/live_service.h"

namespace tally::app {

class ModuleLiveServer final : public LiveService {
  public:
    // `moduleDir` is ShellPaths::moduleDir.
    explicit ModuleLiveServer(QString moduleDir, LiveBounds bounds = {})
        : moduleDir_(std::move(moduleDir)), bounds_(bounds) {}

    std::optional<std::string> Start(const LiveServing& serving) override;
    void Stop() override;
    bool listening() const override { return server_ && server_->listening(); }
    quint16 port() const override { return server_ ? server_->port() : 0; }
    std::string Address() const override;

    void Publish(LiveWebcast cast) override;
    int followers() const override { return server_ ? server_->followers() : 0; }
    int openConnections() const override { return server_ ? server_->openConnections() : 0; }

  private:
    QString moduleDir_;
    LiveBounds bounds_;
    std::unique_ptr<LiveService> server_;  // made by the module on the first Start
};

}  // namespace tally::app
