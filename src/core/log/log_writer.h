// Writing the scorer's log: the one line that replays an action exactly as the
// scorer took it, from the entry form as OK accepted it (or the action's own
// words) and the answers given to the questions it asked.
//
// A line is replayed by opening the same form on the same game state and
// filling in what the line names, so a picker, a number edit or a list that
// still shows what the dialog opened with is left out; spots, results and the
// penalty edits are always written because the result buttons and the penalty
// list refill them. Every value is written in the form its edit reads, so the
// replay stores the same play whatever the scorer typed ("5a" is written "5").
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/engine/prompter.h"
#include "core/entry/clock_recorder.h"
#include "core/entry/defensive_penalty_entry.h"
#include "core/entry/field_goal_entry.h"
#include "core/entry/insert_play.h"
#include "core/entry/kick_off_entry.h"
#include "core/entry/offensive_penalty_entry.h"
#include "core/entry/pass_entry.h"
#include "core/entry/play_edit.h"
#include "core/entry/punt_entry.h"
#include "core/entry/rush_entry.h"
#include "core/model/game.h"

namespace tally {

// The form of one entry dialog.
using EntryForm = std::variant<RushForm, PassForm, KickOffForm, PuntForm, FieldGoalForm,
                               OffensivePenaltyForm, DefensivePenaltyForm>;

// An entry as it was accepted: the form its dialog opened with and the form OK
// took, the two teams whose rosters the pickers showed, and whether the field
// goal entry was an extra point.
struct AcceptedEntry {
    EntryForm opened;
    EntryForm accepted;
    Side offense = Side::kHome;
    bool conversion = false;
};

// The answers the scorer gave while one action ran.
struct LogAnswers {
    std::optional<bool> firstDown;  // "Did Play Result in First Down" and "First Down?"
    std::optional<bool> rekick;     // "Take 5 yard Penalty and Kick Over?"
    // The Record Time dialog: the form at OK, or none when it was closed without OK.
    std::optional<std::optional<RecordTimeForm>> clock;
    std::optional<TeamChoice> kicking;  // the choose-a-team dialog
};

// A value as a line writes it: bare when it is one word without quotes or a
// comment sign, else in quotes with \" and \\ escaped.
std::string LogValue(std::string_view text);

// The entry line ("rush rusher=22 yards=5 tackler=54 first-down=yes").
std::string EntryLogLine(const Game& game, const AcceptedEntry& entry, const LogAnswers& answers,
                         int halfLength);

// The Edit Play line for play `index` (0-based), `stored` as it was when the
// dialog opened on it: the fields OK changed from what the dialog opened with.
std::string EditLogLine(const Game& game, std::size_t index, const Play& stored,
                        const EditPlayForm& opened, const EditPlayForm& accepted, int halfLength);

// Lines of the actions that have no form of their own.
std::string StartLogLine(const LogAnswers& answers);
std::string TimeOutLogLine(Side side);
std::string QuarterLogLine(bool up, const LogAnswers& answers);
std::string DownLogLine(bool up);
std::string PossessionLogLine(Side side);
std::string BallOnLogLine(bool homeTicked, std::string_view numberText, int halfLength);
std::string ToGoLogLine(std::string_view numberText);
std::string DeleteLogLine(std::size_t index);
std::string InsertLogLine(bool before, std::size_t index, std::string_view play);
// The Insert Play chooser's choice as the insert line names it; none is its Cancel.
std::string_view InsertChoiceWord(std::optional<InsertChoice> choice);
// An entry closed with Cancel.
std::string CancelledEntryLogLine(const char* verb);

// The answers of `answers` that a line of any verb carries, appended to `line`.
void AppendAnswers(std::string& line, const LogAnswers& answers);

}  // namespace tally
