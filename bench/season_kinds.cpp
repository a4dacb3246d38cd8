// Prints what a set of game files holds, per game: plays, points, overtime,
// and each kind of play, so a generated season can be checked for realism.
// Usage: season_kinds GAME.gam...
#include <cstdio>
#include <map>
#include <string>

#include "core/model/codes.h"
#include "core/model/game_file.h"

namespace {

using namespace tally;

const char* KindOf(const Play& p) {
    switch (p.playType) {
        case play_type::kRush:
            return "rush";
        case play_type::kPass:
            switch (p.passResult) {
                case pass_result::kCompletion:
                    return "pass complete";
                case pass_result::kIncompletion:
                    return "pass incomplete";
                case pass_result::kSack:
                    return "sack";
                default:
                    return "interception";
            }
        case play_type::kPunt:
            return "punt";
        case play_type::kKickOff:
            return "kick off";
        case play_type::kOnsideKick:
            return "onside kick";
        case play_type::kFieldGoal:
            return p.kickResult == kick_result::kGood ? "field goal good" : "field goal missed";
        case play_type::kExtraPoint:
            return p.kickResult == kick_result::kGood ? "extra point good" : "extra point missed";
        case play_type::kTwoPointRush:
        case play_type::kTwoPointPass:
            return p.scoreType == score_type::kTwoPointConversion ? "two-point try good"
                                                                  : "two-point try failed";
        case play_type::kHomeTimeOut:
        case play_type::kVisitorTimeOut:
            return "time-out";
        case play_type::kOffensivePenalty:
            return "offensive penalty";
        case play_type::kDefensivePenalty:
            return "defensive penalty";
        default:
            return "other";
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, long> count;
    int games = 0;
    int overtime = 0;
    long plays = 0;
    long points = 0;
    for (int i = 1; i < argc; ++i) {
        Game game;
        if (!Load(game, argv[i])) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            continue;
        }
        ++games;
        plays += game.playCount();
        points += game.homeScore + game.visitorScore;
        bool extra = false;
        for (const Play& p : game.plays) {
            extra = extra || p.quarter >= 4;
            ++count[KindOf(p)];
            if (p.scoreType >= score_type::kTouchdown &&
                p.scoreType <= score_type::kDefensiveTouchdown) {
                ++count["(touchdowns)"];
            }
            if (p.scoreType == score_type::kSafety || p.scoreType == score_type::kSafetyOnRunback) {
                ++count["(safeties)"];
            }
            if (p.fumbleType == fumble_type::kLost) {
                ++count["(fumbles lost)"];
            }
            if (p.turnoverType == turnover_type::kOnDowns) {
                ++count["(turnovers on downs)"];
            }
            if (p.kickResult == kick_result::kRunback) {
                ++count["(kicks returned)"];
            }
        }
        overtime += extra ? 1 : 0;
    }
    if (games == 0) {
        return 1;
    }
    std::printf("%d games: %.1f plays and %.1f points a game, overtime in %d\n", games,
                static_cast<double>(plays) / games, static_cast<double>(points) / games, overtime);
    for (const auto& [kind, n] : count) {
        std::printf("  %-22s %6.2f a game\n", kind.c_str(), static_cast<double>(n) / games);
    }
    return 0;
}
