#include "app/session/font_warm_up.h"

#include <QFontDatabase>
#include <QStringList>

#if TALLYFOLD_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace tally::app {

// Qt's own font database calls FcInit again and finds the configuration
// loaded; fontconfig guards its one configuration for threads.
FontWarmUp::FontWarmUp() {
#if TALLYFOLD_HAVE_FONTCONFIG
    thread_ = std::thread([this] {
        FcInit();
        std::unique_lock lock(mutex_);
        decided_.wait(lock, [this] { return next_ != Next::kUndecided; });
        if (next_ == Next::kFill) {
            lock.unlock();
            QFontDatabase::families();
        }
    });
#endif
}

FontWarmUp::~FontWarmUp() {
    Wait();
}

void FontWarmUp::Decide(Next next) {
    {
        std::lock_guard lock(mutex_);
        if (next_ == Next::kUndecided) {
            next_ = next;
        }
    }
    decided_.notify_one();
}

FontWarmUp::Filling FontWarmUp::FillFontDatabase() {
    Decide(Next::kFill);
    return Filling(*this);
}

void FontWarmUp::Wait() {
    Decide(Next::kStop);
    if (thread_.joinable()) {
        thread_.join();
    }
}

}  // namespace tally::app
