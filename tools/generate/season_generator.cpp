#include "tools/generate/season_generator.h"

#include <array>
#include <cstdio>
#include <exception>
#include <fstream>
#include <string_view>

#include "core/log/log_error.h"
#include "core/log/log_parser.h"
#include "core/log/log_replay.h"
#include "core/model/game_file.h"
#include "core/model/team_file.h"
#include "tools/generate/prng.h"
#include "tools/generate/team_generator.h"

namespace tally {

namespace {

using namespace std::string_view_literals;

constexpr std::array kOfficialNames = {
    "Ray Lindqvist"sv, "Hal Oduya"sv,    "Tom Brisco"sv,   "Vic Amberley"sv, "Ned Castel"sv,
    "Lou Perrin"sv,    "Art Sandoval"sv, "Roy Mattock"sv,  "Cy Wendell"sv,   "Sol Ferrand"sv,
    "Ike Danvers"sv,   "Ben Tolliver"sv, "Gil Hartnett"sv, "Moe Quarles"sv,
};

// Seeds for separate streams: a team's or a game's draws never depend on
// how many others come before it.
std::uint64_t StreamSeed(std::uint64_t seed, std::uint64_t kind, std::uint64_t index) {
    Prng mix(seed ^ (kind * 0x9e3779b97f4a7c15ULL) ^ (index * 0xc2b2ae3d27d4eb4fULL));
    mix.Next();
    return mix.Next();
}

std::string Numbered(const char* pattern, int n) {
    char text[32];
    std::snprintf(text, sizeof text, pattern, n);
    return text;
}

// Saturdays from the first week of September, a week for each round.
GameDate DateOfRound(int round) {
    static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    GameDate date;
    date.year = 2025;
    int month = 9;
    int day = 6 + 7 * round;
    while (day > kDays[month - 1]) {
        day -= kDays[month - 1];
        if (++month > 12) {
            month = 1;
            ++date.year;
        }
    }
    date.month = static_cast<std::uint8_t>(month);
    date.day = static_cast<std::uint8_t>(day);
    return date;
}

struct Fixture {
    int home;
    int visitor;
    int round;
};

// Game `index` of a season by the circle method: in each round every team
// plays once (one rests when the count is odd), home and away alternating;
// after a full cycle the pairings come again with home and visitor swapped.
Fixture ScheduledGame(int teams, int index) {
    const int slots = teams + teams % 2;  // an odd count gets a resting slot
    const int perRound = teams / 2;
    const int round = index / perRound;
    const int cycle = slots - 1;
    const int turn = round % cycle;
    const bool secondLeg = (round / cycle) % 2 == 1;
    const auto teamAt = [&](int slot) { return slot == 0 ? 0 : 1 + (slot - 1 + turn) % cycle; };
    int wanted = index % perRound;
    for (int i = 0; i < slots / 2; ++i) {
        const int a = teamAt(i);
        const int b = teamAt(slots - 1 - i);
        if (a >= teams || b >= teams) {
            continue;  // the resting team
        }
        if (wanted-- == 0) {
            const bool swap = ((turn + i) % 2 == 1) != secondLeg;
            return swap ? Fixture{b, a, round} : Fixture{a, b, round};
        }
    }
    return {0, 1, round};  // not reached: a round has perRound games
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string SetUpLines(const std::string& homeFile, const std::string& visitorFile,
                       std::string_view site, const GameDate& date, Prng& random) {
    std::string text = "# generated game\n";
    text += "game date=" + std::to_string(date.month) + "/" + std::to_string(date.day) + "/" +
            std::to_string(date.year) + " time=" + std::to_string(random.Between(12, 19)) + ":" +
            (random.Percent(50) ? "00" : "30") + " field=" + Quoted(site) +
            " season=" + std::to_string(date.year) + "\n";
    static constexpr std::array kKeys = {"referee",     "umpire",     "head-linesman", "line-judge",
                                         "field-judge", "side-judge", "back-judge"};
    text += "officials";
    const int first = random.Below(static_cast<int>(kOfficialNames.size()));
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        text += std::string(" ") + kKeys[i] + "=" +
                Quoted(kOfficialNames[(first + i) % kOfficialNames.size()]);
    }
    text += "\nhome " + homeFile + "\nvisitor " + visitorFile + "\n";
    return text;
}

}  // namespace

GeneratedGame GenerateGame(const std::filesystem::path& folder, const std::string& homeFile,
                           const std::string& visitorFile, int index,
                           const SeasonOptions& options) {
    GeneratedGame out;
    Team home;
    Team visitor;
    for (auto [team, file] : {std::pair{&home, &homeFile}, std::pair{&visitor, &visitorFile}}) {
        if (FileResult r = LoadTeamFile(*team, (folder / *file).string()); !r) {
            out.error = "cannot read team " + *file + ": " + r.reason;
            return out;
        }
    }
    Prng random(StreamSeed(options.seed, 2, static_cast<std::uint64_t>(index)));
    const std::string site = home.name.str().substr(0, 18) + " Field";
    const int round = ScheduledGame(std::max(2, options.teams), index).round;
    out.log = SetUpLines(homeFile, visitorFile, site, DateOfRound(round), random);
    const LeagueOptions league;
    out.expected = SimulateGame(home, visitor, league, random.Fork(), options.shape);
    out.log += out.expected.log;

    const std::string name = "game " + std::to_string(index + 1);
    try {
        ReplayedGame replayed = ReplayScorersLog(ParseScorersLog(out.log), folder);
        out.game = std::move(replayed.game);
        out.game.RecomputeScores(replayed.options);
    } catch (const LogError& e) {
        out.error = name + ": the replay refused the generated log at " + e.what();
        return out;
    } catch (const std::exception& e) {
        out.error = name + ": the replay failed: " + e.what();
        return out;
    }
    const Game& g = out.game;
    if (g.playCount() != out.expected.plays || g.homeScore != out.expected.homeScore ||
        g.visitorScore != out.expected.visitorScore) {
        out.error = name + ": the replay recorded " + std::to_string(g.playCount()) +
                    " plays and " + std::to_string(g.homeScore) + "-" +
                    std::to_string(g.visitorScore) + ", the log meant " +
                    std::to_string(out.expected.plays) + " plays and " +
                    std::to_string(out.expected.homeScore) + "-" +
                    std::to_string(out.expected.visitorScore);
        return out;
    }
    out.ok = true;
    return out;
}

GeneratedSeason GenerateSeason(const SeasonOptions& options, const std::filesystem::path& folder) {
    GeneratedSeason season;
    if (options.teams < 2 || options.games < 0) {
        season.error = "a season needs at least two teams";
        return season;
    }
    for (int t = 0; t < options.teams; ++t) {
        Prng random(StreamSeed(options.seed, 1, static_cast<std::uint64_t>(t)));
        TeamImportResult imported = GenerateTeam(t, random);
        const std::string file = Numbered("team-%02d.tem", t + 1);
        if (!imported.ok) {
            season.error =
                file + ": the team import refused the generated roster: " + imported.refusal.text;
            return season;
        }
        imported.team.path = (folder / file).string();
        if (FileResult r = SaveTeamFile(imported.team); !r) {
            season.error = file + ": " + r.reason;
            return season;
        }
        season.teamFiles.push_back(imported.team.path);
        season.teamNames.push_back(imported.team.name.str());
    }
    const int teams = options.teams;
    for (int g = 0; g < options.games; ++g) {
        const Fixture fixture = ScheduledGame(teams, g);
        GeneratedGame game =
            GenerateGame(folder, Numbered("team-%02d.tem", fixture.home + 1),
                         Numbered("team-%02d.tem", fixture.visitor + 1), g, options);
        if (!game.ok) {
            // Keep the log that failed beside the files, to replay it by hand.
            const std::filesystem::path kept = folder / Numbered("failed-game-%04d.log", g + 1);
            std::ofstream(kept) << game.log;
            season.error = game.error + " (log kept in " + kept.string() + ")";
            return season;
        }
        const std::string path = (folder / Numbered("game-%04d.gam", g + 1)).string();
        if (FileResult r = Save(game.game, path); !r) {
            season.error = path + ": " + r.reason;
            return season;
        }
        if (options.keepLogs) {
            std::ofstream(folder / Numbered("game-%04d.log", g + 1)) << game.log;
        }
        season.gameFiles.push_back(path);
    }
    season.ok = true;
    return season;
}

}  // namespace tally
