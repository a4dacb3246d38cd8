// The game flow.
#include "core/engine/game_flow.h"

#include <algorithm>

#include "core/engine/engine_texts.h"
#include "core/engine/overtime.h"
#include "core/engine/situation_from_plays.h"
#include "core/model/codes.h"
#include "core/model/scoring_rule.h"

namespace tally {

namespace {

constexpr std::int32_t kThirdQuarter = 2;
constexpr std::int32_t kLastRegulationQuarter = 3;

bool AnyPlayFromQuarter(const Game& game, std::int32_t quarter) {
    return std::any_of(game.plays.begin(), game.plays.end(),
                       [quarter](const Play& p) { return p.quarter >= quarter; });
}

// A try is a kick at goal, a rush or a pass: no kick off or punt until it is made.
bool RefusedDuringTry(PlayKind kind) {
    return kind == PlayKind::kKickOff || kind == PlayKind::kPunt;
}

// While a kick off is due only a kick off or a punt (the free kick after a
// safety may be one) puts the ball in play; penalties and time-outs may come first.
bool RefusedBeforeKickOff(PlayKind kind) {
    return kind == PlayKind::kFieldGoal || kind == PlayKind::kRush || kind == PlayKind::kPass;
}

// An overtime period's first Quarter Up: a kick off due (asking who kicks, the
// first period only), or the ball placed for the side that has it first (asked
// in the first period, the other side after that), or, as Classic, nothing.
void StartOvertimePeriod(Scorebook& book, Surroundings& world) {
    const std::int32_t quarter = book.state.quarter;
    switch (book.options().overtimeStart) {
        case OvertimeStart::kCarryOn:
            return;
        case OvertimeStart::kKickOff:
            if (quarter == kFirstOvertime) {
                AskKickingTeam(book, world, engine_text::kWhoKicksOffInOvertime, Side::kHome);
            }
            return;
        case OvertimeStart::kPlacedBall: {
            std::optional<Side> first;
            if (const auto before = FirstOffenseOf(book.game(), quarter - 1);
                before && quarter > kFirstOvertime) {
                first = Other(*before);
            } else if (const TeamChoice choice = world.prompter.ChooseTeam(
                           engine_text::kWhoHasTheBallFirstInOvertime, Side::kHome);
                       choice != TeamChoice::kCancel) {
                first = choice == TeamChoice::kHome ? Side::kHome : Side::kVisitor;
            }
            if (first) {
                PlaceOvertimeBall(book, *first);
            }
            return;
        }
    }
}

}  // namespace

void Refresh(Scorebook& book, Surroundings& world) {
    // The recount goes over every play; after every play of a replay, where
    // nothing shows the score, it would make the replay quadratic.
    if (world.view.ShowsScores()) {
        book.game().RecomputeScores(book.options());
    }
    book.game().savedSpot = book.state.spot;
    world.view.Refresh();
}

RecordResult RecordPlay(Scorebook& book, Surroundings& world, PlayKind kind) {
    if (book.conversionPending() && RefusedDuringTry(kind)) {
        world.prompter.ShowMessage(engine_text::kPointAfterIncomplete, engine_text::kCantKickOff);
        return RecordResult::kRefused;
    }
    if (book.kickOffPending() && RefusedBeforeKickOff(kind)) {
        world.prompter.ShowMessage(engine_text::kKickOffIncomplete, engine_text::kMustKickOff);
        return RecordResult::kRefused;
    }
    if (kind == PlayKind::kOffensivePenalty || kind == PlayKind::kDefensivePenalty) {
        world.sound.PlayCue(sound_cue::kPenalty);
    }
    NewPlayTemplate(book);
    if (world.entries.RunEntry(kind, book) != EntryResult::kOk) {
        return RecordResult::kCancelled;
    }
    book.game().AddPlay(book.play);
    PostPlayAdjust(book, book.game().plays.back());
    Refresh(book, world);
    return RecordResult::kRecorded;
}

void RecordTimeOut(Scorebook& book, Surroundings& world, Side side) {
    world.sound.PlayCue(sound_cue::kTimeOut);
    NewPlayTemplate(book);
    book.play.playType = IsHome(side) ? play_type::kHomeTimeOut : play_type::kVisitorTimeOut;
    if (!book.game().plays.empty()) {
        const Play& last = book.game().plays.back();
        book.play.downAfter = last.downAfter;
        book.play.toGoAfter = last.toGoAfter;
        book.play.spotAfter = last.spotAfter;
    }
    book.game().AddPlay(book.play);
    Refresh(book, world);
}

TeamChoice AskKickingTeam(Scorebook& book, Surroundings& world, std::string_view question,
                          Side preselected) {
    GameState& s = book.state;
    s.down = 0;
    s.toGo = 10;
    s.spot.yard = book.options().kickOffFrom;
    const TeamChoice choice = world.prompter.ChooseTeam(question, preselected);
    if (choice == TeamChoice::kCancel) {
        book.SetKickOffPending(false);
        book.SetConversionPending(false);
        return choice;
    }
    const Side kicking = choice == TeamChoice::kHome ? Side::kHome : Side::kVisitor;
    s.spot.side = static_cast<std::uint8_t>(kicking);
    s.homeHasBall = IsHome(kicking);
    book.SetKickOffPending(true);
    book.SetConversionPending(false);
    RecordPlay(book, world, PlayKind::kKickOff);
    return choice;
}

void ResumeGame(Scorebook& book, Surroundings& world) {
    Game& game = book.game();
    GameState& s = book.state;
    if (game.plays.empty()) {
        s.quarter = 0;
        s.homeHasBall = true;
        s.spot.side = YardLine::kHomeHalf;
        book.SetOvertimeLabel(false);
        AskKickingTeam(book, world, engine_text::kWhoKicksOffFirstHalf, Side::kHome);
    } else {
        // The ball after the last play, as the play list's corrections work it
        // out (a time-out last carries no situation of its own); the quarter,
        // the spot and what is due as they were saved.
        BallBeforePlay(book, game.plays.size());
        s.quarter = game.quarter;
        s.spot = game.savedSpot;
        book.SetOvertimeLabel(s.quarter > kLastRegulationQuarter);
        if (s.quarter == kThirdQuarter && !AnyPlayFromQuarter(game, kThirdQuarter)) {
            AskKickingTeam(book, world, engine_text::kWhoKicksOffSecondHalf, SideOf(s.homeHasBall));
        }
    }
    Refresh(book, world);
}

void QuarterUp(Scorebook& book, Surroundings& world) {
    world.sound.PlayCue(sound_cue::kClick);
    GameState& s = book.state;
    ++s.quarter;
    if (s.quarter > kLastRegulationQuarter)
        book.SetOvertimeLabel(true);
    const Game& game = book.game();
    if (s.quarter == kThirdQuarter && !game.plays.empty() &&
        !AnyPlayFromQuarter(game, kThirdQuarter)) {
        const Side firstKicker = SideOf(game.plays.front().HomeHasBall());
        AskKickingTeam(book, world, engine_text::kWhoKicksOffSecondHalf, Other(firstKicker));
    }
    if (s.quarter >= kFirstOvertime && !AnyPlayFromQuarter(game, s.quarter)) {
        StartOvertimePeriod(book, world);
    }
    Refresh(book, world);
}

void QuarterDown(Scorebook& book, Surroundings& world) {
    world.sound.PlayCue(sound_cue::kClick);
    GameState& s = book.state;
    if (s.quarter > 0)
        --s.quarter;
    if (s.quarter <= kLastRegulationQuarter)
        book.SetOvertimeLabel(false);
    Refresh(book, world);
}

void DownUp(Scorebook& book, Surroundings& world) {
    world.sound.PlayCue(sound_cue::kClick);
    if (book.state.down < 3)
        ++book.state.down;
    world.view.RepaintDown();
}

void DownDown(Scorebook& book, Surroundings& world) {
    world.sound.PlayCue(sound_cue::kClick);
    if (book.state.down > 0)
        --book.state.down;
    world.view.RepaintDown();
}

void SetPossession(Scorebook& book, Surroundings& world, Side side) {
    book.state.homeHasBall = IsHome(side);
    world.view.ShowPossession();
}

}  // namespace tally
