// The web module's entry: the one symbol the program looks up in it.
#include "app/web/live_server_module.h"

#include <QtGlobal>

#include "app/web/live_server.h"

extern "C" Q_DECL_EXPORT void tallyfold_live_server_v1(
    tally::app::LiveAnswer answer, tally::app::LiveBounds bounds,
    std::unique_ptr<tally::app::LiveService>& made) {
    made = std::make_unique<tally::app::LiveServer>(answer, bounds);
}
