// The six printouts as plain data, built from a game, a statistics table or
// two teams, and laid out into pages for one page size and text measure.
//
// Every printout writes the same header on each page and carries its own
// cursor from page to page; each page moves its cursor by at least one line,
// row or player, so a page too small for the rules still ends the printout.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "core/model/game.h"
#include "core/model/league_options.h"
#include "core/model/team.h"
#include "core/print/printed_page.h"
#include "core/print/text_measure.h"
#include "core/reports/stat_category_layout.h"
#include "core/reports/summary_lines.h"
#include "core/stats/game_label.h"
#include "core/stats/period.h"
#include "core/stats/stat.h"
#include "core/stats/team_figures.h"

namespace tally {

// The game summary or the team statistics: two columns of the 23 figures.
struct FiguresPrintout {
    std::string title;
    std::string leftHeading;
    TeamFigures left;
    std::string rightHeading;
    TeamFigures right;
    std::string subject;  // under the title: what game, or whose games
};

// The scoring or the drive summary: the score box, then one line per score
// (or per drive), computed over the whole game.
struct ScoreBoxPrintout {
    std::string title;
    ScoreBoxText box;
    std::vector<std::string> lines;
    std::string subject;
};

struct PlayByPlayPrintout {
    std::string title;
    std::vector<std::string> lines;  // one play-by-play line per play
    std::string subject;
};

struct IndividualStatsPrintout {
    std::string title;
    std::int32_t category = stat_category::kPasser;
    bool allCategories = true;
    // Every category's rows in their current order, by category code.
    std::array<std::vector<StatRowText>, stat_category::kCount> rows;
    std::string subject;
};

enum class RosterMode : std::int32_t {
    kRoster = 0,
    kOffensiveStarters = 1,
    kDefensiveStarters = 2
};

struct RosterColumn {
    std::string name;
    Roster players;
};

// A roster, or one side's starters, of one team or of both side by side.
struct RosterPrintout {
    std::string title;
    RosterMode mode = RosterMode::kRoster;
    RosterColumn left;
    std::optional<RosterColumn> right;
    std::string subject;
};

// A report over a season that is its tables (the standings, the leaders): their
// text lines, columns aligned, in the body font.
struct TablePrintout {
    std::string title;
    std::vector<std::string> lines;
    std::string subject;
};

using Printout = std::variant<FiguresPrintout, ScoreBoxPrintout, PlayByPlayPrintout,
                              IndividualStatsPrintout, RosterPrintout, TablePrintout>;

// Page 1 always; later pages while the printout has more to write.
std::vector<PrintedPage> LayOutPages(const Printout& printout, const PageFrame& frame,
                                     const TextMeasure& measure);

// The printouts of a game, with the titles the menu commands give them.
FiguresPrintout GameSummaryPrintout(const Game& game, const LeagueOptions& options,
                                    Period period = Period::WholeGame());
ScoreBoxPrintout ScoringSummaryPrintout(const Game& game, const LeagueOptions& options);
ScoreBoxPrintout DriveSummaryPrintout(const Game& game, const LeagueOptions& options);
PlayByPlayPrintout PlayByPlayPrintoutOf(const Game& game, const LeagueOptions& options);
// "Team Stats": the table's team beside its opponents. `subject` says over what
// games (GamesSubject).
FiguresPrintout TeamStatsPrintout(std::string_view teamName, const TeamFigures& team,
                                  const TeamFigures& opponents, std::string subject);
// A category outside 0 .. 6 prints the passers.
IndividualStatsPrintout IndividualStatsPrintoutOf(const Stat& stat, std::int32_t category,
                                                  bool allCategories, std::string subject);

// What a printout's subject line says. One game: "Ravens vs Otters, 10/3/2026, at
// Ravens Field" (no site, no "at"); a printout whose title already names the teams
// and the date says the site alone. A team over saved games: its name and how many
// of them it played, or the game itself when that is one game.
std::string GameSubject(const GameLabel& game);
std::string GameSubject(const GameHeader& header);
std::string SiteSubject(const GameHeader& header);
std::string GamesSubject(std::string_view team, std::span<const GameLabel> games);

// The team choice of the roster and starters printouts.
enum class RosterTeams { kHome, kVisitor, kBoth };
// The answer of the home / visitor / both chooser: 1002 home, 1003 visitor,
// anything else both.
RosterTeams RosterTeamsOfChoice(std::int32_t choice);
// "Roster for <home> vs <visitor>, m/d/y" and "Starters for …".
std::string RosterTitle(const GameHeader& header);
std::string StartersTitle(const GameHeader& header);
// One team alone on the left, or the home team left and the visitor right.
RosterPrintout RosterPrintoutOf(std::string title, RosterTeams teams, const Team& home,
                                const Team& visitor, RosterMode mode);
// The game's roster printout, and its two starters printouts (offence, then
// defence) under one title.
RosterPrintout GameRosterPrintout(const Game& game, RosterTeams teams);
// The offensive and then the defensive starters, leaving out a side no team names a
// starter for (but never both: then one page says that no starters are named).
std::vector<Printout> GameStartersPrintouts(const Game& game, RosterTeams teams);

}  // namespace tally
