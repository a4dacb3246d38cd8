#include "core/stats/scoring_summary.h"

#include <algorithm>
#include <optional>

#include "core/engine/field_arithmetic.h"
#include "core/engine/play_line.h"
#include "core/model/codes.h"
#include "core/model/format.h"
#include "core/model/scoring_rule.h"
#include "core/stats/clock_time.h"

namespace tally {

namespace {

std::array<std::string, ScoreByQuarter::kCells> Cells(const Game& game, Side side, int top,
                                                      const LeagueOptions& options) {
    std::array<std::string, ScoreByQuarter::kCells> cells;
    cells.fill("-");
    for (int q = 0; q < 5; ++q) {
        if (q <= top) {
            cells[static_cast<std::size_t>(q)] =
                std::to_string(game.PointsInQuarter(q, side, options));
        }
    }
    int total = 0;
    for (const Play& play : game.plays) {
        total += PointsFor(play, side, options);
    }
    cells[5] = std::to_string(total);
    return cells;
}

// The side a valid score code credits; none for 0 and for codes out of range.
std::optional<Side> ScoringSide(const Play& play) {
    const Side offense = SideOf(play.HomeHasBall());
    switch (play.scoreType) {
        case score_type::kTouchdown:
        case score_type::kFieldGoal:
        case score_type::kExtraPoint:
        case score_type::kTwoPointConversion:
        case score_type::kSafetyOnRunback:
            return offense;
        case score_type::kTouchdownOnRunback:
        case score_type::kDefensiveTouchdown:
        case score_type::kDefensiveTwoPointConversion:
        case score_type::kSafety:
            return Other(offense);
        default:
            return std::nullopt;
    }
}

}  // namespace

ScoreByQuarter ComputeScoreByQuarter(const Game& game, const LeagueOptions& options) {
    int top = 0;
    for (const Play& play : game.plays) {
        top = std::max(top, static_cast<int>(play.quarter));
    }
    top = std::min(top, kFirstOvertime);
    return {Cells(game, Side::kHome, top, options), Cells(game, Side::kVisitor, top, options)};
}

std::vector<ScoringLine> ComputeScoringLines(const Game& game, const LeagueOptions& options) {
    std::vector<ScoringLine> lines;
    const std::vector<Play>& plays = game.plays;
    const std::string homeName = game.home.name.str();
    const std::string visitorName = game.visitor.name.str();
    std::int32_t drivePlays = 0;
    std::int32_t driveYards = 0;
    std::string team;
    Side side = Side::kHome;

    for (std::size_t i = 0; i < plays.size(); ++i) {
        const Play& play = plays[i];
        if (i > 0 && play.homeHasBall != plays[i - 1].homeHasBall) {
            drivePlays = 0;
            driveYards = 0;
        }
        if (play.scoreType == score_type::kTouchdownOnRunback ||
            play.scoreType == score_type::kDefensiveTouchdown) {
            drivePlays = 1;
            driveYards = -NetGain(play, options);
        } else {
            if (play.playType >= play_type::kNoPlay && play.playType <= play_type::kFieldGoal) {
                drivePlays += 1;
            }
            driveYards += NetGain(play, options);
        }
        const std::optional<Side> scorer = ScoringSide(play);
        if (scorer) {
            team = game.TeamOf(*scorer).name.str();
            side = *scorer;
        }

        const bool conversionTry = play.playType == play_type::kExtraPoint ||
                                   play.playType == play_type::kTwoPointRush ||
                                   play.playType == play_type::kTwoPointPass;
        if (conversionTry) {
            // A failed try keeps the name of the score before it.
            ScoringLine line;
            line.kind = ScoringLine::Kind::kConversion;
            line.team = team;
            line.side = side;
            line.play = i;
            line.playLine = ComposePlayLine(play, homeName, visitorName, options);
            lines.push_back(std::move(line));
        } else if (scorer) {
            ScoringLine line;
            line.team = team;
            line.side = side;
            line.play = i;
            line.plays = drivePlays;
            line.yards = driveYards;
            const auto clocked = std::find_if(plays.begin() + static_cast<std::ptrdiff_t>(i),
                                              plays.end(), HasRecordedClock<Play>);
            if (clocked != plays.end()) {
                line.clockMinutes = clocked->clockMinutes;
                line.clockSeconds = clocked->clockSeconds;
            }
            line.playLine = ComposePlayLine(play, homeName, visitorName, options);
            line.safety = play.scoreType == score_type::kSafety ||
                          play.scoreType == score_type::kSafetyOnRunback;
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

std::string ScoringLineText(const ScoringLine& line) {
    if (line.kind == ScoringLine::Kind::kConversion) {
        return Format("%s: %s", line.team.c_str(), line.playLine.c_str());
    }
    return Format(line.clockSeconds < 10 ? "%s: %d Plays, %d Yards, at %d:0%d %s"
                                         : "%s: %d Plays, %d Yards, at %d:%d %s",
                  line.team.c_str(), line.plays, line.yards, line.clockMinutes, line.clockSeconds,
                  line.playLine.c_str());
}

}  // namespace tally
