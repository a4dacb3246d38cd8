#include "core/entry/offensive_penalty_entry.h"

#include "core/engine/field_arithmetic.h"
#include "core/entry/entry_teams.h"
#include "core/entry/number_text.h"
#include "core/model/codes.h"
#include "core/model/format.h"
#include "core/model/vocabulary.h"

namespace tally {

std::string OffensivePenaltyEntryCaption(const Scorebook& book) {
    return Format("Offensive Penalty on %s", OffenseTeam(book).name.str().c_str());
}

std::span<const std::string_view> OffensivePenaltyItems() {
    return OffensivePenaltyNames();
}

std::vector<std::string> OffensivePenaltyOnItems(const Scorebook& book) {
    return PlayerListItems(OffenseTeam(book));
}

OffensivePenaltyForm OpenOffensivePenaltyEntry(Scorebook& book) {
    OffensivePenaltyForm form;
    static_cast<PenaltyForm&>(form) = OpenPenaltyForm(book.play, book.state, book.options());
    form.seriesEnded = SeriesEndBefore(book.game(), book.state);
    return form;
}

std::string_view OffensivePenaltyDefaultYards(std::int32_t code) {
    switch (code) {
        case 0:  // "No Offensive Penalty"
            return "0";
        case 4:   // "Holding/Illegal Use Of Hands"
        case 14:  // "Intentional Grounding"
        case 15:  // "Offensive Pass Interference"
        case 28:  // "Tripping"
            return "10";
        case 12:  // "Illegal Block"
        case 13:  // "Clipping"
        case 18:  // "Flagrant Face Mask"
        case 21:  // "Unnecessary Roughness"
        case 22:  // "Unsportsmanlike Conduct"
            return "15";
        default:
            return "5";
    }
}

void ChooseOffensivePenalty(OffensivePenaltyForm& form, const Play& play, std::int32_t code) {
    form.penalty = code;
    form.yards = std::string(OffensivePenaltyDefaultYards(code));
    if (FoulBeforeSeries(form, true)) {
        ProposeNewSeries(form);
    } else if (!form.yards.empty()) {
        form.resultingToGo = Format("%d", ReadDecimal(form.yards) + play.toGoBefore);
    }
}

void ProposeEnforcedOffensiveResult(OffensivePenaltyForm& form, const Play& play,
                                    const GameState& state, const LeagueOptions& options) {
    GameState placed = state;
    PlacePenalizedBall(placed, form, -1, options);
    Play enforced = play;
    enforced.spotAfter = placed.spot;
    const std::int32_t rest = play.toGoBefore - NetGain(enforced, options);
    if (FoulBeforeSeries(form, true) || rest < 0) {
        // Enforced from a spot beyond the line to gain (a foul at the end of a
        // long run), the ball is still past it: a new series.
        ProposeNewSeries(form);
    } else {
        form.resultingToGo = Format("%d", rest);
    }
    CapFirstDownAtGoal(form, placed, options);
}

bool OffensivePenaltyEntryOk(Scorebook& book, EntryServices& services,
                             const OffensivePenaltyForm& form) {
    services.sound.PlayCue(sound_cue::kClick);
    Play& play = book.play;
    play.playType = play_type::kOffensivePenalty;
    play.offPenalty = form.penalty;
    OffensivePenaltyForm shown = form;
    if (form.distanceFollowsYards) {
        // The yards enforced, not those first proposed: half the distance, or a typed spot.
        ProposeEnforcedOffensiveResult(shown, play, book.state, book.options());
    }
    PlacePenalizedBall(book.state, form, -1, book.options());
    play.spotAfter = book.state.spot;
    ApplyResultingDownAndToGo(play, book.state, shown.resultingDown, shown.resultingToGo,
                              book.options());
    ResolvePenalizedPlayer(form.penaltyOn, OffenseTeam(book), play.players[kRusherSlot]);
    return true;
}

}  // namespace tally
