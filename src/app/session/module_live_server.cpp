#include "app/session/module_live_server.h"

#include "app/session/module_library.h"
#include "app/web/live_server_module.h"

namespace tally::app {

std::optional<std::string> ModuleLiveServer::Start(const LiveServing& serving) {
    if (!server_) {
        std::string failure;
        auto* make = FindModuleEntryAs<decltype(tallyfold_live_server_v1)>(
            moduleDir_, kLiveServerModule, kLiveServerEntry, failure);
        if (make == nullptr) {
            return "The game cannot be served: " + failure;
        }
        make(&AnswerLiveRequest, bounds_, server_);
        if (!server_) {
            return std::string("The game cannot be served: the web module made no server");
        }
        server_->Publish(IdleLiveWebcast());
    }
    return server_->Start(serving);
}

void ModuleLiveServer::Stop() {
    if (server_) {
        server_->Stop();
    }
}

std::string ModuleLiveServer::Address() const {
    return server_ ? server_->Address() : std::string();
}

void ModuleLiveServer::Publish(LiveWebcast cast) {
    if (server_) {
        server_->Publish(std::move(cast));
    }
}

}  // namespace tally::app
