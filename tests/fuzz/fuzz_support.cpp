#include "fuzz_support.h"

#include <string>

#include "core/reports/drive_summary_writer.h"
#include "core/reports/figures_panel.h"
#include "core/reports/individual_stats_lines.h"
#include "core/reports/individual_stats_writer.h"
#include "core/reports/play_by_play_writer.h"
#include "core/reports/scoring_summary_writer.h"
#include "core/reports/summary_lines.h"
#include "core/reports/team_figures_writer.h"
#include "core/stats/drive_summary.h"
#include "core/stats/scoring_summary.h"
#include "core/stats/stat.h"
#include "core/stats/team_figures.h"
#include "core/stats/team_versus_opponents.h"

namespace tally::fuzz {

void RunEveryReport(const Game& game, const LeagueOptions& options) {
    const GameHeader& h = game.header;
    const Period periods[] = {Period::WholeGame(), Period::FirstHalf(), Period::SecondHalf(),
                              Period::Quarter(0),  Period::Quarter(3),  Period::Quarter(4)};
    std::string out;
    for (const bool html : {false, true}) {
        const ExportMode mode{html, false, {}};
        for (const Period& period : periods) {
            const TeamFigures home = ComputeTeamFigures(game, true, period, options);
            const TeamFigures visitor = ComputeTeamFigures(game, false, period, options);
            WriteGameSummary(out, mode, h.homeName.view(), home, h.visitorName.view(), visitor);
            GameSummaryPanel(h.homeName.view(), home, h.visitorName.view(), visitor);
        }
        WriteScoringSummary(out, mode, ComputeScoringLines(game, options));
        WriteDriveSummary(out, mode, ComputeDriveLines(game, options));
        const std::vector<std::string> lines = PlayByPlayLines(game, options);
        WritePlayByPlay(out, mode, PlayByPlayTitle(h), lines);
        for (const NameText& team : {h.homeName, h.visitorName}) {
            Stat stat;
            stat.teamName = team;
            stat.Compute(game, options);
            WriteIndividualStatistics(out, mode, stat);
            for (std::int32_t category = 0; category < stat_category::kCount; ++category) {
                IndividualStatsLines(stat, category);
                for (std::size_t key = 0; key < SortKeyNames(category).size(); ++key) {
                    stat.Sort(category, static_cast<std::int32_t>(key));
                }
            }
            TeamStat versus;
            ComputeTeamVersusOpponents(versus, stat, game, Period::WholeGame(), options);
            WriteTeamStatistics(out, mode, team.view(), versus.team, versus.opponents);
            TeamStatsPanel(team.view(), versus.team, versus.opponents);
        }
        out.clear();
    }
    ScoreBoxFor(game, options);
    ScoringSummaryLines(game, options);
    DriveSummaryLines(game, options);
}

}  // namespace tally::fuzz
