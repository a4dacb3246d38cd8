// The kick off entry: what its dialog shows when it opens, what its buttons do,
// and what OK does: the re-kick after a kick out of bounds, the kick and its
// return, an onside kick and a fumble on the return. The kick-and-return rules
// at the end are also the punt's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/engine/game_state.h"
#include "core/engine/scorebook.h"
#include "core/entry/entry_services.h"
#include "core/entry/fumble_block.h"
#include "core/entry/player_picker.h"
#include "core/entry/yard_line_text.h"
#include "core/model/league_options.h"
#include "core/model/play.h"
#include "core/model/side.h"

namespace tally {

inline constexpr const char* kSelectKicker = "Select Kicker from Drop Down List";
inline constexpr const char* kSelectReturner = "Select Returner from Drop Down List";
inline constexpr const char* kTakeFiveYardPenalty = "Take 5 yard Penalty and Kick Over?";
inline constexpr const char* kKickOffOutOfBoundsTitle = "Kick Off Out Of Bounds";

// The "&Returned", "&Touch Back", "&Kicked Out Of Bounds" and "&Fair Catch" radio buttons.
enum class KickOffResult { kReturned, kTouchBack, kOutOfBounds, kFairCatch };

// The two "Onside Kick" check boxes.
enum class OnsideBox { kSuccessful, kUnsuccessful };

// What the kick off dialog holds when OK is pressed.
struct KickOffForm {
    PickerForm kicker;    // kicking team, slot 0
    PickerForm returner;  // receiving team, slot 1
    PickerForm tackler;   // kicking team, slot 2
    PickerForm assist;    // kicking team, slot 4
    SpotForm kickedTo;    // where the kick was fielded or went dead
    bool onsideSuccessful = false;
    bool onsideUnsuccessful = false;
    KickOffResult result = KickOffResult::kReturned;
    FumbleForm fumble;
    SpotForm finalSpot;  // where the return ended
};

// "%s Kicks Off" with the kicking team's name.
std::string KickOffEntryCaption(const Scorebook& book);

// The four roster lists as they open: the kicking team's roster for the
// kicker, the tackler and the assist, the receiving team's for the returner.
struct KickOffEntryLists {
    std::vector<std::string> kicker;
    std::vector<std::string> returner;
    std::vector<std::string> tackler;
    std::vector<std::string> assist;
};
KickOffEntryLists KickOffLists(const Scorebook& book);

// The form as the dialog opens: the kicking team's starting kicker
// preselected, "&Returned" ticked and both spot groups on the receiving half.
KickOffForm OpenKickOffEntry(const Scorebook& book);

// The Final Spot yard line a punt's touchback gives: "20", or "15" indoors.
std::string TouchbackYardLine(const LeagueOptions& options);
// The Final Spot yard line a kick off's touchback gives: the league's
// touch-back line (the 20 unless changed), or "15" indoors.
std::string KickOffTouchbackYardLine(const LeagueOptions& options);
// The Final Spot yard line a kick off out of bounds gives: "35", or "15" indoors.
std::string KickedOutOfBoundsYardLine(const LeagueOptions& options);

// "&Touch Back" clicked: it is ticked, Kicked To reads "0" and Final Spot the touchback line.
void ClickKickOffTouchBack(KickOffForm& form, const LeagueOptions& options);
// "&Kicked Out Of Bounds" clicked: it is ticked, Kicked To reads "0" and Final
// Spot the out-of-bounds line.
void ClickKickOffOutOfBounds(KickOffForm& form, const LeagueOptions& options);
// An onside box clicked: it toggles, and when now ticked the other box is unticked.
void ClickOnsideBox(KickOffForm& form, OnsideBox box);

// The kick result a new onside kick records: 6 "Onside Kick Successful" for
// "&Successful", 7 "Onside Kick Unsuccessful" for "&Unsuccessful", so that the
// stored code reads as its name.
std::int32_t OnsideKickResult(OnsideBox box);

// OK: resolves the players (the kicker also becomes the kicking team's starting
// kicker). A kick out of bounds asks whether to re-kick; Yes records the 5-yard
// "Kick Off Out Of Bounds" penalty and leaves the kick off pending. Otherwise
// it fills the kick off (or onside kick), moves GameState's spot, clears the
// pending kick off and runs "Record Time". False when a duplicated-number
// warning stopped it; the dialog then stays open.
bool KickOffEntryOk(Scorebook& book, EntryServices& services, const KickOffForm& form);

// ---- the kick and its return, shared with the punt

// The score a kick return ending at `end` makes: on the kicking team's goal
// line 2 ("TD on Runback"); on the receiving team's 1 ("Touchdown") when the
// kicking team recovered a fumble, else 9 ("Safety on Runback"); else 0.
std::int32_t KickReturnScore(const YardLine& end, Side kicking, bool kickingTeamRecovered);

// The kicked-to spot into the play's kickSpot (an empty edit reads 0), the
// final spot into GameState's spot and spotAfter (an empty edit keeps the
// yard), the return's score judged on that final spot, and then a spot given
// alone standing for both.
void RecordKickAndReturn(Play& play, GameState& state, const SpotForm& kickedTo,
                         const SpotForm& finalSpot, bool kickingTeamRecovered,
                         const LeagueOptions& options);

}  // namespace tally
