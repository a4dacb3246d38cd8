// The "Record Time" step that an entry runs after a change of possession or a
// kick: someone (the dialog, the scorer's log, a test) fills in the game clock.
#pragma once

#include <optional>
#include <string>

namespace tally {

// What the "Record Time" dialog holds: the minutes and seconds edits as typed.
struct RecordTimeForm {
    std::string minutes;
    std::string seconds;

    friend bool operator==(const RecordTimeForm&, const RecordTimeForm&) = default;
};

class ClockRecorder {
  public:
    virtual ~ClockRecorder() = default;
    // Shows the "Record Time" dialog opened as `opened`. Returns the form as it
    // was when OK was pressed, or nothing when it was closed any other way.
    virtual std::optional<RecordTimeForm> RecordTime(const RecordTimeForm& opened) = 0;
};

// A recorder that is always closed without OK: the clock stays 0:00.
class NoClockRecorder final : public ClockRecorder {
  public:
    std::optional<RecordTimeForm> RecordTime(const RecordTimeForm&) override {
        return std::nullopt;
    }
};

}  // namespace tally
