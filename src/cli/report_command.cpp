// tallyfold-cli report: the report windows' texts of saved games on standard
// output, or their export files written as the report windows write them.
#include <functional>
#include <iostream>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "command.h"
#include "core/model/file_io.h"
#include "core/model/game_file.h"
#include "core/print/report_recipes.h"
#include "core/reports/drive_summary_writer.h"
#include "core/reports/export_command.h"
#include "core/reports/figures_panel.h"
#include "core/reports/individual_stats_lines.h"
#include "core/reports/individual_stats_writer.h"
#include "core/reports/live_page.h"
#include "core/reports/play_by_play_writer.h"
#include "core/reports/report_data.h"
#include "core/reports/scoring_summary_writer.h"
#include "core/reports/summary_lines.h"
#include "core/reports/table_writer.h"
#include "core/reports/team_figures_writer.h"
#include "core/stats/drive_summary.h"
#include "core/stats/scoring_summary.h"
#include "core/stats/stat.h"
#include "core/stats/team_figures.h"
#include "core/stats/team_name_match.h"
#include "core/stats/team_versus_opponents.h"
#include "game_input.h"
#include "report_arguments.h"
#include "report_layout.h"

namespace tally::cli {
namespace {

// Answers the export command's questions about an existing file from
// --append and --overwrite.
class FlagPrompter final : public Prompter {
  public:
    explicit FlagPrompter(ExistingFile existing) : existing_(existing) {}

    void ShowMessage(std::string_view, std::string_view, MessageIcon) override {}
    bool AskYesNo(std::string_view text, std::string_view, MessageIcon) override {
        const bool appendQuestion = text.find("ppend") != std::string_view::npos;
        return existing_ == (appendQuestion ? ExistingFile::kAppend : ExistingFile::kOverwrite);
    }
    Answer AskYesNoCancel(std::string_view, std::string_view, MessageIcon) override {
        return Answer::kCancel;
    }
    TeamChoice ChooseTeam(std::string_view, Side) override { return TeamChoice::kCancel; }

  private:
    ExistingFile existing_;
};

const char* FormatName(ExportFormat format) {
    switch (format) {
        case ExportFormat::kHtml:
            return " as HTML";
        case ExportFormat::kWebPage:
            return " as a web page";
        case ExportFormat::kCsv:
            return " as CSV";
        case ExportFormat::kJson:
            return " as JSON";
        default:
            return " as text";
    }
}

int Export(CommandContext& ctx, const ReportOptions& o, ExportQuestions questions,
           const ReportExport& report) {
    FlagPrompter prompter(o.existing);
    const ExportOutcome out =
        RunExport({*o.exportPath, o.filter, questions}, ExportSettings{}, report, prompter);
    const char* as = FormatName(out.format);
    switch (out.status) {
        case ExportStatus::kWritten:
            // A CSV of several tables is one file a table: each is named.
            ctx.out << "Wrote ";
            for (std::size_t i = 0; i < out.files.size(); ++i) {
                ctx.out << (i > 0 ? ", " : "") << out.files[i];
            }
            ctx.out << as << (out.files.size() > 1 ? ", one file a table" : "") << '\n';
            return kExitOk;
        case ExportStatus::kAppended:
            ctx.out << "Appended to " << out.path << as << '\n';
            return kExitOk;
        case ExportStatus::kDeclined:
            ctx.err << "report: " << out.existing << " already exists; give "
                    << (out.format == ExportFormat::kCsv || out.format == ExportFormat::kJson
                            ? "--overwrite"
                            : "--append or --overwrite")
                    << " to write it\n";
            return kExitRefused;
        case ExportStatus::kFailed:
            break;
    }
    ctx.err << "report: " << ExportFailureMessage(out).text << '\n';
    return kExitRefused;
}

void Print(CommandContext& ctx, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        ctx.out << line << '\n';
    }
}

// The report where it was asked for: its export file, its data on standard
// output, or its window text (`printText`).
int Show(CommandContext& ctx, const ReportOptions& o, ExportQuestions questions,
         const ReportExport& report, const std::function<void()>& printText) {
    if (o.exportPath) {
        return Export(ctx, o, questions, report);
    }
    if (o.printed == Printed::kText) {
        printText();
    } else {
        const ExportFormat format =
            o.printed == Printed::kCsv ? ExportFormat::kCsv : ExportFormat::kJson;
        ctx.out << ExportContent(report, format, ExportSettings{});
    }
    return kExitOk;
}

std::string Caption(const std::string& caption, const ReportOptions& o) {
    const std::string_view label = PeriodLabel(o.period);
    return label.empty() ? caption : caption + " (" + std::string(label) + ")";
}

// The page is replaced whole, never appended to: it is what a browser reloads.
int LivePage(CommandContext& ctx, const ReportOptions& o, const Game& game,
             const LeagueOptions& league) {
    std::string page;
    WriteLivePage(page, game, LivePageStateOf(game, league), league);
    if (!o.exportPath) {
        ctx.out << page;
        return kExitOk;
    }
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(page.data()), page.size());
    if (const FileResult r = ReplaceFile(*o.exportPath, bytes); !r) {
        ctx.err << "report: Can't write " << *o.exportPath << ": " << r.reason << '\n';
        return kExitRefused;
    }
    ctx.out << "Wrote " << *o.exportPath << " as a live page\n";
    return kExitOk;
}

