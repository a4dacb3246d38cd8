// A "Record Time" dialog for tests: answers from a script in order and records
// how often, and with what, it was opened. An unscripted opening fails the test.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "core/entry/clock_recorder.h"

namespace tally::testing {

class ScriptedClock : public ClockRecorder {
  public:
    ScriptedClock() = default;
    ScriptedClock(const ScriptedClock&) = delete;
    ScriptedClock& operator=(const ScriptedClock&) = delete;
    ~ScriptedClock() override {
        if (!script_.empty()) {
            ADD_FAILURE() << script_.size() << " scripted Record Time answer(s) never used";
        }
    }

    // The scorer types these and presses OK.
    ScriptedClock& Answer(std::string minutes, std::string seconds) {
        script_.push_back(RecordTimeForm{std::move(minutes), std::move(seconds)});
        return *this;
    }
    // The scorer closes the dialog without OK.
    ScriptedClock& Close() {
        script_.push_back(std::nullopt);
        return *this;
    }

    std::optional<RecordTimeForm> RecordTime(const RecordTimeForm& form) override {
        opened.push_back(form);
        if (script_.empty()) {
            ADD_FAILURE() << "Unscripted Record Time dialog";
            return std::nullopt;
        }
        auto next = script_.front();
        script_.pop_front();
        return next;
    }

    std::size_t pending() const { return script_.size(); }
    std::vector<RecordTimeForm> opened;

  private:
    std::deque<std::optional<RecordTimeForm>> script_;
};

}  // namespace tally::testing
