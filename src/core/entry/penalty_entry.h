// What the offensive and defensive penalty entries share: their form, how
// they open, where the ball is put, the resulting down and distance, and the
// penalized player, found by number without the duplicated-number warning.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/engine/game_state.h"
#include "core/entry/player_picker.h"
#include "core/entry/yard_line_text.h"
#include "core/model/game.h"
#include "core/model/league_options.h"
#include "core/model/play.h"
#include "core/model/roster.h"

namespace tally {

// How the play before a penalty ended its series, if it did.
enum class SeriesEnd : std::uint8_t {
    kNone,
    kKick,                // a kick off, an onside kick, a punt, a field goal attempt
    kChangeOfPossession,  // a turnover
    kFirstDown,
};

// What a penalty dialog holds when OK is pressed.
struct PenaltyForm {
    std::int32_t penalty = 1;   // the selected item of the "Penalty" list, which is the code
    PickerForm penaltyOn;       // the penalized player, slot 1
    std::string yards;          // "Yards Penalized"
    std::string resultingDown;  // counted from 1
    std::string resultingToGo;
    SpotForm finalSpot;
    // Not a control: the league's fouls with an automatic first down, taken at opening.
    FoulSet firstDownFouls = LeagueOptions{}.firstDownFouls;
    // Not a control: how the play before ended its series, taken at opening.
    SeriesEnd seriesEnded = SeriesEnd::kNone;
    // "Foul before the series began": the foul came after the play before
    // ended the series and before the next one began, so that series starts,
    // first and 10, from the enforced spot. Empty until the scorer answers;
    // then FoulBeforeSeries proposes by the foul.
    std::optional<bool> beforeSeries;
    // Not a control: the resulting down and distance follow the yards actually
    // enforced until the scorer types them (the dialog clears it then). The log
    // sets it for a line that types neither.
    bool distanceFollowsYards = false;

    friend bool operator==(const PenaltyForm&, const PenaltyForm&) = default;
};

// A down counted from 0 as a Resulting Down edit shows it: "%d" of down + 1.
std::string ResultingDownText(std::int32_t down);

// Opening: the play's toGoBefore from GameState; the list on code 1 with the
// yards empty, the same down and the distance proposed, Final Spot on the
// side of the ball at the snap, and the league's automatic first downs.
PenaltyForm OpenPenaltyForm(Play& play, const GameState& state, const LeagueOptions& options);

// How the last play of `game` ended the series that `state` now follows; a
// time-out since then means the next series has begun.
SeriesEnd SeriesEndBefore(const Game& game, const GameState& state);

// Whether the foul came before the series began: the scorer's answer, or else
// the proposal for a foul after a play that ended the series. Proposed for a
// foul by the team now with the ball after a kick or a change of possession
// (on the return), and for a personal foul once the play was dead; never for
// a foul of the ready-for-play (a false start, an offside) or one that comes
// during the down that follows (a defensive holding, pass interference).
bool FoulBeforeSeries(const PenaltyForm& form, bool offensive);

// The resulting edits of a foul before the series began: "1" and "10" (the
// goal line caps the distance at OK).
void ProposeNewSeries(PenaltyForm& form);

// A first down's distance shown no longer than to the goal from `placed`'s
// spot: first and goal, as OK records it.
void CapFirstDownAtGoal(PenaltyForm& form, const GameState& placed, const LeagueOptions& options);

// The Final Spot: side from the radio buttons, yard by the yard line rule.
// With the yard line empty and the yards given, the ball is moved that many
// yards for the offense, backwards (`direction` -1) for an offensive foul and
// forwards (+1) for a defensive one. True when the yards moved it.
bool PlacePenalizedBall(GameState& state, const PenaltyForm& form, int direction,
                        const LeagueOptions& options);

// The resulting down and to go into GameState and the play's downAfter and
// toGoAfter. An empty down keeps downBefore; an empty to go is toGoBefore less
// the play's NetGain. The down is limited to 1 .. 4 and the distance to
// 0 .. twice halfLength, so no edit can give an impossible situation.
void ApplyResultingDownAndToGo(Play& play, GameState& state, std::string_view down,
                               std::string_view toGo, const LeagueOptions& options);

// The "Penalty On" picker: a number from 0 to 100 names the first roster player
// carrying it (or, when none does, an empty name with that number); any other
// reading takes the list's selection, or leaves the slot empty.
void ResolvePenalizedPlayer(const PickerForm& form, const Roster& roster, Player& slot);

}  // namespace tally
