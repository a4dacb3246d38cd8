#include "core/entry/field_goal_entry.h"

#include "core/engine/field_arithmetic.h"
#include "core/entry/entry_teams.h"
#include "core/entry/kick_off_entry.h"
#include "core/entry/record_time_entry.h"
#include "core/entry/starter_pick.h"
#include "core/model/codes.h"
#include "core/model/format.h"

namespace tally {
namespace {

std::int32_t MissResultOf(FieldGoalResult result) {
    switch (result) {
        case FieldGoalResult::kBlocked:
            return kick_result::kBlockedFieldGoal;
        case FieldGoalResult::kWideLeft:
            return kick_result::kWideLeft;
        case FieldGoalResult::kWideRight:
            return kick_result::kWideRight;
        case FieldGoalResult::kShort:
            return kick_result::kShort;
        case FieldGoalResult::kGood:
            break;
    }
    return kick_result::kGood;
}

// A try is worth two points at most: a blocked extra point carried to a goal
// line is a two-point score, and the try then ends as every try does.
std::int32_t DuringTry(std::int32_t score) {
    switch (score) {
        case score_type::kTouchdown:
            return score_type::kTwoPointConversion;
        case score_type::kTouchdownOnRunback:
            return score_type::kDefensiveTwoPointConversion;
        default:
            return score;
    }
}

}  // namespace

std::string FieldGoalEntryCaption(const Scorebook& book) {
    const std::string kicking = OffenseTeam(book).name.str();
    return Format(book.conversionPending() ? "Extra Point Attempt - %s" : "Field Goal Attempt - %s",
                  kicking.c_str());
}

FieldGoalEntryLists FieldGoalLists(const Scorebook& book) {
    return FieldGoalEntryLists{PlayerListItems(OffenseTeam(book)),
                               PlayerListItems(DefenseTeam(book))};
}

FieldGoalForm OpenFieldGoalEntry(const Scorebook& book) {
    FieldGoalForm form;
    form.kicker = PreselectStarter(OffenseTeam(book), StarterRole::kFieldGoalKicker);
    form.result = FieldGoalResult::kGood;
    form.finalSpot = SpotFormOnSide(book.state.spot.side);
    return form;
}

int MissedFieldGoalLine(const LeagueOptions& options) {
    return options.indoorField ? 15 : 20;
}

bool FieldGoalEntryOk(Scorebook& book, EntryServices& services, const FieldGoalForm& form) {
    services.sound.PlayCue(sound_cue::kClick);
    Play& play = book.play;
    Team& kicking = OffenseTeam(book);
    const Team& defending = DefenseTeam(book);
    Prompter& prompter = services.prompter;

    if (!ResolvePicker(form.kicker, kicking, kSelectKicker, prompter, play.players[kPasserSlot])) {
        return false;
    }
    WriteBackStarter(kicking, StarterRole::kFieldGoalKicker, play.players[kPasserSlot]);
    if (!ResolvePicker(form.blocker, defending, kSelectBlocker, prompter,
                       play.players[kTacklerSlot]) ||
        !ResolveRecoverer(form.fumble, book.game(), prompter, play)) {
        return false;
    }

    GameState& state = book.state;
    const LeagueOptions& options = book.options();
    const bool conversionTry = book.conversionPending();
    const Side kickingSide = SideOf(play.HomeHasBall());
    const bool good = form.result == FieldGoalResult::kGood;
    play.playType = conversionTry ? play_type::kExtraPoint : play_type::kFieldGoal;
    play.scoreType = score_type::kNoScore;
    play.turnoverType = turnover_type::kNone;
    play.fumbleType = fumble_type::kNone;
    if (good) {
        play.kickResult = kick_result::kGood;
        play.scoreType = conversionTry ? score_type::kExtraPoint : score_type::kFieldGoal;
        play.spotAfter = YardLine{0, static_cast<std::uint8_t>(Other(kickingSide))};
    } else {
        state.spot.side = form.finalSpot.side();
        if (auto yard = ReadYardLineText(form.finalSpot.yardLine, options.halfLength())) {
            state.spot.yard = *yard;
        }
        play.spotAfter = state.spot;
    }
    ApplyFumbleCodes(form.fumble, Other(kickingSide), play);
    // Only a missed or blocked kick can be carried to a goal line; a good one
    // keeps its score even when the ball was snapped from a goal line.
    if (!good) {
        const std::int32_t score =
            KickReturnScore(state.spot, kickingSide, form.fumble.Ticked(kickingSide));
        play.scoreType = conversionTry ? DuringTry(score) : score;
        play.kickResult = MissResultOf(form.result);
    }

    const bool missedFieldGoal = !conversionTry && !good;
    if (missedFieldGoal) {
        // The defending team gets the ball at its own 20 at least; a ball in the
        // kicking team's half, or on a goal line after a score, stays put.
        const int line = MissedFieldGoalLine(options);
        const bool inDefendingHalf =
            play.spotAfter.side == static_cast<std::uint8_t>(Other(kickingSide));
        if (inDefendingHalf && play.scoreType == score_type::kNoScore &&
            play.spotAfter.yard < line) {
            play.spotAfter.yard = line;
            state.spot.yard = line;
        }
        // The defending team takes over with a new set of downs.
        state.down = 0;
        state.toGo = FirstDownDistance(Other(kickingSide), state.spot, options);
    }
    play.downAfter = state.down;
    play.toGoAfter = state.toGo;
    book.SetKickOffPending(false);

    if (missedFieldGoal) {
        RunRecordTime(play, services.clock, services.sound, options);
    }
    return true;
}

}  // namespace tally
