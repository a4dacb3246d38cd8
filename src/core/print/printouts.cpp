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

FiguresPrintout GameSummaryPrintout(const Game& game, const LeagueOptions& options) {
    return {"Game Summary", game.header.homeName.str(),
            ComputeTeamFigures(game, true, Period::WholeGame(), options),
            game.header.visitorName.str(),
            ComputeTeamFigures(game, false, Period::WholeGame(), options)};
}

ScoreBoxPrintout ScoringSummaryPrintout(const Game& game, const LeagueOptions& options) {
    return {"Scoring Summary", ScoreBoxFor(game, options), ScoringSummaryLines(game, options)};
}

ScoreBoxPrintout DriveSummaryPrintout(const Game& game, const LeagueOptions& options) {
    return {"Drive Summary", ScoreBoxFor(game, options), DriveSummaryLines(game, options)};
}

PlayByPlayPrintout PlayByPlayPrintoutOf(const Game& game, const LeagueOptions& options) {
    return {PlayByPlayTitle(game.header), PlayByPlayLines(game, options)};
}

FiguresPrintout TeamStatsPrintout(std::string_view teamName, const TeamFigures& team,
                                  const TeamFigures& opponents) {
    return {"Team Stats", std::string(teamName), team, "Opponents", opponents};
}

IndividualStatsPrintout IndividualStatsPrintoutOf(const Stat& stat, std::int32_t category,
                                                  bool allCategories) {
    IndividualStatsPrintout printout;
    printout.title = "Individual Stats";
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
    RosterPrintout printout{std::move(title), mode, ColumnOf(home), std::nullopt};
    if (teams == RosterTeams::kVisitor) {
        printout.left = ColumnOf(visitor);
    } else if (teams == RosterTeams::kBoth) {
        printout.right = ColumnOf(visitor);
    }
    return printout;
}

RosterPrintout GameRosterPrintout(const Game& game, RosterTeams teams) {
    return RosterPrintoutOf(RosterTitle(game.header), teams, game.home, game.visitor,
                            RosterMode::kRoster);
}

std::vector<Printout> GameStartersPrintouts(const Game& game, RosterTeams teams) {
    const std::string title = StartersTitle(game.header);
    std::vector<Printout> printouts;
    for (const RosterMode mode : {RosterMode::kOffensiveStarters, RosterMode::kDefensiveStarters}) {
        RosterPrintout printout = RosterPrintoutOf(title, teams, game.home, game.visitor, mode);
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
        printouts.emplace_back(RosterPrintoutOf(title, teams, game.home, game.visitor,
                                                RosterMode::kOffensiveStarters));
    }
    return printouts;
}

}  // namespace tally
