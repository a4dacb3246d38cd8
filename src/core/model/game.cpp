/*
 * Builds new games and edits a game in memory: adding and purging plays, totalling the score,
 * renaming a player. The two scores are running totals that adding, purging and renaming leave
 * alone, so after a change to the plays the caller brings them up to date, with CountPoints for
 * one added play or RecomputeScores for the whole list.
 */
#include "core/model/game.h"

#include <algorithm>
#include <ctime>

#include "core/model/codes.h"
#include "core/model/scoring_rule.h"

namespace tally {

namespace {
constexpr std::int32_t kDeletedPlay = play_type::kNoPlay;
}  // namespace

GameDate Today() {
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    GameDate date;
    if (local != nullptr) {
        // tm counts years from 1900 and months from 0: a tm_year of 124 becomes 2024 and a tm_mon
        // of 2 becomes 3. Without a local time the date keeps its default values.
        date.year = local->tm_year + 1900;
        date.month = static_cast<std::uint8_t>(local->tm_mon + 1);
        date.day = static_cast<std::uint8_t>(local->tm_mday);
    }
    return date;
}

Game Game::New(const GameDate& today) {
    Game game;
    for (NameText* t : {&game.header.site, &game.header.referee, &game.header.umpire,
                        &game.header.headLinesman, &game.header.lineJudge, &game.header.fieldJudge,
                        &game.header.sideJudge, &game.header.backJudge}) {
        t->Set(" ");
    }
    game.header.gameDate = today;
    game.header.season = today.year;
    game.header.hour = 12;
    game.header.minute = 0;
    return game;
}

Game Game::New() {
    return New(Today());
}

bool Game::AddPlay(const Play& play) {
    plays.push_back(play);
    return true;
}

bool Game::PurgeDeletedPlays() {
    const auto marked = [](const Play& p) { return p.playType == kDeletedPlay; };
    if (std::none_of(plays.begin(), plays.end(), marked)) {
        return false;
    }
    std::erase_if(plays, marked);
    plays.shrink_to_fit();
    return true;
}

void Game::RecomputeScores(const LeagueOptions& options) {
    homeScore = 0;
    visitorScore = 0;
    for (const Play& play : plays) {
        CountPoints(play, options);
    }
}

void Game::CountPoints(const Play& play, const LeagueOptions& options) {
    // One of the two totals is always picked, so a play that scores nothing relies on its credited
    // points being 0.
    const PlayPoints credited = PointsOfPlay(play, options);
    (IsHome(credited.team) ? homeScore : visitorScore) += credited.points;
}

int Game::PointsInQuarter(std::int32_t quarterIndex, Side team,
                          const LeagueOptions& options) const {
    // The qualifier is needed: inside the class the bare name would find this member, not the free
    // function.
    return tally::PointsInQuarter(std::span<const Play>(plays), quarterIndex, team, options);
}

void Game::RenamePlayer(const Player& oldPlayer, const Player& newPlayer, Side team) {
    // Copy first: the old record may be one of the entries being renamed.
    const Player from = oldPlayer;
    const Player to = newPlayer;
    for (Player& entry : TeamOf(team).players()) {
        if (entry.name == from.name) {
            // Only these three fields change in the roster, and the entry's other fields stay; a
            // play's slot below is replaced whole.
            entry.name = to.name;
            entry.number = to.number;
            entry.offensivePosition = to.offensivePosition;
        }
    }
    for (Play& play : plays) {
        for (Player& slot : play.players) {
            if (slot.name == from.name) {
                slot = to;
            }
        }
    }
}

}  // namespace tally
