// Reads the machine's font configuration on a thread of its own while the
// program connects to the display, and then, once the window is being made,
// fills Qt's font database there too, so that the main window's first layout,
// which measures the menu bar's text, finds both done.
//
// Design note: Qt's font database is filled under its own lock and may be
// used from any thread once the application object exists; the thread waits
// for FillFontDatabase, which main calls after making the application object
// and before anything can end it, and Wait joins before the window is shown.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace tally::app {

class FontWarmUp {
  public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // The application object exists and outlives Wait: fill its font database.
    void FillFontDatabase();
    // Returns once the thread is done (at once where there is nothing to read);
    // without FillFontDatabase, the database is left to the first text.
    void Wait();

  private:
    enum class Next { kUndecided, kFill, kStop };
    void Decide(Next next);

    std::mutex mutex_;
    std::condition_variable decided_;
    Next next_ = Next::kUndecided;
    std::thread thread_;
};

}  // namespace tally::app
