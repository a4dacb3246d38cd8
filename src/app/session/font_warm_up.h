// Reads the machine's font configuration on a thread of its own while the
// program connects to the display, and then, once the window is being made,
// fills Qt's font database there too, so that the main window's first layout,
// which measures the menu bar's text, finds both done.
//
// Design note: Qt's font database is filled under its own lock and may be
// used from any thread once the application object exists; the thread waits
// for FillFontDatabase, called once the application object is made, and the
// Filling it returns, made after that object, joins the thread before it goes.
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

    // Joins the thread when it goes: kept in a scope inside the application
    // object's, it ends the filling before the application object is destroyed.
    class [[nodiscard]] Filling {
      public:
        explicit Filling(FontWarmUp& fonts) : fonts_(fonts) {}
        ~Filling() { fonts_.Wait(); }
        Filling(const Filling&) = delete;
        Filling& operator=(const Filling&) = delete;

      private:
        FontWarmUp& fonts_;
    };

    // The application object exists: fill its font database.
    Filling FillFontDatabase();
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
