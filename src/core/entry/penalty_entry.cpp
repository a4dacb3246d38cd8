/*
 * Carries a penalty from its opening form to the resulting ball spot, down and distance. The form
 * first proposes the same down again; how the previous play ended, together with the foul chosen,
 * decides whether a new series is proposed instead. At OK the ball has to be placed and its spot
 * copied into the play before the down and distance are applied, since both the play's gain and
 * the yards to the goal depend on it. Downs are typed from 1 but stored from 0.
 */
#include "core/entry/penalty_entry.h"

#include <algorithm>

#include "core/engine/field_arithmetic.h"
#include "core/entry/number_text.h"
#include "core/model/codes.h"
#include "core/model/format.h"

namespace tally {
namespace {

constexpr std::int32_t kHighestPickableNumber = 100;
// Limits for a down as typed, counted from 1; the stored down is one less.
constexpr std::int32_t kFirstDown = 1;
constexpr std::int32_t kFourthDown = 4;

}  // namespace

std::string ResultingDownText(std::int32_t down) {
    return Format("%d", down + 1);
}

PenaltyForm OpenPenaltyForm(Play& play, const GameState& state, const LeagueOptions& options) {
    play.toGoBefore = state.toGo;
    PenaltyForm form;
    form.penalty = 1;
    // The down and the side come from the play, so downBefore and spotBefore must be filled before
    // opening. seriesEnded keeps its kNone default here and is left to the caller.
    form.resultingDown = ResultingDownText(play.downBefore);
    form.resultingToGo = Format("%d", play.toGoBefore);
    form.finalSpot = SpotFormOnSide(play.spotBefore.side);
    form.firstDownFouls = options.firstDownFouls;
    return form;
}

SeriesEnd SeriesEndBefore(const Game& game, const GameState& state) {
    // A new series starts on first down, stored as 0, so a state on a later down cannot directly
    // follow an ended one.
    if (game.plays.empty() || state.down != 0) {
        return SeriesEnd::kNone;
    }
    const Play& last = game.plays.back();
    switch (last.playType) {
        case play_type::kKickOff:
        case play_type::kOnsideKick:
        case play_type::kPunt:
        case play_type::kFieldGoal:
            return SeriesEnd::kKick;
        case play_type::kRush:
        case play_type::kPass:
            // Possession is compared with GameState instead of reading the turnover code, so a
            // rush or pass after which the ball changed hands counts even without that code. It is
            // tested first and therefore wins over a recorded first down.
            if (last.HomeHasBall() != state.homeHasBall) {
                return SeriesEnd::kChangeOfPossession;
            }
            return last.firstDownType != first_down_type::kNone ? SeriesEnd::kFirstDown
                                                                : SeriesEnd::kNone;
        case play_type::kDefensivePenalty:
            return last.firstDownType != first_down_type::kNone ? SeriesEnd::kFirstDown
                                                                : SeriesEnd::kNone;
        default:
            return SeriesEnd::kNone;
    }
}

namespace {

// Codes not listed, 0 and 1 among them, answer false; after a kick or change of possession
// FoulBeforeSeries then proposes a new series for them.
bool OffensivePenaltyIsPreSnap(std::int32_t code) {
    switch (code) {
        case 2:   // "Offside"
        case 3:   // "Delay Of Game"
        case 5:   // "False Start"
        case 6:   // "Illegal Formation"
        case 7:   // "Illegal Shift"
        case 8:   // "Illegal Motion"
        case 9:   // "Illegal Procedure"
        case 11:  // "More Than One Man In Motion"
        case 16:  // "Illegal Substitution"
        case 19:  // "Too Many Players"
        case 24:  // "Excessive Crowd Noise"
        case 25:  // "Excessive Time Outs"
        case 26:  // "Less Than Seven Men On Line"
            return true;
        default:
            return false;
    }
}

bool OffensivePersonalFoul(std::int32_t code) {
    return code == 18 || code == 21 || code == 22;  // face mask, roughness, unsportsmanlike
}

bool DefensivePersonalFoul(std::int32_t code) {
    return code == defensive_penalty::kPilingOn ||
           code == defensive_penalty::kUnnecessaryRoughness ||
           code == defensive_penalty::kUnsportsmanlikeConduct;
}

}  // namespace

// The scorer's answer overrides the proposal. Without one, an offensive holding (code 4) counts as
// before the series after a kick but not after a first down, while roughness (21) counts after
// both and a false start (5) after neither.
bool FoulBeforeSeries(const PenaltyForm& form, bool offensive) {
    if (form.beforeSeries) {
        return *form.beforeSeries;
    }
    switch (form.seriesEnded) {
        case SeriesEnd::kNone:
            return false;
        case SeriesEnd::kKick:
        case SeriesEnd::kChangeOfPossession:
            return offensive ? !OffensivePenaltyIsPreSnap(form.penalty)
                             : DefensivePersonalFoul(form.penalty);
        case SeriesEnd::kFirstDown:
            return offensive ? OffensivePersonalFoul(form.penalty)
                             : DefensivePersonalFoul(form.penalty);
    }
    return false;
}

void ProposeNewSeries(PenaltyForm& form) {
    form.resultingDown = "1";
    form.resultingToGo = "10";
}

// The ball must already be placed in the state passed in. With 7 yards to the goal, "10" becomes
// "7", while "5" stays. An empty edit is left alone, because it means the value is derived at OK.
void CapFirstDownAtGoal(PenaltyForm& form, const GameState& placed, const LeagueOptions& options) {
    if (form.resultingDown.empty() || ReadDecimal(form.resultingDown) != kFirstDown ||
        form.resultingToGo.empty()) {
        return;
    }
    const std::int32_t toGoal = YardsToGoal(placed.offense(), placed.spot, options);
    if (ReadDecimal(form.resultingToGo) > toGoal) {
        form.resultingToGo = Format("%d", toGoal);
    }
}

bool PlacePenalizedBall(GameState& state, const PenaltyForm& form, int direction,
                        const LeagueOptions& options) {
    // The side is set even when no yard line is typed, so a move by yards starts from the chosen
    // side. A typed yard line takes precedence over the yards.
    state.spot.side = form.finalSpot.side();
    if (auto yard = ReadYardLineText(form.finalSpot.yardLine, options.halfLength())) {
        state.spot.yard = *yard;
        return false;
    }
    if (form.yards.empty()) {
        return false;
    }
    state.spot =
        Advance(state.homeHasBall, state.spot, direction * ReadDecimal(form.yards), options);
    return true;
}

// Needs spotAfter in the play for NetGain and the placed spot in GameState for YardsToGoal.
void ApplyResultingDownAndToGo(Play& play, GameState& state, std::string_view down,
                               std::string_view toGo, const LeagueOptions& options) {
    // A typed "5" is limited to 4 and stored as 3; "0" becomes 1 and is stored as 0.
    state.down =
        down.empty() ? play.downBefore : std::clamp(ReadDecimal(down), kFirstDown, kFourthDown) - 1;
    // With 10 to go and a net gain of -5, an empty edit gives 15.
    const std::int32_t distance =
        toGo.empty() ? play.toGoBefore - NetGain(play, options) : ReadDecimal(toGo);
    // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
    // its bounds are reversed. A half length of 50 allows up to 100.
    state.toGo = std::clamp(distance, 0, 2 * std::max(0, options.halfLength()));
    if (state.down == 0) {
        // A first down's line to gain never lies beyond the goal line.
        state.toGo = std::min(state.toGo, YardsToGoal(state.offense(), state.spot, options));
    }
    play.toGoAfter = state.toGo;
    play.downAfter = state.down;
}

void ResolvePenalizedPlayer(const PickerForm& form, const Roster& roster, Player& slot) {
    const std::int32_t number = ReadNumberText(form.numberText);
    const auto& players = roster.players();
    if (number >= 0 && number <= kHighestPickableNumber) {
        const auto found = std::find_if(players.begin(), players.end(),
                                        [number](const Player& p) { return p.number == number; });
        if (found != players.end()) {
            slot = *found;
        } else {
            // Starting from an empty Player keeps the slot's previous occupant from showing
            // through under the new number.
            slot = Player{};
            slot.number = number;
        }
        return;
    }
    // The index is checked against the roster before use, so a selection past its end leaves an
    // empty player.
    if (form.selected && *form.selected < players.size()) {
        slot = players[*form.selected];
    } else {
        slot = Player{};
    }
}

}  // namespace tally