GameReportKind GameReportKindOf(ReportKind kind) {
    switch (kind) {
        case ReportKind::kSummary:
            return GameReportKind::kGameSummary;
        case ReportKind::kScoring:
            return GameReportKind::kScoringSummary;
        case ReportKind::kDrives:
            return GameReportKind::kDriveSummary;
        default:
            return GameReportKind::kPlayByPlay;
    }
}

int OneGame(CommandContext& ctx, const ReportOptions& o, const LeagueOptions& league) {
    const std::optional<Game> loaded = LoadGameOrSaySo(ctx, std::string(o.games[0]));
    if (!loaded) {
        return kExitRefused;
    }
    const Game& game = *loaded;
    if (o.kind == ReportKind::kLive) {
        return LivePage(ctx, o, game, league);
    }
    const PreparedReport report = MakeGameReport(GameReportKindOf(o.kind), game, league, o.period);
    return Show(ctx, o, ExportQuestions::kReport, report.exported, [&] {
        if (const auto* figures = std::get_if<FiguresPrintout>(&report.printout)) {
            const FiguresPanel panel = GameSummaryPanel(figures->leftHeading, figures->left,
                                                        figures->rightHeading, figures->right);
            ctx.out << Caption(panel.caption, o) << '\n';
            Print(ctx, PanelLines(panel));
        } else if (const auto* summary = std::get_if<ScoreBoxPrintout>(&report.printout)) {
            ctx.out << summary->title << '\n';
            Print(ctx, ScoreBoxLines(summary->box));
            ctx.out << '\n';
            Print(ctx, summary->lines);
        } else {
            const auto& plays = std::get<PlayByPlayPrintout>(report.printout);
            ctx.out << plays.title << '\n';
            Print(ctx, plays.lines);
        }
    });
}

// The team names the headers of these files give, each once, in the order
// they first appear; every file is read, however many are named. A file that
// cannot be read is named when `tellUnreadable`.
std::vector<std::string> ListedTeams(CommandContext& ctx, PathSpan games, bool tellUnreadable) {
    std::vector<std::string> unreadable;
    std::vector<std::string> teams = TeamsNamedBy(games, tellUnreadable ? &unreadable : nullptr);
    for (const std::string& path : unreadable) {
        ctx.err << "report: skipped " << path << ": not a readable game file\n";
    }
    return teams;
}

bool ReportSkipped(CommandContext& ctx, std::size_t games, const GameReadReport& report) {
    return TellSkipped(ctx.err, "report", games, report);
}

std::string Listed(std::span<const std::string> names) {
    std::string list;
    for (const std::string& name : names) {
        list += (list.empty() ? "" : ", ") + name;
    }
    return list;
}

// Why no team was found for the name given, in one line.
void TellUnmatched(CommandContext& ctx, const ReportOptions& o, const TeamNameMatch& match,
                   std::span<const std::string> teams) {
    if (match.status == TeamNameMatch::Status::kAmbiguous) {
        ctx.err << "report: '" << o.team << "' could be " << Listed(match.candidates)
                << "; give the name as the games spell it\n";
        return;
    }
    ctx.err << "report: no game names the team '" << o.team << "'";
    if (!teams.empty()) {
        ctx.err << "; the games name " << Listed(teams);
    }
    ctx.err << '\n';
}

