#include "app/print/print_command_line.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <variant>

#include "app/print/job_painter.h"
#include "app/print/qt_text_measure.h"
#include "core/model/file_kind.h"
#include "core/model/game_file.h"
#include "core/model/vocabulary.h"
#include "core/print/report_recipes.h"
#include "core/stats/team_name_match.h"
#include "core/stats/team_versus_opponents.h"

namespace tally::app {

namespace {

// The category of a folded name ("Field Goal" is "fieldgoal"): none for
// "all", -1 for a name that is no category.
std::optional<std::int32_t> CategoryCode(const QString& name) {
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

struct JobOrError {
    PrintJob job;
    QString error;
    int status = kPrintExitOk;
};

JobOrError Refused(const QString& error, int status = kPrintExitFailed) {
    return {{}, error, status};
}

// The game's team --team names, found whatever the case of its letters as
// the command-line tool finds it; empty when the game has no such team.
std::optional<std::string> GameTeam(const QString& typed, const Game& game) {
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

JobOrError StatisticsJob(const PrintRequest& r, const Game& game, const LeagueOptions& league) {
    if (!r.team) {
        return Refused(r.report + " needs --team NAME", kPrintExitUsage);
    }
    const std::optional<std::string> found = GameTeam(*r.team, game);
    if (!found) {
        return NoSuchTeam(*r.team);
    }
    const std::string& team = *found;
    const std::vector<GameLabel> labels = {LabelOf(game, league)};
    Stat stat;
    stat.teamName.Set(team);
    stat.gameFiles = {r.gameFile.toStdString()};
    if (r.report == "team") {
        TeamStat versus;
        ComputeTeamVersusOpponents(versus, stat, Period::WholeGame(), league);
        return {{{MakeTeamStatsReport(team, versus, Period::WholeGame(), labels, false).printout}},
                {}};
    }
    const std::optional<std::int32_t> category =
        r.category ? CategoryCode(*r.category) : std::nullopt;
    if (category == -1) {
        return Refused(QString("unknown category '%1' (passer, rusher, receiver, punter, "
                               "fieldgoal, returns, defender or all)")
                           .arg(*r.category),
                       kPrintExitUsage);
    }
    stat.Compute(league);
    return {{{MakeIndividualStatsReport(stat, category, labels, false).printout}}, {}};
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

JobOrError BuildJob(const PrintRequest& r, const Game& game, const LeagueOptions& league) {
    if (r.category && r.report != "individual") {
        return Refused("--category belongs to individual", kPrintExitUsage);
    }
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
    if (r.report == "individual" || r.report == "team") {
        return StatisticsJob(r, game, league);
    }
    return RosterJob(r, game);
}

// Why the PDF cannot be written, asked before printing starts: the printer
// itself only says that it could not begin, and Qt warns on the way.
QString WhyNotWritable(const QString& pdf) {
    if (const ReplaceVerdict verdict = CheckReplaceable(pdf.toStdString(), FileKind::kOther);
        !verdict.allowed) {
        return PrintText(verdict.reason);
    }
    QFile probe(pdf);
    const bool existed = probe.exists();
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
        return QString("the PDF file %1 could not be written: %2").arg(pdf, probe.errorString());
    }
    probe.close();
    if (!existed) {
        probe.remove();
    }
    return {};
}

bool KnownReport(const QString& report) {
    static const QStringList kReports = {"summary",    "scoring", "drives", "playbyplay",
                                         "individual", "team",    "roster", "starters"};
    return kReports.contains(report);
}

}  // namespace

int RunPrintCommand(const PrintRequest& request, const LeagueOptions& league, QTextStream& out,
                    QTextStream& err) {
    if (!KnownReport(request.report)) {
        err << "print: unknown report '" << request.report
            << "' (summary, scoring, drives, playbyplay, individual, team, roster or starters)\n";
        return kPrintExitUsage;
    }
    if (request.gameFile.isEmpty() || request.pdfFile.isEmpty()) {
        err << "print: name one game file and the PDF file with --pdf\n";
        return kPrintExitUsage;
    }
    if (request.team && request.report != "individual" && request.report != "team" &&
        request.report != "roster" && request.report != "starters") {
        err << "print: --team belongs to individual, team, roster and starters\n";
        return kPrintExitUsage;
    }
    Game game = Game::New();
    if (const FileResult loaded = Load(game, request.gameFile.toStdString()); !loaded) {
        err << "print: Can't load game " << request.gameFile << ": " << PrintText(loaded.reason)
            << '\n';
        return kPrintExitFailed;
    }
    const JobOrError built = BuildJob(request, game, league);
    if (!built.error.isEmpty()) {
        err << "print: " << built.error << '\n';
        return built.status;
    }

    const QString pdf = QFileInfo(request.pdfFile).absoluteFilePath();
    if (const QString why = WhyNotWritable(pdf); !why.isEmpty()) {
        err << "print: " << why << '\n';
        return kPrintExitFailed;
    }
    QPrinter printer(QPrinter::HighResolution);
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
