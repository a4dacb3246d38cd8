#include "app/session/session_bus_warm_up.h"

#include <QDBusConnection>

namespace tally::app {

SessionBusWarmUp::SessionBusWarmUp() : thread_([] { QDBusConnection::sessionBus(); }) {}

}  // namespace tally::app