int ManyGames(CommandContext& ctx, ReportOptions& o, const LeagueOptions& league) {
    if (o.kind == ReportKind::kListTeams) {
        const std::vector<std::string> teams = ListedTeams(ctx, o.games, true);
        Print(ctx, teams);
        return teams.empty() && !o.games.empty() ? kExitRefused : kExitOk;
    }
    Stat stat;
    stat.teamName.Set(o.team);
    stat.gameFiles = std::move(o.games);  // the list is held once, however long
    stat.readJobs = o.gameList.jobs;
    const PathList& files = stat.gameFiles;
    TeamStat versus;
    const auto compute = [&] {
        return o.kind == ReportKind::kIndividual
                   ? stat.Compute(league)
                   : ComputeTeamVersusOpponents(versus, stat, o.period, league);
    };
    GameReadReport report = compute();
    if (!ReportSkipped(ctx, files.size(), report)) {
        return kExitRefused;
    }
    if (report.analysed == 0) {
        // Not the name as the games spell it: their headers say which team it
        // means, if one, and the games are read again for that team.
        const std::vector<std::string> teams = ListedTeams(ctx, files, false);
        const TeamNameMatch match = MatchTeamName(teams, o.team);
        if (match.status == TeamNameMatch::Status::kFound && match.team != o.team) {
            stat.teamName.Set(match.team);
            report = compute();
        }
        if (report.analysed == 0) {
            TellUnmatched(ctx, o, match, teams);
            return kExitRefused;
        }
    }
    const std::string team = stat.teamName.str();
    // Only the data name the games; the window texts need no second reading.
    const auto games = [&] {
        return o.exportPath || o.printed != Printed::kText ? GameLabelsOf(files, team, league)
                                                           : std::vector<GameLabel>();
    };

    if (o.kind == ReportKind::kTeam) {
        const PreparedReport figures = MakeTeamStatsReport(team, versus, o.period, games(), false);
        return Show(ctx, o, ExportQuestions::kReport, figures.exported, [&] {
            const FiguresPanel panel = TeamStatsPanel(team, versus.team, versus.opponents);
            ctx.out << Caption(panel.caption, o) << '\n';
            Print(ctx, PanelLines(panel));
        });
    }

    if (o.sortKey) {
        stat.Sort(o.category, *o.sortKey);
    }
    const std::optional<std::int32_t> category =
        o.category == kAllCategories ? std::nullopt : std::optional(o.category);
    const PreparedReport individual =
        MakeIndividualStatsReport(stat, category, games(), false, o.sortKey);
    return Show(ctx, o, ExportQuestions::kIndividualStatistics, individual.exported, [&] {
        for (std::int32_t c = 0; c < stat_category::kCount; ++c) {
            if (category && *category != c) {
                continue;
            }
            if (!category && c > 0) {
                ctx.out << '\n';
            }
            Print(ctx, IndividualStatsLines(stat, c));
        }
    });
}

// Standings and leaders: the data are the report; the text is their table.
int League(CommandContext& ctx, const ReportOptions& o, const LeagueOptions& league) {
    std::optional<PreparedReport> report;
    if (o.kind == ReportKind::kStandings) {
        Standings standings = ComputeStandings(o.games, league, o.gameList.jobs);
        if (!ReportSkipped(ctx, o.games.size(), standings.report)) {
            return kExitRefused;
        }
        report = MakeStandingsReport(std::move(standings));
    } else {
        SeasonStats season = ComputeSeasonStats(o.games, league, o.gameList.jobs);
        if (!ReportSkipped(ctx, o.games.size(), season.report)) {
            return kExitRefused;
        }
        const std::optional<std::int32_t> category =
            o.category == kAllCategories ? std::nullopt : std::optional(o.category);
        // Without a key the leaders go by the first figure of the list.
        report = MakeLeadersReport(std::move(season), category, o.sortKey.value_or(1), o.top);
    }
    return Show(ctx, o, ExportQuestions::kReport, report->exported, [&] {
        for (const std::string& line : std::get<TablePrintout>(report->printout).lines) {
            ctx.out << line << '\n';
        }
    });
}

// The files of a report over many games: those named, folders' and listed.
bool ReadGameList(CommandContext& ctx, ReportOptions& o) {
    std::optional<PathList> games = SomeGamesOf(o.gameList, ctx, std::cin, "report");
    if (!games) {
        return false;
    }
    o.games = std::move(*games);
    return true;
}

int RunReport(CommandContext& ctx, ReportOptions options) {
    const std::optional<LeagueOptions> found = LeagueOptionsOrSaySo(ctx, options.league);
    if (!found) {
        return kExitRefused;
    }
    const LeagueOptions& league = *found;
    switch (options.kind) {
        case ReportKind::kIndividual:
        case ReportKind::kTeam:
        case ReportKind::kListTeams:
            return ReadGameList(ctx, options) ? ManyGames(ctx, options, league) : kExitRefused;
        case ReportKind::kStandings:
        case ReportKind::kLeaders:
            return ReadGameList(ctx, options) ? League(ctx, options, league) : kExitRefused;
        default:
            options.games = std::move(options.gameList.named);
            return OneGame(ctx, options, league);
    }
}

Runner DefineReport(CLI::App& app) {
    auto options = DefineReportArguments(app);
    return [options](CommandContext& ctx) { return RunReport(ctx, options(ctx)); };
}

const CommandRegistration registration({
    "report",
    "show a report of saved games, or write its export file",
    DefineReport,
});

}  // namespace
}  // namespace tally::cli
