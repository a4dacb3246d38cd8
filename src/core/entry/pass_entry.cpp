/*
 * Turns a filled-in pass dialog into one recorded play and the game situation that follows it. The
 * caption, the lists and the opening form are drawn from the Scorebook; PassEntryOk then writes to
 * its play, its GameState and the offense's starters. Players are resolved first, because a
 * refused picker ends the entry before the result is recorded. Only then is the ball moved, and
 * the score, down and distance are worked out from where it lies.
 */
#include "core/entry/pass_entry.h"

#include "core/entry/down_and_distance.h"
#include "core/entry/entry_teams.h"
#include "core/entry/final_spot.h"
#include "core/entry/goal_line_score.h"
#include "core/entry/picker_messages.h"
#include "core/entry/record_time_entry.h"
#include "core/entry/starter_pick.h"
#include "core/model/codes.h"
#include "core/model/format.h"
#include "core/model/vocabulary.h"

namespace tally {
namespace {

// A value outside the four buttons reads as a completion.
std::int32_t PassResultOf(PassRadio radio) {
    switch (radio) {
        case PassRadio::kComplete:
            return pass_result::kCompletion;
        case PassRadio::kIncomplete:
            return pass_result::kIncompletion;
        case PassRadio::kSack:
            return pass_result::kSack;
        case PassRadio::kInterception:
            return pass_result::kInterception;
    }
    return pass_result::kCompletion;
}

}  // namespace

std::string PassEntryCaption(const Scorebook& book) {
    const std::string offense = OffenseTeam(book).name.str();
    if (book.conversionPending()) {
        return Format("%s - Two Point Conversion Attempt", offense.c_str());
    }
    // GameState counts downs from 0, so a stored 2 is announced as 3. The suffix goes to %s
    // through data(), so it has to be null-terminated.
    const int down = book.state.down + 1;
    return Format("%s Passes on %d%s down", offense.c_str(), down, OrdinalSuffix(down).data());
}

PassEntryLists PassLists(const Scorebook& book) {
    const auto offense = PlayerListItems(OffenseTeam(book));
    const auto defense = PlayerListItems(DefenseTeam(book));
    // The initializers follow the member order of PassEntryLists; all five members have the same
    // type, so a swapped pair would still compile.
    return PassEntryLists{offense, offense, defense, defense, defense};
}

PassForm OpenPassEntry(Scorebook& book) {
    book.play.toGoBefore = book.state.toGo;
    PassForm form;
    form.quarterback = PreselectStarter(OffenseTeam(book), StarterRole::kQuarterback);
    form.result = PassRadio::kComplete;
    form.finalSpot = SpotFormOnSide(book.play.spotBefore.side);
    form.reception = SpotFormOnSide(book.play.spotBefore.side);
    return form;
}

bool PassEntryOk(Scorebook& book, EntryServices& services, const PassForm& form) {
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
    // The chain stops at the first picker that refuses, and OK returns with the result, spots and
    // codes unwritten.
    if (!ResolvePicker(form.receiver, offense, kSelectReceiver, prompter,
                       play.players[kRusherSlot]) ||
        !ResolvePicker(form.tackler, defense, kSelectTackler, prompter,
                       play.players[kTacklerSlot]) ||
        !ResolvePicker(form.assist, defense, kSelectAssist, prompter, play.players[kAssistSlot]) ||
        !ResolvePicker(form.interceptor, defense, kSelectInterceptor, prompter,
                       play.players[kInterceptorSlot]) ||
        !ResolveRecoverer(form.fumble, book.game(), prompter, play)) {
        return false;
    }

    const bool conversionTry = book.conversionPending();
    play.playType = conversionTry ? play_type::kTwoPointPass : play_type::kPass;
    // The codes this OK decides start from nothing, whatever the play held.
    play.turnoverType = turnover_type::kNone;
    play.fumbleType = fumble_type::kNone;
    play.firstDownType = first_down_type::kNone;

    GameState& state = book.state;
    const bool incomplete = form.result == PassRadio::kIncomplete;
    // An incompletion ignores the form's final spot and yards, so spotAfter takes the spot
    // GameState already had.
    if (!incomplete) {
        MoveToFinalSpot(state, form.finalSpot, form.yardsMade, book.options());
    }
    play.spotAfter = state.spot;
    play.kickSpot.side = form.reception.side();
    // A reception yard line that gives no reading is stored as yard 0, while its side still comes
    // from the radio button.
    play.kickSpot.yard = ReadYardLineText(form.reception.yardLine, book.halfLength()).value_or(0);

    play.passResult = PassResultOf(form.result);
    const bool intercepted = form.result == PassRadio::kInterception;
    if (intercepted) {
        play.turnoverType = turnover_type::kInterception;
    }
    const Side offenseSide = state.offense();
    ApplyFumbleCodes(form.fumble, offenseSide, play);
    // An interception shares one flag with a fumble ticked for the other side, so both are scored
    // alike. The spot must be final by now.
    play.scoreType = GoalLineScore(state.spot, offenseSide, conversionTry,
                                   form.fumble.Ticked(Other(offenseSide)) || intercepted);
    // The turnover type has to be settled before this test. After a turnover the fields below take
    // the down and distance GameState still holds.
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
