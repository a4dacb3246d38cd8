// Reads the machine's font configuration on a thread of its own while the
// program connects to the display, so that the main window's first layout,
// which measures the menu bar's text, finds it read.
#pragma once

#include <thread>

namespace tally::app {

class FontWarmUp {
  public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // Returns once the configuration is read (at once where there is nothing to read).
    void Wait();

  private:
    std::thread thread_;
};

}  // namespace tally::app
