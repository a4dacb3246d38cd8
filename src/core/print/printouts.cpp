#include "core/print/printouts.h"

#include "core/model/format.h"
#include "core/print/printout_layouts.h"
#include "core/reports/play_by_play_writer.h"
#include "core/stats/period.h"

namespace tally {

std::vector<PrintedPage> LayOutPages(const Printout& printout, const PageFrame& frame,
                                     const TextMeasure& measure) {
    return std::visit([&](const auto& p) { return LayOut(p, frame, measure); }, printout);
}

std::string GameSubject(const GameLabel& game) {
    std::string subject = Format("%s vs %s, %d/%d/%d", game.home.c_str(), game.visitor.c_str(),
                                 game.date.month, game.date.day, game.date.year);
    if (!game.site.empty()) {
        subject += ", at " + game.site;
    }
    return subject;
}

std::string GameSubject(const GameHeader& h) {
    return GameSubject({h.gameDate, h.site.str(), h.homeName.str(), h.visitorName.str()});
}

std::string SiteSubject(const GameHeader& header) {
    return header.site.str().empty() ? std::string() : "at " + header.site.str();
}

std::string GamesSubject(std::string_view team, std::span<const GameLabel> games) {
    if (games.size() == 1) {
        return std::string(team) + ": " + GameSubject(games.front());
    }
    return Format("%s, %zu games", std::string(team).c_str(), games.size());
}

FiguresPrintout GameSummaryPrintout(const Game& game, const LeagueOptions& options, Period period) {
    return {"Game Summary",
            game.header.homeName.str(),
            ComputeTeamFigures(game, true, period, options),
            game.header.visitorName.str(),
            ComputeTeamFigures(game, false, period, options),
            GameSubject(game.header)};
}

ScoreBoxPrintout ScoringSummaryPrintout(const Game& game, const LeagueOptions& options) {
    return {"Scoring Summary", ScoreBoxFor(game, options), ScoringSummaryLines(game, options),
            GameSubject(game.header)};
}

ScoreBoxPrintout DriveSummaryPrintout(const Game& game, const LeagueOptions& options) {
    return {"Drive Summary", ScoreBoxFor(game, options), DriveSummaryLines(game, options),
            GameSubject(game.header)};
}

PlayByPlayPrintout PlayByPlayPrintoutOf(const Game& game, const LeagueOptions& options) {
    return {PlayByPlayTitle(game.header), PlayByPlayLines(game, options), SiteSubject(game.header)};
}

FiguresPrintout TeamStatsPrintout(std::string_view teamName, const TeamFigures& team,
                                  const TeamFigures& opponents, std::string subject) {
    return {"Team Stats", std::string(teamName), team, "Opponents", opponents, std::move(subject)};
}

IndividualStatsPrintout IndividualStatsPrintoutOf(const Stat& stat, std::int32_t category,
                                                  bool allCategories, std::string subject) {
    IndividualStatsPrintout printout;
    printout.title = "Individual Stats";
    printout.subject = std::move(subject);
    printout.category = CategoryLayout(category) != nullptr ? category : stat_category::kPasser;
    printout.allCategories = allCategories;
    for (std::int32_t c = 0; c < stat_category::kCount; ++c) {
        printout.rows[static_cast<std::size_t>(c)] = CategoryRowTexts(stat, c);
    }
    return printout;
}

namespace {

std::string GameTitle(const char* what, const GameHeader& h) {
    return Format("%s for %s vs %s, %d/%d/%d", what, h.homeName.str().c_str(),
                  h.visitorName.str().c_str(), h.gameDate.month, h.gameDate.day, h.gameDate.year);
}

RosterColumn ColumnOf(const Team& team) {
    return {team.name.str(), static_cast<const Roster&>(team)};
}

}  // namespace

std::string RosterTitle(const GameHeader& header) {
    return GameTitle("Roster", header);
}

std::string StartersTitle(const GameHeader& header) {
    return GameTitle("Starters", header);
}

RosterTeams RosterTeamsOfChoice(std::int32_t choice) {
    switch (choice) {
        case 1002:
            return RosterTeams::kHome;
        case 1003:
            return RosterTeams::kVisitor;
        default:
            return RosterTeams::kBoth;
    }
}

RosterPrintout RosterPrintoutOf(std::string title, RosterTeams teams, const Team& home,
                                const Team& visitor, RosterMode mode) {
    RosterPrintout printout{std::move(title), mode, ColumnOf(home), std::nullopt, {}};
    if (teams == RosterTeams::kVisitor) {
        printout.left = ColumnOf(visitor);
    } else if (teams == RosterTeams::kBoth) {
        printout.right = ColumnOf(visitor);
    }
    return printout;
}

RosterPrintout GameRosterPrintout(const Game& game, RosterTeams teams) {
    RosterPrintout printout = RosterPrintoutOf(RosterTitle(game.header), teams, game.home,
                                               game.visitor, RosterMode::kRoster);
    printout.subject = SiteSubject(game.header);
    return printout;
}

std::vector<Printout> GameStartersPrintouts(const Game& game, RosterTeams teams) {
    const std::string title = StartersTitle(game.header);
    std::vector<Printout> printouts;
    for (const RosterMode mode : {RosterMode::kOffensiveStarters, RosterMode::kDefensiveStarters}) {
        RosterPrintout printout = RosterPrintoutOf(title, teams, game.home, game.visitor, mode);
        printout.subject = SiteSubject(game.header);
        const auto names = [&](const RosterColumn& column) {
            std::size_t cursor = 0;
            return column.players.FindNextStarter(static_cast<std::int32_t>(mode), cursor);
        };
        if (names(printout.left) || (printout.right && names(*printout.right))) {
            printouts.emplace_back(std::move(printout));
        }
    }
    // With no starter named at all, one page says so under each team.
    if (printouts.empty()) {
        RosterPrintout printout =
            RosterPrintoutOf(title, teams, game.home, game.visitor, RosterMode::kOffensiveStarters);
        printout.subject = SiteSubject(game.header);
        printouts.emplace_back(std::move(printout));
    }
    return printouts;
}

}  // namespace tally
