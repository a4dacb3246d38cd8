// What the offensive and defensive penalty entries share: their form, how
// they open, where the ball is put, the resulting down and distance, and the
// penalized player, found by number without the duplicated-number warning.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/engine/game_state.h"
#include "core/entry/player_picker.h"
#include "core/entry/yard_line_text.h"
#include "core/model/league_options.h"
#include "core/model/play.h"
#include "core/model/roster.h"

namespace tally {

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

    friend bool operator==(const PenaltyForm&, const PenaltyForm&) = default;
};

// A down counted from 0 as a Resulting Down edit shows it: "%d" of down + 1.
std::string ResultingDownText(std::int32_t down);

// Opening: the play's toGoBefore from GameState; the list on code 1 with the
// yards empty, the same down and the distance proposed, Final Spot on the
// side of the ball at the snap, and the league's automatic first downs.
PenaltyForm OpenPenaltyForm(Play& play, const GameState& state, const LeagueOptions& options);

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
