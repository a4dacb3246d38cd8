// Opens the connection to the desktop's session bus on a thread of its own
// while the shown window's fonts are made ready: Qt's accessibility bridge
// asks for that connection when the first window shows, and would otherwise
// wait there, for the bus or for the failed attempt to start one, before the
// window is mapped.
//
// Design note: QDBusConnection::sessionBus() may be called from any thread; Qt
// makes the connection once, under its own lock, and a later caller (the
// bridge) gets that one or waits for it. Made once the application object
// exists, and gone before it goes: the thread is joined on destruction.
#pragma once

#include <thread>

namespace tally::app {

class SessionBusWarmUp {
  public:
    SessionBusWarmUp();

  private:
    std::jthread thread_;
};

}  // namespace tally::app
