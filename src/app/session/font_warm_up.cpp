#include "app/session/font_warm_up.h"

#if TALLYFOLD_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace tally::app {

// Qt's own font database calls FcInit again and finds the configuration
// loaded; fontconfig guards its one configuration for threads.
FontWarmUp::FontWarmUp() {
#if TALLYFOLD_HAVE_FONTCONFIG
    thread_ = std::thread([] { FcInit(); });
#endif
}

FontWarmUp::~FontWarmUp() {
    Wait();
}

void FontWarmUp::Wait() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

}  // namespace tally::app
