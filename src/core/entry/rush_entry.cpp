#include "core/entry/rush_entry.h"

#include "core/entry/down_and_distance.h"
#include "core/entry/entry_teams.h"
#include "core/entry/final_spot.h"
#include "core/entry/goal_line_score.h"
#include "core/entry/picker_messages.h"
#include "core/entry/record_time_entry.h"
#include "core/entry/starter_pick.h"
#include "core/model/format.h"
#include "core/model/vocabulary.h"

namespace tally {

std::string RushEntryCaption(const Scorebook& book) {
    const std::string offense = OffenseTeam(book).name.str();
    if (book.conversionPending()) {
        return Format("%s - Two Point Conversion Attempt", offense.c_str());
    }
    const int down = book.state.down + 1;
    return Format("%s Rushes on %d%s down", offense.c_str(), down, OrdinalSuffix(down).data());
}

std::span<const std::string_view> RushDescriptionItems() {
    return RushTypeNames();
}

RushEntryLists RushLists(const Scorebook& book) {
    const auto offense = PlayerListItems(OffenseTeam(book));
    const auto defense = PlayerListItems(DefenseTeam(book));
    return RushEntryLists{offense, offense, defense, defense};
}

RushForm OpenRushEntry(Scorebook& book) {
    book.play.toGoBefore = book.state.toGo;
    RushForm form;
    form.rushType = rush_type::kRush;
    form.quarterback = PreselectStarter(OffenseTeam(book), StarterRole::kQuarterback);
    form.finalSpot = SpotFormOnSide(book.play.spotBefore.side);
    return form;
}

bool RushEntryOk(Scorebook& book, EntryServices& services, const RushForm& form) {
    services.sound.PlayCue(sound_cue::kClick);
    Play& play = book.play;
    Team& offense = OffenseTeam(book);
    const Team& defense = DefenseTeam(book);
    Prompter& prompter = services.prompter;

    if (!ResolvePicker(form.quarterback, offense, kSelectPasser, prompter,
                       play.players[kPasserSlot])) {
        return false;
    }
    WriteBackStarter(offense, StarterRole::kQuarterback, play.players[kPasserSlot]);
    if (!ResolvePicker(form.rusher, offense, kSelectRusher, prompter, play.players[kRusherSlot]) ||
        !ResolvePicker(form.tackler, defense, kSelectTackler, prompter,
                       play.players[kTacklerSlot]) ||
        !ResolvePicker(form.assist, defense, kSelectAssist, prompter, play.players[kAssistSlot]) ||
        !ResolveRecoverer(form.fumble, book.game(), prompter, play)) {
        return false;
    }

    const bool conversionTry = book.conversionPending();
    play.playType = conversionTry ? play_type::kTwoPointRush : play_type::kRush;
    const auto rushTypes = RushTypeNames();
    play.rushType = form.rushType >= 0 && static_cast<std::size_t>(form.rushType) < rushTypes.size()
                        ? form.rushType
                        : rush_type::kNoRush;
    // The codes this OK decides start from nothing, whatever the play held.
    play.turnoverType = turnover_type::kNone;
    play.fumbleType = fumble_type::kNone;
    play.firstDownType = first_down_type::kNone;

    GameState& state = book.state;
    MoveToFinalSpot(state, form.finalSpot, form.yardsMade, book.options());
    play.spotAfter = state.spot;

    const Side offenseSide = state.offense();
    ApplyFumbleCodes(form.fumble, offenseSide, play);
    play.scoreType = GoalLineScore(state.spot, offenseSide, conversionTry,
                                   form.fumble.Ticked(Other(offenseSide)));
    if (play.turnoverType == turnover_type::kNone) {
        ApplyDownAndDistance(play, state, book.options(), prompter);
    }
    play.downAfter = state.down;
    play.toGoAfter = state.toGo;
    if (play.turnoverType != turnover_type::kNone) {
        RunRecordTime(play, services.clock, services.sound, book.options());
    }
    return true;
}

}  // namespace tally
