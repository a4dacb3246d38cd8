// The punt entry: what its dialog shows when it opens, the touchback button,
// and what OK does with the players, the punt and its return, a blocked punt
// and a fumble on the return.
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

// The "&Returned", "&Touch Back", "&Downed By Kicking Team", "&Kicked Out Of
// Bounds" and "&Fair Catch" radio buttons.
enum class PuntResult { kReturned, kTouchBack, kDownedByKickingTeam, kOutOfBounds, kFairCatch };

// What the punt dialog holds when OK is pressed.
struct PuntForm {
    PickerForm punter;     // punting team, slot 0
    PickerForm returner;   // receiving team, slot 1
    PickerForm tackler;    // punting team, slot 2
    PickerForm assist;     // punting team, slot 4
    SpotForm puntedTo;     // where the punt was fielded or went dead
    bool blocked = false;  // "Punt Blocked"
    PuntResult result = PuntResult::kReturned;
    FumbleForm fumble;
    SpotForm finalSpot;  // where the return ended
};

// "Punt - %s" with the punting team's name.
std::string PuntEntryCaption(const Scorebook& book);

// The four roster lists as they open: the punting team's roster for the
// punter, the tackler and the assist, the receiving team's for the returner.
struct PuntEntryLists {
    std::vector<std::string> punter;
    std::vector<std::string> returner;
    std::vector<std::string> tackler;
    std::vector<std::string> assist;
};
PuntEntryLists PuntLists(const Scorebook& book);

// The form as the dialog opens: the punting team's starting punter
// preselected, "&Returned" ticked and both spot groups on the receiving half.
PuntForm OpenPuntEntry(const Scorebook& book);

// "&Touch Back" clicked: it is ticked, Punted To reads "0" and Final Spot "20"
// ("15" indoors). The other result buttons only tick themselves.
void ClickPuntTouchBack(PuntForm& form, const LeagueOptions& options);

// OK: resolves the players (the punter also becomes the punting team's
// starting punter), fills the punt, moves GameState's spot, clears the pending
// kick off and runs "Record Time". False when a duplicated-number warning
// stopped it; the dialog then stays open.
bool PuntEntryOk(Scorebook& book, EntryServices& services, const PuntForm& form);

}  // namespace tally
