#include "core/entry/kick_off_entry.h"

#include "core/engine/field_arithmetic.h"
#include "core/entry/entry_teams.h"
#include "core/entry/picker_messages.h"
#include "core/entry/record_time_entry.h"
#include "core/entry/starter_pick.h"
#include "core/model/codes.h"
#include "core/model/format.h"

namespace tally {
namespace {

constexpr int kKickOverPenaltyYards = 5;

std::int32_t KickResultOf(KickOffResult result) {
    switch (result) {
        case KickOffResult::kReturned:
            return kick_result::kRunback;
        case KickOffResult::kTouchBack:
            return kick_result::kTouchback;
        case KickOffResult::kOutOfBounds:
            return kick_result::kOutOfBounds;
        case KickOffResult::kFairCatch:
            return kick_result::kFairCatch;
    }
    return kick_result::kRunback;
}

}  // namespace

std::string KickOffEntryCaption(const Scorebook& book) {
    return Format("%s Kicks Off", OffenseTeam(book).name.str().c_str());
}

KickOffEntryLists KickOffLists(const Scorebook& book) {
    const auto kicking = PlayerListItems(OffenseTeam(book));
    return KickOffEntryLists{kicking, PlayerListItems(DefenseTeam(book)), kicking, kicking};
}

KickOffForm OpenKickOffEntry(const Scorebook& book) {
    KickOffForm form;
    form.kicker = PreselectStarter(OffenseTeam(book), StarterRole::kKicker);
    form.result = KickOffResult::kReturned;
    const auto receivingHalf = static_cast<std::uint8_t>(Other(book.state.offense()));
    form.kickedTo = SpotFormOnSide(receivingHalf);
    form.finalSpot = SpotFormOnSide(receivingHalf);
    return form;
}

std::string TouchbackYardLine(const LeagueOptions& options) {
    return std::to_string(options.touchBackTo());
}

std::string KickOffTouchbackYardLine(const LeagueOptions& options) {
    return std::to_string(options.kickOffTouchBackSpot());
}

std::string KickedOutOfBoundsYardLine(const LeagueOptions& options) {
    return options.indoorField ? "15" : "35";
}

void ClickKickOffTouchBack(KickOffForm& form, const LeagueOptions& options) {
    form.result = KickOffResult::kTouchBack;
    form.kickedTo.yardLine = "0";
    form.finalSpot.yardLine = KickOffTouchbackYardLine(options);
}

void ClickKickOffOutOfBounds(KickOffForm& form, const LeagueOptions& options) {
    form.result = KickOffResult::kOutOfBounds;
    form.kickedTo.yardLine = "0";
    form.finalSpot.yardLine = KickedOutOfBoundsYardLine(options);
}

void ClickOnsideBox(KickOffForm& form, OnsideBox box) {
    bool& clicked = box == OnsideBox::kSuccessful ? form.onsideSuccessful : form.onsideUnsuccessful;
    bool& other = box == OnsideBox::kSuccessful ? form.onsideUnsuccessful : form.onsideSuccessful;
    clicked = !clicked;
    if (clicked) {
        other = false;
    }
}

std::int32_t OnsideKickResult(OnsideBox box) {
    return box == OnsideBox::kSuccessful ? kick_result::kOnsideSuccessful
                                         : kick_result::kOnsideUnsuccessful;
}

bool KickOffEntryOk(Scorebook& book, EntryServices& services, const KickOffForm& form) {
    services.sound.PlayCue(sound_cue::kClick);
    Play& play = book.play;
    Team& kicking = OffenseTeam(book);
    const Team& receiving = DefenseTeam(book);
    Prompter& prompter = services.prompter;

    if (!ResolvePicker(form.kicker, kicking, kSelectKicker, prompter, play.players[kPasserSlot])) {
        return false;
    }
    WriteBackStarter(kicking, StarterRole::kKicker, play.players[kPasserSlot]);
    if (!ResolvePicker(form.returner, receiving, kSelectReturner, prompter,
                       play.players[kRusherSlot]) ||
        !ResolvePicker(form.tackler, kicking, kSelectTackler, prompter,
                       play.players[kTacklerSlot]) ||
        !ResolvePicker(form.assist, kicking, kSelectAssist, prompter, play.players[kAssistSlot]) ||
        !ResolveRecoverer(form.fumble, book.game(), prompter, play)) {
        return false;
    }

    GameState& state = book.state;
    const LeagueOptions& options = book.options();
    if (form.result == KickOffResult::kOutOfBounds &&
        prompter.AskYesNo(kTakeFiveYardPenalty, kKickOffOutOfBoundsTitle)) {
        play.playType = play_type::kOffensivePenalty;
        play.offPenalty = offensive_penalty::kKickOffOutOfBounds;
        state.spot = Advance(state.homeHasBall, state.spot, -kKickOverPenaltyYards, options);
        play.spotAfter = state.spot;
        // Stored as the situation for the next snap, which a resumed or
        // re-derived game reads back; the template's 0 would mean "to go 0".
        play.downAfter = state.down;
        play.toGoAfter = state.toGo;
        return true;
    }

    play.playType = play_type::kKickOff;
    play.homeHasBall = state.homeHasBall ? 1 : 0;
    play.quarter = state.quarter;
    play.turnoverType = turnover_type::kNone;
    play.fumbleType = fumble_type::kNone;
    const Side kickingSide = state.offense();
    const bool kickingTeamRecovered = form.fumble.Ticked(kickingSide);
    RecordKickAndReturn(play, state, form.kickedTo, form.finalSpot, kickingTeamRecovered, options);
    ApplyFumbleCodes(form.fumble, Other(kickingSide), play);
    play.kickResult = KickResultOf(form.result);
    if (form.onsideSuccessful || form.onsideUnsuccessful) {
        play.playType = play_type::kOnsideKick;
        play.kickResult = OnsideKickResult(form.onsideSuccessful ? OnsideBox::kSuccessful
                                                                 : OnsideBox::kUnsuccessful);
    }
    play.downAfter = state.down;
    play.toGoAfter = state.toGo;
    book.SetKickOffPending(false);
    RunRecordTime(play, services.clock, services.sound, options);
    return true;
}

std::int32_t KickReturnScore(const YardLine& end, Side kicking, bool kickingTeamRecovered) {
    if (end.yard != 0) {
        return score_type::kNoScore;
    }
    if (end.side == static_cast<std::uint8_t>(kicking)) {
        return score_type::kTouchdownOnRunback;
    }
    return kickingTeamRecovered ? score_type::kTouchdown : score_type::kSafetyOnRunback;
}

void RecordKickAndReturn(Play& play, GameState& state, const SpotForm& kickedTo,
                         const SpotForm& finalSpot, bool kickingTeamRecovered,
                         const LeagueOptions& options) {
    const int halfLength = options.halfLength();
    const auto kickedToYard = ReadYardLineText(kickedTo.yardLine, halfLength);
    play.kickSpot = YardLine{kickedToYard.value_or(0), kickedTo.side()};

    const auto finalYard = ReadYardLineText(finalSpot.yardLine, halfLength);
    state.spot.side = finalSpot.side();
    if (finalYard) {
        state.spot.yard = *finalYard;
    }
    play.spotAfter = state.spot;

    play.scoreType = KickReturnScore(state.spot, state.offense(), kickingTeamRecovered);

    // Judged after the score, so a score stands on the final spot as entered.
    if (kickedToYard && !finalYard) {
        play.spotAfter = play.kickSpot;
        state.spot = play.kickSpot;
    } else if (!kickedToYard && finalYard) {
        play.kickSpot = play.spotAfter;
    }
}

}  // namespace tally
