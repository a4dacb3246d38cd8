#include "core/entry/punt_entry.h"

#include "core/entry/entry_teams.h"
#include "core/entry/kick_off_entry.h"
#include "core/entry/picker_messages.h"
#include "core/entry/record_time_entry.h"
#include "core/entry/starter_pick.h"
#include "core/model/codes.h"
#include "core/model/format.h"

namespace tally {
namespace {

std::int32_t KickResultOf(PuntResult result) {
    switch (result) {
        case PuntResult::kReturned:
            return kick_result::kRunback;
        case PuntResult::kTouchBack:
            return kick_result::kTouchback;
        case PuntResult::kDownedByKickingTeam:
            return kick_result::kDownedByKickingTeam;
        case PuntResult::kOutOfBounds:
            return kick_result::kOutOfBounds;
        case PuntResult::kFairCatch:
            return kick_result::kFairCatch;
    }
    return kick_result::kRunback;
}

}  // namespace

std::string PuntEntryCaption(const Scorebook& book) {
    return Format("Punt - %s", OffenseTeam(book).name.str().c_str());
}

PuntEntryLists PuntLists(const Scorebook& book) {
    const auto punting = PlayerListItems(OffenseTeam(book));
    return PuntEntryLists{punting, PlayerListItems(DefenseTeam(book)), punting, punting};
}

PuntForm OpenPuntEntry(const Scorebook& book) {
    PuntForm form;
    form.punter = PreselectStarter(OffenseTeam(book), StarterRole::kPunter);
    form.result = PuntResult::kReturned;
    const auto receivingHalf = static_cast<std::uint8_t>(Other(book.state.offense()));
    form.puntedTo = SpotFormOnSide(receivingHalf);
    form.finalSpot = SpotFormOnSide(receivingHalf);
    return form;
}

void ClickPuntTouchBack(PuntForm& form, const LeagueOptions& options) {
    form.result = PuntResult::kTouchBack;
    form.puntedTo.yardLine = "0";
    form.finalSpot.yardLine = TouchbackYardLine(options);
}

bool PuntEntryOk(Scorebook& book, EntryServices& services, const PuntForm& form) {
    services.sound.PlayCue(sound_cue::kClick);
    Play& play = book.play;
    Team& punting = OffenseTeam(book);
    const Team& receiving = DefenseTeam(book);
    Prompter& prompter = services.prompter;

    // The punter's warning names the kicker, as the kick off's does.
    if (!ResolvePicker(form.punter, punting, kSelectKicker, prompter, play.players[kPasserSlot])) {
        return false;
    }
    WriteBackStarter(punting, StarterRole::kPunter, play.players[kPasserSlot]);
    if (!ResolvePicker(form.returner, receiving, kSelectReturner, prompter,
                       play.players[kRusherSlot]) ||
        !ResolvePicker(form.tackler, punting, kSelectTackler, prompter,
                       play.players[kTacklerSlot]) ||
        !ResolvePicker(form.assist, punting, kSelectAssist, prompter, play.players[kAssistSlot]) ||
        !ResolveRecoverer(form.fumble, book.game(), prompter, play)) {
        return false;
    }

    GameState& state = book.state;
    play.playType = play_type::kPunt;
    play.homeHasBall = state.homeHasBall ? 1 : 0;
    play.quarter = state.quarter;
    play.turnoverType = turnover_type::kNone;
    play.fumbleType = fumble_type::kNone;
    const Side puntingSide = state.offense();
    RecordKickAndReturn(play, state, form.puntedTo, form.finalSpot, form.fumble.Ticked(puntingSide),
                        book.options());
    ApplyFumbleCodes(form.fumble, Other(puntingSide), play);
    play.kickResult = form.blocked ? kick_result::kBlockedPunt : KickResultOf(form.result);
    play.downAfter = state.down;
    play.toGoAfter = state.toGo;
    book.SetKickOffPending(false);
    RunRecordTime(play, services.clock, services.sound, book.options());
    return true;
}

}  // namespace tally
