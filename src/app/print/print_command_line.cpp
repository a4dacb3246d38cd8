#include "app/print/print_command_line.h"

#include <QFileInfo>
#include <QPrinter>
#include <variant>

#include "app/print/job_painter.h"
#include "app/print/qt_text_measure.h"
#include "core/model/game_file.h"
#include "core/model/vocabulary.h"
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

JobOrError StatisticsJob(const PrintRequest& r, const Game& game, const LeagueOptions& league) {
    if (!r.team) {
        return Refused(r.report + " needs --team NAME", kPrintExitUsage);
    }
    const std::string team = r.team->toStdString();
    if (team != game.home.name.str() && team != game.visitor.name.str()) {
        return Refused(QString("the game has no team named '%1'").arg(*r.team));
    }
    const GameLabel label = LabelOf(game, league);
    const std::string subject = GamesSubject(team, {&label, 1});
    Stat stat;
    stat.teamName.Set(team);
    stat.gameFiles = {r.gameFile.toStdString()};
    if (r.report == "team") {
        TeamStat versus;
        ComputeTeamVersusOpponents(versus, stat, Period::WholeGame(), league);
        return {{{TeamStatsPrintout(team, versus.team, versus.opponents, subject)}}, {}};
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
    return {
        {{IndividualStatsPrintoutOf(stat, category.value_or(0), !category.has_value(), subject)}},
        {}};
}

JobOrError RosterJob(const PrintRequest& r, const Game& game) {
    RosterTeams teams = RosterTeams::kBoth;
    if (r.team) {
        const std::string team = r.team->toStdString();
        if (team == game.home.name.str()) {
            teams = RosterTeams::kHome;
        } else if (team == game.visitor.name.str()) {
            teams = RosterTeams::kVisitor;
        } else {
            return Refused(QString("the game has no team named '%1'").arg(*r.team));
        }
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
    if (r.report == "summary") {
        return {{{GameSummaryPrintout(game, league)}}, {}};
    }
    if (r.report == "scoring") {
        return {{{ScoringSummaryPrintout(game, league)}}, {}};
    }
    if (r.report == "drives") {
        return {{{DriveSummaryPrintout(game, league)}}, {}};
    }
    if (r.report == "playbyplay") {
        return {{{PlayByPlayPrintoutOf(game, league)}}, {}};
    }
    if (r.report == "individual" || r.report == "team") {
        return StatisticsJob(r, game, league);
    }
    return RosterJob(r, game);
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

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QFileInfo(request.pdfFile).absoluteFilePath());
    QString error;
    if (!PrintJobNow(printer, built.job, Today(), error)) {
        err << "print: " << error << '\n';
        return kPrintExitFailed;
    }
    out << "Printed to " << printer.outputFileName() << '\n';
    return kPrintExitOk;
}

}  // namespace tally::app
