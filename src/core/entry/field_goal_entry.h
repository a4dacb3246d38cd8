// The field goal entry, which records an extra point while a conversion try
// is pending: what its dialog shows when it opens, and what OK does with the
// kicker, the result, the blocker, a fumble of a blocked kick and the spot
// after a miss.
#pragma once

#include <string>
#include <vector>

#include "core/engine/scorebook.h"
#include "core/entry/entry_services.h"
#include "core/entry/fumble_block.h"
#include "core/entry/player_picker.h"
#include "core/entry/yard_line_text.h"
#include "core/model/league_options.h"

namespace tally {

inline constexpr const char* kSelectBlocker = "Select Blocker from Drop Down List";

// The "&Good", "&Blocked", "Wide &Left", "Wide &Right" and "&Short" radio buttons.
enum class FieldGoalResult { kGood, kBlocked, kWideLeft, kWideRight, kShort };

// What the field goal dialog holds when OK is pressed.
struct FieldGoalForm {
    PickerForm kicker;  // kicking team, slot 0
    FieldGoalResult result = FieldGoalResult::kGood;
    PickerForm blocker;  // defending team, slot 2
    FumbleForm fumble;   // the Fumble group's two team boxes and recoverer
    SpotForm finalSpot;  // where the ball ended after a miss
};

// "Extra Point Attempt - %s" during a conversion try, else "Field Goal Attempt
// - %s", with the kicking team's name.
std::string FieldGoalEntryCaption(const Scorebook& book);

// The two roster lists as they open: the kicking team's for the kicker, the
// defending team's for the blocker.
struct FieldGoalEntryLists {
    std::vector<std::string> kicker;
    std::vector<std::string> blocker;
};
FieldGoalEntryLists FieldGoalLists(const Scorebook& book);

// The form as the dialog opens: the kicking team's starting field goal kicker
// preselected, "&Good" ticked and Final Spot on the side of the ball.
FieldGoalForm OpenFieldGoalEntry(const Scorebook& book);

// The yard line a missed field goal gives the defending team at least: 20, or 15 indoors.
int MissedFieldGoalLine(const LeagueOptions& options);

// OK: resolves the players (the kicker also becomes the kicking team's starting
// field goal kicker) and fills the field goal or extra point attempt. A good
// kick scores and leaves the ball where it was; a miss puts it at the final
// spot. A missed field goal gives the defending team first and 10, runs
// "Record Time" and brings the ball out to its 20 (15 indoors). Clears the
// pending kick off. False when a duplicated-number warning stopped it; the
// dialog then stays open.
bool FieldGoalEntryOk(Scorebook& book, EntryServices& services, const FieldGoalForm& form);

}  // namespace tally
