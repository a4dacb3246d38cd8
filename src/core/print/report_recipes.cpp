#include "core/print/report_recipes.h"

#include <memory>

#include "core/model/format.h"
#include "core/reports/drive_summary_writer.h"
#include "core/reports/individual_stats_writer.h"
#include "core/reports/play_by_play_writer.h"
#include "core/reports/report_data.h"
#include "core/reports/scoring_summary_writer.h"
#include "core/reports/summary_lines.h"
#include "core/reports/table_writer.h"
#include "core/reports/team_figures_writer.h"
#include "core/stats/drive_summary.h"
#include "core/stats/scoring_summary.h"

namespace tally {

namespace {

PreparedReport GameSummary(const Game& game, const LeagueOptions& options, Period period) {
    FiguresPrintout printout = GameSummaryPrintout(game, options, period);
    ReportData data =
        GameSummaryData(game, PeriodLabel(period), printout.left, printout.right, options);
    ReportWriter writer = [p = printout](std::string& out, const ExportMode& mode) {
        WriteGameSummary(out, mode, p.leftHeading, p.left, p.rightHeading, p.right);
    };
    return {std::move(printout), {std::move(writer), std::move(data)}};
}

PreparedReport ScoringSummary(const Game& game, const LeagueOptions& options) {
    auto lines =
        std::make_shared<const std::vector<ScoringLine>>(ComputeScoringLines(game, options));
    return {ScoringSummaryPrintout(game, options),
            {[lines, box = ScoreBoxFor(game, options)](std::string& out, const ExportMode& mode) {
                 WriteScoringSummary(out, mode, *lines, &box);
             },
             ScoringSummaryData(game, *lines, options)}};
}

PreparedReport DriveSummary(const Game& game, const LeagueOptions& options) {
    auto lines = std::make_shared<const std::vector<DriveLine>>(ComputeDriveLines(game, options));
    return {DriveSummaryPrintout(game, options),
            {[lines](std::string& out, const ExportMode& mode) {
                 WriteDriveSummary(out, mode, *lines);
             },
             DriveSummaryData(game, *lines, options)}};
}

PreparedReport PlayByPlay(const Game& game, const LeagueOptions& options) {
    auto printout = std::make_shared<const PlayByPlayPrintout>(PlayByPlayPrintoutOf(game, options));
    return {*printout,
            {[printout](std::string& out, const ExportMode& mode) {
                 WritePlayByPlay(out, mode, printout->title, printout->lines);
             },
             PlayByPlayData(game, printout->lines, options)}};
}

// The data's tables as their text lines, under a subject naming the games.
PreparedReport TablesReport(ReportData data) {
    std::string text;
    WriteDataTables(text, ExportMode{}, data);
    TablePrintout printout{data.title, {}, Format("%zu games", data.games.size())};
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        printout.lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    // The tables' text and HTML name no game: the writer's copy leaves out the
    // labels, which over a season are most of the data, and the data keep them.
    auto shared = std::make_shared<const ReportData>(
        ReportData{data.title, data.about, data.oneGame, {}, data.tables});
    ReportWriter writer = [shared](std::string& out, const ExportMode& mode) {
        WriteDataTables(out, mode, *shared);
    };
    return {std::move(printout), {std::move(writer), std::move(data)}};
}

}  // namespace

PreparedReport MakeStandingsReport(Standings standings) {
    return TablesReport(StandingsData(std::move(standings)));
}

PreparedReport MakeLeadersReport(SeasonStats season, std::optional<std::int32_t> category,
                                 std::int32_t key, std::optional<std::size_t> top) {
    return TablesReport(LeadersData(std::move(season), category, key, top));
}

PreparedReport MakeGameReport(GameReportKind kind, const Game& game, const LeagueOptions& options,
                              Period period) {
    switch (kind) {
        case GameReportKind::kGameSummary:
            return GameSummary(game, options, period);
        case GameReportKind::kScoringSummary:
            return ScoringSummary(game, options);
        case GameReportKind::kDriveSummary:
            return DriveSummary(game, options);
        case GameReportKind::kPlayByPlay:
            break;
    }
    return PlayByPlay(game, options);
}

PreparedReport MakeTeamStatsReport(std::string_view team, const TeamStat& figures, Period period,
                                   std::vector<GameLabel> games, bool oneGame) {
    FiguresPrintout printout =
        TeamStatsPrintout(team, figures.team, figures.opponents, GamesSubject(team, games));
    ReportData data = TeamStatisticsData(team, PeriodLabel(period), figures.team, figures.opponents,
                                         std::move(games), oneGame);
    ReportWriter writer = [p = printout](std::string& out, const ExportMode& mode) {
        WriteTeamStatistics(out, mode, p.leftHeading, p.left, p.right);
    };
    return {std::move(printout), {std::move(writer), std::move(data)}};
}

PreparedReport MakeIndividualStatsReport(const Stat& stat, std::optional<std::int32_t> category,
                                         std::vector<GameLabel> games, bool oneGame,
                                         std::optional<std::int32_t> sortKey) {
    IndividualStatsPrintout printout =
        IndividualStatsPrintoutOf(stat, category.value_or(stat_category::kPasser),
                                  !category.has_value(), GamesSubject(stat.teamName.view(), games));
    ReportData data = IndividualStatisticsData(stat, category, std::move(games), oneGame, sortKey);
    auto counted = std::make_shared<const Stat>(stat.Figures());
    ReportWriter writer = [counted](std::string& out, const ExportMode& mode) {
        WriteIndividualStatistics(out, mode, *counted);
    };
    return {std::move(printout), {std::move(writer), std::move(data)}};
}

}  // namespace tally
