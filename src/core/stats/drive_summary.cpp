#include "core/stats/drive_summary.h"

#include <algorithm>
#include <optional>

#include "core/engine/field_arithmetic.h"
#include "core/model/codes.h"
#include "core/model/format.h"
#include "core/model/vocabulary.h"

namespace tally {

namespace {

bool IsConversionTry(std::int32_t playType) {
    return playType == play_type::kExtraPoint || playType == play_type::kTwoPointRush ||
           playType == play_type::kTwoPointPass;
}

// Time outs, penalties and conversion tries are not plays of a drive.
bool CountsAsDrivePlay(std::int32_t playType) {
    return playType >= play_type::kNoPlay && playType <= play_type::kFieldGoal;
}

bool ScoredByDefense(std::int32_t scoreType) {
    return scoreType == score_type::kTouchdownOnRunback ||
           scoreType == score_type::kDefensiveTouchdown;
}

std::string QuarterText(std::int32_t quarter) {
    if (quarter < 0 || quarter > 12) {
        return {};
    }
    if (quarter <= 3) {
        return Format("%s Quarter", PeriodName(quarter).data());
    }
    return std::string(PeriodName(quarter));
}

// The first result that applies to the play, as the dialog's format and the
// short text; neither when the play ends no drive.
struct ResultForm {
    const char* line;
    const char* brief;
};

std::optional<ResultForm> ResultOf(const Play& play, bool lastPlay, bool lastOfFirstHalf) {
    switch (play.scoreType) {
        case score_type::kTouchdown:
        case score_type::kTouchdownOnRunback:
        case score_type::kDefensiveTouchdown:
            return ResultForm{"%s: %d Plays, %d Yards, Duration: %s, Result: TD at %s of %s",
                              "TD at %s of %s"};
        case score_type::kFieldGoal:
            return ResultForm{"%s: %d Plays, %d Yards, Duration: %s, Result: Kicked FG at %s of %s",
                              "Kicked FG at %s of %s"};
        case score_type::kSafety:
            return ResultForm{"%s: %d Plays, %d Yards, Duration: %s, Result: Safety at %s of %s",
                              "Safety at %s of %s"};
        default:
            break;
    }
    if (play.playType == play_type::kPunt) {
        return ResultForm{"%s: %d Plays, %d Yards, Duration: %s, Result: Punted at %s of %s",
                          "Punted at %s of %s"};
    }
    switch (play.kickResult) {
        case kick_result::kShort:
        case kick_result::kWideLeft:
        case kick_result::kWideRight:
        case kick_result::kBlockedFieldGoal:
            return ResultForm{"%s: %d Plays, %d Yards, Duration: %s, Result: Missed FG at %s of %s",
                              "Missed FG at %s of %s"};
        default:
            break;
    }
    // On a kick off (onside or not) the fumble was the receiving side's, and
    // the kicking side's drive goes on.
    const bool kickOff =
        play.playType == play_type::kKickOff || play.playType == play_type::kOnsideKick;
    if (play.turnoverType == turnover_type::kFumble && !kickOff) {
        return ResultForm{"%s: %d Plays, %d Yards, Duration: %s, Result: Lost fumble at %s of %s",
                          "Lost fumble at %s of %s"};
    }
    if (play.turnoverType == turnover_type::kInterception) {
        return ResultForm{
            "%s: %d Plays, %d Yards, Duration: %s, Result: Pass intercepted at %s of %s",
            "Pass intercepted at %s of %s"};
    }
    if (play.turnoverType == turnover_type::kOnDowns) {
        return ResultForm{
            "%s: %d Plays, %d Yards, Duration: %s, Result: Turnover on downs at %s of %s",
            "Turnover on downs at %s of %s"};
    }
    if (lastPlay) {
        return ResultForm{"%s: %d Plays, %d Yards, Duration: %s, Result: End of Game",
                          "End of Game"};
    }
    if (lastOfFirstHalf) {
        return ResultForm{"%s: %d Plays, %d Yards, Duration: %s, Result: End of Half",
                          "End of Half"};
    }
    return std::nullopt;
}

// For each play, the first play from it onwards with a recorded clock.
std::vector<std::optional<std::size_t>> NextRecordedClocks(const std::vector<Play>& plays) {
    std::vector<std::optional<std::size_t>> next(plays.size());
    std::optional<std::size_t> found;
    for (std::size_t i = plays.size(); i-- > 0;) {
        if (HasRecordedClock(plays[i])) {
            found = i;
        }
        next[i] = found;
    }
    return next;
}

}  // namespace

ClockTime DriveDuration(const Game& game, std::size_t start, std::size_t end,
                        const LeagueOptions& options) {
    if (start >= game.plays.size() || end >= game.plays.size()) {
        return {};
    }
    const Play& s = game.plays[start];
    const Play& e = game.plays[end];
    ClockTime from = RegulationMark(s, options);
    if (!HasRecordedClock(s)) {
        from.minutes = HeldClock(QuarterStartMinutes(s.quarter, options), 0).minutes;
    }
    const ClockTime to = RegulationMark(e, options);
    std::int64_t minutes = std::int64_t{from.minutes} - to.minutes;
    std::int64_t seconds = std::int64_t{from.seconds} - to.seconds;
    if (seconds < 0) {
        seconds += 60;
        if (minutes > 0) {  // unlike Subtract, the borrow never takes the minutes below zero
            minutes -= 1;
        }
    }
    return HeldClock(minutes, seconds);
}

std::vector<DriveLine> ComputeDriveLines(const Game& game, const LeagueOptions& options) {
    std::vector<DriveLine> lines;
    const std::vector<Play>& plays = game.plays;
    const auto nextClock = NextRecordedClocks(plays);
    std::size_t driveStart = 0;
    std::size_t driveEnd = 0;
    std::int32_t drivePlays = 0;
    std::int32_t driveYards = 0;

    for (std::size_t i = 0; i < plays.size(); ++i) {
        const Play& play = plays[i];
        if (i > 0) {
            const Play& prev = plays[i - 1];
            if (play.quarter == 2 && prev.quarter == 1) {
                driveStart = i;
                drivePlays = 0;
                driveYards = 0;
            }
            if (play.homeHasBall != prev.homeHasBall || IsConversionTry(play.playType)) {
                driveStart = i - 1;
                drivePlays = 0;
                driveYards = 0;
            }
        }

        if (ScoredByDefense(play.scoreType)) {
            // The return is a drive of its own for the scoring side.
            drivePlays = 1;
            driveYards = -NetGain(play, options);
        } else {
            drivePlays += CountsAsDrivePlay(play.playType) ? 1 : 0;
            driveYards += NetGain(play, options);
        }

        const bool scoredUpon = ScoredByDefense(play.scoreType) ||
                                play.scoreType == score_type::kDefensiveTwoPointConversion ||
                                play.scoreType == score_type::kSafety;
        const Side offense = SideOf(play.HomeHasBall());
        const Side side = scoredUpon ? Other(offense) : offense;
        const Team& team = game.TeamOf(side);

        ClockTime resultClock;
        if (nextClock[i]) {
            const Play& clocked = plays[*nextClock[i]];
            resultClock = {clocked.clockMinutes, clocked.clockSeconds};
            driveEnd = *nextClock[i];
        }
        resultClock.minutes = std::clamp(resultClock.minutes, 0, 30);
        resultClock.seconds = std::clamp(resultClock.seconds, 0, 59);

        const bool lastPlay = i + 1 == plays.size();
        const bool lastOfFirstHalf = !lastPlay && plays[i + 1].quarter == 2 && play.quarter == 1;
        if (lastPlay || lastOfFirstHalf) {
            driveEnd = i;
        }

        const std::optional<ResultForm> form = ResultOf(play, lastPlay, lastOfFirstHalf);
        if (!form) {
            continue;
        }
        DriveLine line;
        line.team = team.name.str();
        line.side = side;
        line.play = i;
        line.plays = drivePlays;
        line.yards = driveYards;
        line.duration = DriveDuration(game, driveStart, driveEnd, options);
        line.durationText = ClockText(line.duration);
        const std::string clock = ClockText(resultClock);
        const std::string quarter = QuarterText(play.quarter);
        line.result = Format(form->brief, clock.c_str(), quarter.c_str());
        line.text = Format(form->line, line.team.c_str(), line.plays, line.yards,
                           line.durationText.c_str(), clock.c_str(), quarter.c_str());
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace tally
