// tallyfold-cli report: the report windows' texts of saved games on standard
// output, or their export files written as the report windows write them.
#include <optional>
#include <ostream>
#include <string>
#include <unordered_set>
#include <vector>

#include "command.h"
#include "core/model/game_file.h"
#include "core/reports/drive_summary_writer.h"
#include "core/reports/export_command.h"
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
#include "report_arguments.h"
#include "report_layout.h"

namespace tally::cli {
namespace {

// Answers the export command's two questions about an existing file from
// --append and --overwrite: the first asks to append, the second to overwrite.
class FlagPrompter final : public Prompter {
  public:
    explicit FlagPrompter(ExistingFile existing) : existing_(existing) {}

    void ShowMessage(std::string_view, std::string_view, MessageIcon) override {}
    bool AskYesNo(std::string_view, std::string_view, MessageIcon) override {
        return ++asked_ == 1 ? existing_ == ExistingFile::kAppend
                             : existing_ == ExistingFile::kOverwrite;
    }
    Answer AskYesNoCancel(std::string_view, std::string_view, MessageIcon) override {
        return Answer::kCancel;
    }
    TeamChoice ChooseTeam(std::string_view, Side) override { return TeamChoice::kCancel; }

  private:
    ExistingFile existing_;
    int asked_ = 0;
};

int Export(CommandContext& ctx, const ReportOptions& o, ExportQuestions questions,
           const ReportWriter& writer) {
    FlagPrompter prompter(o.existing);
    const ExportOutcome out =
        RunExport({*o.exportPath, o.filter, questions}, ExportSettings{}, writer, prompter);
    const char* as = out.html ? " as HTML" : " as text";
    switch (out.status) {
        case ExportStatus::kWritten:
            ctx.out << "Wrote " << out.path << as << '\n';
            return kExitOk;
        case ExportStatus::kAppended:
            ctx.out << "Appended to " << out.path << as << '\n';
            return kExitOk;
        case ExportStatus::kDeclined:
            ctx.err << "report: " << out.path
                    << " already exists; give --append or --overwrite to write it\n";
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

std::string Caption(const std::string& caption, const ReportOptions& o) {
    return o.period == Period::WholeGame() ? caption : caption + " (" + o.periodLabel + ")";
}

int OneGame(CommandContext& ctx, const ReportOptions& o, const LeagueOptions& league) {
    Game game = Game::New();
    if (FileResult r = Load(game, o.games[0]); !r) {
        ctx.err << "Can't load game " << o.games[0] << ": " << r.reason << '\n';
        return kExitRefused;
    }
    const GameHeader& h = game.header;
    switch (o.kind) {
        case ReportKind::kSummary: {
            const TeamFigures home = ComputeTeamFigures(game, true, o.period, league);
            const TeamFigures visitor = ComputeTeamFigures(game, false, o.period, league);
            if (o.exportPath) {
                return Export(ctx, o, ExportQuestions::kReport,
                              [&](std::string& out, const ExportMode& mode) {
                                  WriteGameSummary(out, mode, h.homeName.view(), home,
                                                   h.visitorName.view(), visitor);
                              });
            }
            const FiguresPanel panel =
                GameSummaryPanel(h.homeName.view(), home, h.visitorName.view(), visitor);
            ctx.out << Caption(panel.caption, o) << '\n';
            Print(ctx, PanelLines(panel));
            return kExitOk;
        }
        case ReportKind::kScoring: {
            if (o.exportPath) {
                const std::vector<ScoringLine> lines = ComputeScoringLines(game, league);
                return Export(ctx, o, ExportQuestions::kReport,
                              [&](std::string& out, const ExportMode& mode) {
                                  WriteScoringSummary(out, mode, lines);
                              });
            }
            ctx.out << "Scoring Summary\n";
            Print(ctx, ScoreBoxLines(ScoreBoxFor(game, league)));
            ctx.out << '\n';
            Print(ctx, ScoringSummaryLines(game, league));
            return kExitOk;
        }
        case ReportKind::kDrives: {
            if (o.exportPath) {
                const std::vector<DriveLine> lines = ComputeDriveLines(game, league);
                return Export(ctx, o, ExportQuestions::kReport,
                              [&](std::string& out, const ExportMode& mode) {
                                  WriteDriveSummary(out, mode, lines);
                              });
            }
            ctx.out << "Drive Summary\n";
            Print(ctx, ScoreBoxLines(ScoreBoxFor(game, league)));
            ctx.out << '\n';
            Print(ctx, DriveSummaryLines(game, league));
            return kExitOk;
        }
        default: {
            const std::string title = PlayByPlayTitle(h);
            const std::vector<std::string> lines = PlayByPlayLines(game, league);
            if (o.exportPath) {
                return Export(ctx, o, ExportQuestions::kReport,
                              [&](std::string& out, const ExportMode& mode) {
                                  WritePlayByPlay(out, mode, title, lines);
                              });
            }
            ctx.out << title << '\n';
            Print(ctx, lines);
            return kExitOk;
        }
    }
}

// The team names the headers of these files give, each once, in the order
// they first appear; every file is read, however many are named.
std::vector<std::string> ListedTeams(CommandContext& ctx, const ReportOptions& o) {
    std::vector<std::string> teams;
    std::unordered_set<std::string> seen;
    for (const std::string& path : o.games) {
        GameHeader header;
        if (!ReadGameHeader(path, header)) {
            ctx.err << "report: skipped " << path << ": not a readable game file\n";
            continue;
        }
        for (const NameText* name : {&header.homeName, &header.visitorName}) {
            // A game without a name adds none, since no team could be analysed under it.
            if (!name->empty() && seen.insert(name->str()).second) {
                teams.push_back(name->str());
            }
        }
    }
    return teams;
}

// Names the files the statistics skipped; false when none could be read.
bool ReportSkipped(CommandContext& ctx, const ReportOptions& o, const GameReadReport& report) {
    for (const SkippedGame& skipped : report.skipped) {
        ctx.err << "report: skipped " << skipped.path << ": " << skipped.result.reason << '\n';
    }
    if (report.skipped.size() == o.games.size()) {
        ctx.err << "report: none of the game files could be read\n";
        return false;
    }
    return true;
}

int ManyGames(CommandContext& ctx, const ReportOptions& o, const LeagueOptions& league) {
    if (o.kind == ReportKind::kListTeams) {
        const std::vector<std::string> teams = ListedTeams(ctx, o);
        Print(ctx, teams);
        return teams.empty() && !o.games.empty() ? kExitRefused : kExitOk;
    }
    Stat stat;
    stat.teamName.Set(o.team);
    stat.gameFiles = o.games;

    TeamStat versus;
    const GameReadReport report = o.kind == ReportKind::kIndividual
                                      ? stat.Compute(league)
                                      : ComputeTeamVersusOpponents(versus, stat, o.period, league);
    if (!ReportSkipped(ctx, o, report)) {
        return kExitRefused;
    }
    if (report.analysed == 0) {
        ctx.err << "report: no game names the team '" << o.team << "'\n";
        return kExitRefused;
    }

    if (o.kind == ReportKind::kTeam) {
        if (o.exportPath) {
            return Export(ctx, o, ExportQuestions::kReport,
                          [&](std::string& out, const ExportMode& mode) {
                              WriteTeamStatistics(out, mode, o.team, versus.team, versus.opponents);
                          });
        }
        const FiguresPanel panel = TeamStatsPanel(o.team, versus.team, versus.opponents);
        ctx.out << Caption(panel.caption, o) << '\n';
        Print(ctx, PanelLines(panel));
        return kExitOk;
    }

    if (o.sortKey) {
        stat.Sort(o.category, *o.sortKey);
    }
    if (o.exportPath) {
        return Export(ctx, o, ExportQuestions::kIndividualStatistics,
                      [&](std::string& out, const ExportMode& mode) {
                          WriteIndividualStatistics(out, mode, stat);
                      });
    }
    for (std::int32_t category = 0; category < stat_category::kCount; ++category) {
        if (o.category != kAllCategories && o.category != category) {
            continue;
        }
        if (o.category == kAllCategories && category > 0) {
            ctx.out << '\n';
        }
        Print(ctx, IndividualStatsLines(stat, category));
    }
    return kExitOk;
}

int RunReport(CommandContext& ctx, const ReportOptions& options) {
    LeagueOptions league;
    league.indoorField = options.indoor;
    switch (options.kind) {
        case ReportKind::kIndividual:
        case ReportKind::kTeam:
        case ReportKind::kListTeams:
            return ManyGames(ctx, options, league);
        default:
            return OneGame(ctx, options, league);
    }
}

Runner DefineReport(CLI::App& app) {
    auto options = DefineReportArguments(app);
    return [options](CommandContext& ctx) { return RunReport(ctx, options()); };
}

const CommandRegistration registration({
    "report",
    "show a report of saved games, or write its export file",
    DefineReport,
});

}  // namespace
}  // namespace tally::cli
