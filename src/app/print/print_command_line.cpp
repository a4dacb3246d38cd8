/*
 * Carries out one print request: checks it, builds the print job from the game files and paints it
 * into a PDF. BuildJob expands the list of games, then sends reports over many games to
 * StatisticsJob or LeagueJob; for the others it loads the single game and calls GameJob, which
 * leaves the roster and starters to RosterJob. A refusal travels up as a JobOrError, and
 * RunPrintCommand writes its text to `err` and returns its status. The PDF's path is touched only
 * once the job is built, so a refused request leaves an existing PDF as it was.
 */
#include "app/print/print_command_line.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <fstream>
#include <iostream>
#include <variant>

#include "app/print/job_painter.h"
#include "app/print/qt_text_measure.h"
#include "core/model/file_kind.h"
#include "core/model/game_file.h"
#include "core/model/vocabulary.h"
#include "core/print/report_recipes.h"
#include "core/reports/report_data.h"
#include "core/stats/game_list.h"
#include "core/stats/team_name_match.h"
#include "core/stats/team_versus_opponents.h"

namespace tally::app {

namespace {

// The category of a folded name ("Field Goal" is "fieldgoal"): none for
// "all", -1 for a name that is no category.
std::optional<std::int32_t> CategoryCode(const QString& name) {
    // Only the vocabulary's names are folded here, so `name` must come in lower case and without
    // spaces: "fieldgoal" is found, while "Field Goal" gives -1.
    if (name == "all") {
        return std::nullopt;
    }
    const std::span<const std::string_view> names = StatCategoryNames();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (PrintText(names[i]).remove(' ').toLower() == name) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

// An empty `error` marks a good job; the status matters only beside an error.
struct JobOrError {
    PrintJob job;
    QString error;
    int status = kPrintExitOk;
};

// The default status is for a well-formed request that could not be carried out; a mistake in the
// command line passes kPrintExitUsage instead.
JobOrError Refused(const QString& error, int status = kPrintExitFailed) {
    return {{}, error, status};
}

// The game's team --team names, found whatever the case of its letters as
// the command-line tool finds it; empty when the game has no such team.
std::optional<std::string> GameTeam(const QString& typed, const Game& game) {
    // The matched name is handed back rather than the typed one, so that RosterJob can compare it
    // exactly with the home team's name.
    const std::string teams[] = {game.home.name.str(), game.visitor.name.str()};
    const TeamNameMatch match = MatchTeamName(teams, typed.toStdString());
    if (match.status != TeamNameMatch::Status::kFound) {
        return std::nullopt;
    }
    return match.team;
}

JobOrError NoSuchTeam(const QString& typed) {
    return Refused(QString("the game has no team named '%1'").arg(typed));
}

// The category --category names: none for all, or a usage refusal.
std::optional<JobOrError> UnknownCategory(const PrintRequest& r,
                                          std::optional<std::int32_t>& category) {
    // The result is a refusal, so empty means go on. An empty `category` compares unequal to -1,
    // which lets both a missing --category and "all" through. Since -1 comes only from a name that
    // was given, `*r.category` has a value in the message below.
    category = r.category ? CategoryCode(*r.category) : std::nullopt;
    if (category != -1) {
        return std::nullopt;
    }
    return Refused(QString("unknown category '%1' (passer, rusher, receiver, punter, "
                           "fieldgoal, returns, defender or all)")
                       .arg(*r.category),
                   kPrintExitUsage);
}

// A game that cannot be read is named rather than left out of the figures unseen.
std::optional<JobOrError> Unread(const GameReadReport& report) {
    if (report.allRead()) {
        return std::nullopt;
    }
    // Only the first skipped game is named, even when several could not be read.
    const SkippedGame& first = report.skipped.front();
    return Refused(QString("Can't load game %1").arg(PrintText(first.Said())));
}

// A team's statistics over the games, the team named as the games spell it
// whatever the case --team gives it.
JobOrError StatisticsJob(const PrintRequest& r, PathList games, const LeagueOptions& league) {
    if (!r.team) {
        return Refused(r.report + " needs --team NAME", kPrintExitUsage);
    }
    const TeamNameMatch match = MatchTeamName(TeamsNamedBy(games), r.team->toStdString());
    if (match.status != TeamNameMatch::Status::kFound) {
        return Refused(QString("the games have no team named '%1'").arg(*r.team));
    }
    const std::string& team = match.team;
    // The labels are taken before `games` is moved into `stat` below; after the move the list can
    // no longer be relied on.
    std::vector<GameLabel> labels = GameLabelsOf(games, team, league);
    Stat stat;
    stat.teamName.Set(team);
    stat.gameFiles = std::move(games);
    if (r.report == "team") {
        TeamStat versus;
        if (auto unread =
                Unread(ComputeTeamVersusOpponents(versus, stat, Period::WholeGame(), league))) {
            return *unread;
        }
        return {{{MakeTeamStatsReport(team, versus, Period::WholeGame(), std::move(labels), false)
                      .printout}},
                {}};
    }
    std::optional<std::int32_t> category;
    // Checked before Compute, so a misspelt category is refused without working out the statistics
    // first.
    if (auto refused = UnknownCategory(r, category)) {
        return *refused;
    }
    if (auto unread = Unread(stat.Compute(league))) {
        return *unread;
    }
    return {{{MakeIndividualStatsReport(stat, category, std::move(labels), false).printout}}, {}};
}

// The standings or the leaders (by the first figure of the category's list).
JobOrError LeagueJob(const PrintRequest& r, const PathList& games, const LeagueOptions& league) {
    if (r.report == "standings") {
        Standings standings = ComputeStandings(games, league);
        // The report inside the standings is asked before they are moved into the printout; the
        // season below keeps the same order.
        if (auto unread = Unread(standings.report)) {
            return *unread;
        }
        return {{{MakeStandingsReport(std::move(standings)).printout}}, {}};
    }
    std::optional<std::int32_t> category;
    if (auto refused = UnknownCategory(r, category)) {
        return *refused;
    }
    SeasonStats season = ComputeSeasonStats(games, league);
    if (auto unread = Unread(season.report)) {
        return *unread;
    }
    return {{{MakeLeadersReport(std::move(season), category, 1, std::nullopt).printout}}, {}};
}

JobOrError RosterJob(const PrintRequest& r, const Game& game) {
    RosterTeams teams = RosterTeams::kBoth;
    if (r.team) {
        const std::optional<std::string> team = GameTeam(*r.team, game);
        if (!team) {
            return NoSuchTeam(*r.team);
        }
        // The home team first, as the statistics take the visitor of two of one name.
        teams = *team == game.home.name.str() ? RosterTeams::kHome : RosterTeams::kVisitor;
    }
    if (r.report == "roster") {
        return {{{GameRosterPrintout(game, teams)}}, {}};
    }
    return {{GameStartersPrintouts(game, teams)}, {}};
}

// The reports of one game.
JobOrError GameJob(const PrintRequest& r, const Game& game, const LeagueOptions& league) {
    const std::pair<const char*, GameReportKind> gameReports[] = {
        {"summary", GameReportKind::kGameSummary},
        {"scoring", GameReportKind::kScoringSummary},
        {"drives", GameReportKind::kDriveSummary},
        {"playbyplay", GameReportKind::kPlayByPlay}};
    for (const auto& [name, kind] : gameReports) {
        if (r.report == name) {
            return {{{MakeGameReport(kind, game, league).printout}}, {}};
        }
    }
    // KnownReport and BuildJob leave only "roster" and "starters" to reach this line. RosterJob
    // prints anything but "roster" as starters, so a new report of one game needs its row in the
    // table above.
    return RosterJob(r, game);
}

// Of these, BuildJob sends standings and leaders to LeagueJob and the rest to StatisticsJob, which
// prints anything but "team" as individual statistics. A report added here needs its own branch
// there.
bool OverManyGames(const QString& report) {
    return report == "individual" || report == "team" || report == "standings" ||
           report == "leaders";
}

JobOrError BuildJob(const PrintRequest& r, const LeagueOptions& league) {
    // Refused here because the other reports do not look at the category and would drop it without
    // a word.
    if (r.category && r.report != "individual" && r.report != "leaders") {
        return Refused("--category belongs to individual and leaders", kPrintExitUsage);
    }
    PathList named;
    for (const QString& game : r.games) {
        named.push_back(game.toStdString());
    }
    std::optional<std::string> listFile;
    if (r.filesFrom) {
        listFile = r.filesFrom->toStdString();
    }
    // A stream with no file open yields nothing when read. Standard input is handed over only for
    // the list file "-", and an absent `listFile` does not compare equal to that.
    std::ifstream noInput;
    std::istream& standardInput = listFile == "-" ? std::cin : noInput;
    GameList list = ExpandGameList(std::move(named), listFile, standardInput);
    if (!list.error.empty()) {
        return Refused(PrintText(list.error));
    }
    if (OverManyGames(r.report)) {
        // RunPrintCommand has seen to it that some source was named, but a folder or a list file
        // may still give no games.
        if (list.games.empty()) {
            return Refused("name the game files", kPrintExitUsage);
        }
        return r.report == "standings" || r.report == "leaders"
                   ? LeagueJob(r, list.games, league)
                   : StatisticsJob(r, std::move(list.games), league);
    }
    // Counted after the expansion: a folder holding one game file passes, one holding three is
    // refused.
    if (list.games.size() != 1) {
        return Refused(r.report + " prints one game: name one game file", kPrintExitUsage);
    }
    Game game = Game::New();
    const std::string path(list.games[0]);
    if (const FileResult loaded = Load(game, path); !loaded) {
        return Refused(
            QString("Can't load game %1: %2").arg(PrintText(path), PrintText(loaded.reason)));
    }
    return GameJob(r, game, league);
}

// Why the PDF cannot be written, asked before printing starts: the printer
// itself only says that it could not begin, and Qt warns on the way.
QString WhyNotWritable(const QString& pdf) {
    // This verdict comes before the probe, because opening the probe would already create a
    // missing file.
    if (const ReplaceVerdict verdict = CheckReplaceable(pdf.toStdString(), FileKind::kOther);
        !verdict.allowed) {
        return PrintText(verdict.reason);
    }
    QFile probe(pdf);
    const bool existed = probe.exists();
    // Append keeps the contents of an existing PDF; WriteOnly alone would empty it before printing
    // has even begun.
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
        return QString("the PDF file %1 could not be written: %2").arg(pdf, probe.errorString());
    }
    probe.close();
    // The probe has just created this file, so it is taken away again; a file that was there
    // before stays.
    if (!existed) {
        probe.remove();
    }
    return {};
}

// The names match exactly, letter case included, and the later comparisons of `report` rely on
// that.
bool KnownReport(const QString& report) {
    static const QStringList kReports = {"summary",   "scoring",  "drives",     "playbyplay",
                                         "roster",    "starters", "individual", "team",
                                         "standings", "leaders"};
    return kReports.contains(report);
}

}  // namespace

int RunPrintCommand(const PrintRequest& request, const LeagueOptions& league, QTextStream& out,
                    QTextStream& err) {
    if (!KnownReport(request.report)) {
        err << "print: unknown report '" << request.report
            << "' (summary, scoring, drives, playbyplay, roster, starters, individual, team, "
               "standings or leaders)\n";
        return kPrintExitUsage;
    }
    // --files-from can stand in for games on the command line, but nothing stands in for --pdf.
    if ((request.games.isEmpty() && !request.filesFrom) || request.pdfFile.isEmpty()) {
        err << "print: name the game files and the PDF file with --pdf\n";
        return kPrintExitUsage;
    }
    if (request.team && request.report != "individual" && request.report != "team" &&
        request.report != "roster" && request.report != "starters") {
        err << "print: --team belongs to individual, team, roster and starters\n";
        return kPrintExitUsage;
    }
    const JobOrError built = BuildJob(request, league);
    // The text decides, not the status: a refusal with an empty error would be printed as an empty
    // job.
    if (!built.error.isEmpty()) {
        err << "print: " << built.error << '\n';
        return built.status;
    }

    // The probe and the printer get this same absolute path, so the file that was checked is the
    // one written.
    const QString pdf = QFileInfo(request.pdfFile).absoluteFilePath();
    if (const QString why = WhyNotWritable(pdf); !why.isEmpty()) {
        err << "print: " << why << '\n';
        return kPrintExitFailed;
    }
    QPrinter printer(QPrinter::HighResolution);
    // Set outright, so that a file name without the .pdf ending still gets a PDF.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QString error;
    if (!PrintJobNow(printer, built.job, Today(), error)) {
        err << "print: " << error << '\n';
        return kPrintExitFailed;
    }
    out << "Printed to " << printer.outputFileName() << '\n';
    return kPrintExitOk;
}

}  // namespace tally::app
