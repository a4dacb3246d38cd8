// The one entry of the web server's module, found by name once the module is
// loaded. The version in its name changes whenever LiveService or this
// signature does, so a module left from another build is refused, not called.
#pragma once

#include <memory>

#include "app/web/live_service.h"

namespace tally::app {

inline constexpr char kLiveServerModule[] = "tallyfold-web";
inline constexpr char kLiveServerEntry[] = "tallyfold_live_server_v1";

}  // namespace tally::app

// Makes a server that answers with `answer` and holds to `bounds`; it serves
// an empty webcast until the first Publish.
extern "C" void tallyfold_live_server_v1(tally::app::LiveAnswer answer,
                                         tally::app::LiveBounds bounds,
                                         std::unique_ptr<tally::app::LiveService>& made);
