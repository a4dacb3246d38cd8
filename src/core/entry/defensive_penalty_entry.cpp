#include "core/entry/defensive_penalty_entry.h"

#include "core/engine/field_arithmetic.h"
#include "core/entry/down_and_distance.h"
#include "core/entry/entry_teams.h"
#include "core/entry/number_text.h"
#include "core/model/codes.h"
#include "core/model/format.h"
#include "core/model/vocabulary.h"

namespace tally {
namespace {

void ProposeFirstAndTen(PenaltyForm& form) {
    form.resultingDown = "1";
    form.resultingToGo = "10";
}

void ProposeSameDown(PenaltyForm& form, const Play& play, std::int32_t toGo) {
    form.resultingDown = ResultingDownText(play.downBefore);
    form.resultingToGo = Format("%d", toGo);
}

bool ShowsFirstAndTen(const PenaltyForm& form) {
    return !form.resultingDown.empty() && ReadDecimal(form.resultingDown) == 1 &&
           !form.resultingToGo.empty() && ReadDecimal(form.resultingToGo) == 10;
}

// The resulting down and to go for the form's penalty and `yards`. Yards that
// make exactly the distance ask the scorer when a prompter is given; without
// one a first and 10 already shown stands.
void ProposeResult(PenaltyForm& form, const Play& play, std::int32_t yards, Prompter* prompter) {
    if (FoulBeforeSeries(form, false)) {
        ProposeNewSeries(form);
        return;
    }
    if (form.firstDownFouls.Has(form.penalty)) {
        ProposeFirstAndTen(form);
        return;
    }
    const std::int32_t rest = play.toGoBefore - yards;
    if (rest < 0) {
        ProposeFirstAndTen(form);
    } else if (rest > 0) {
        ProposeSameDown(form, play, rest);
    } else if (prompter ? prompter->AskYesNo(kDidPlayResultInFirstDown, kFirstDownTitle)
                        : ShowsFirstAndTen(form)) {
        ProposeFirstAndTen(form);
    } else {
        ProposeSameDown(form, play, 0);
    }
}

// First down at the next snap counts as gained by the penalty only when the
// down went back to first or a fresh distance was set (a full one, or first and
// goal from a line to gain short of the goal), not when a foul on first down
// merely shortened it.
bool GaveNewFirstDown(const Play& play, const LeagueOptions& options) {
    const bool lineToGainMoved = NetGain(play, options) + play.toGoAfter > play.toGoBefore;
    return play.downAfter == 0 &&
           (play.downBefore != 0 || play.toGoAfter >= play.toGoBefore || lineToGainMoved);
}

}  // namespace

std::string DefensivePenaltyEntryCaption(const Scorebook& book) {
    return Format("Defensive Penalty on %s", DefenseTeam(book).name.str().c_str());
}

std::span<const std::string_view> DefensivePenaltyItems() {
    return DefensivePenaltyNames();
}

std::vector<std::string> DefensivePenaltyOnItems(const Scorebook& book) {
    return PlayerListItems(DefenseTeam(book));
}

DefensivePenaltyForm OpenDefensivePenaltyEntry(Scorebook& book) {
    DefensivePenaltyForm form;
    static_cast<PenaltyForm&>(form) = OpenPenaltyForm(book.play, book.state, book.options());
    form.seriesEnded = SeriesEndBefore(book.game(), book.state);
    return form;
}

std::string_view DefensivePenaltyDefaultYards(std::int32_t code) {
    switch (code) {
        case 0:  // "No Defensive Penalty"
            return "0";
        case 4:   // "Pass Interference"
        case 7:   // "Roughing the Passer"
        case 8:   // "Roughing the Kicker"
        case 9:   // "Piling On"
        case 10:  // "Unnecessary Roughness"
        case 12:  // "Flagrant Face Mask"
        case 13:  // "Unsportsmanlike Conduct"
        case 20:  // "Invalid Fair Catch"
            return "15";
        case 18:  // "Tripping"
            return "10";
        default:  // "Holding/IllegalUseOfHands" among them
            return "5";
    }
}

void ChooseDefensivePenalty(DefensivePenaltyForm& form, const Play& play, std::int32_t code,
                            Prompter& prompter) {
    form.penalty = code;
    form.yards = std::string(DefensivePenaltyDefaultYards(code));
    ProposeResult(form, play, ReadDecimal(form.yards), &prompter);
}

void ProposeEnforcedDefensiveResult(DefensivePenaltyForm& form, const Play& play,
                                    const GameState& state, const LeagueOptions& options) {
    GameState placed = state;
    PlacePenalizedBall(placed, form, +1, options);
    Play enforced = play;
    enforced.spotAfter = placed.spot;
    ProposeResult(form, enforced, NetGain(enforced, options), nullptr);
    CapFirstDownAtGoal(form, placed, options);
}

bool DefensivePenaltyEntryOk(Scorebook& book, EntryServices& services,
                             const DefensivePenaltyForm& form) {
    services.sound.PlayCue(sound_cue::kClick);
    Play& play = book.play;
    play.playType = play_type::kDefensivePenalty;
    play.defPenalty = form.penalty;
    DefensivePenaltyForm shown = form;
    if (form.distanceFollowsYards) {
        // The yards enforced, not those first proposed: half the distance, or a typed spot.
        ProposeEnforcedDefensiveResult(shown, play, book.state, book.options());
    }
    const bool moved = PlacePenalizedBall(book.state, form, +1, book.options());
    play.spotAfter = book.state.spot;
    if (!form.distanceFollowsYards && moved) {
        ProposeResult(shown, play, ReadDecimal(form.yards), nullptr);
    }
    ApplyResultingDownAndToGo(play, book.state, shown.resultingDown, shown.resultingToGo,
                              book.options());
    ResolvePenalizedPlayer(form.penaltyOn, DefenseTeam(book), play.players[kRusherSlot]);
    // A new series after a foul between series was earned by the play before it.
    play.firstDownType = !FoulBeforeSeries(form, false) && GaveNewFirstDown(play, book.options())
                             ? first_down_type::kByPenalty
                             : first_down_type::kNone;
    return true;
}

}  // namespace tally
