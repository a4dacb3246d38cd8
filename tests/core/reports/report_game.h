// A whole game for the report tests, built play by play: the Brenmoor Badgers
// at home to the Harlow & Hythe Hawks, with every kind of play and score a
// report shows. Header-only, so that the command-line tests can save it too.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/model/codes.h"
#include "core/model/game.h"
#include "core/model/side.h"

namespace tally::testing {

namespace report_game {

// A spot seen from the offense: in its own half or in the opponent's.
struct Spot {
    int yard = 0;
    bool own = true;
};
constexpr Spot Own(int yard) {
    return {yard, true};
}
constexpr Spot Opp(int yard) {
    return {yard, false};
}

struct Slot {
    std::string_view name;
    std::int32_t number = 0;
};

struct Step {
    Side offense = Side::kHome;
    std::int32_t type = 0;
    std::int32_t quarter = 0;
    std::int32_t down = 0;
    std::int32_t toGo = 10;
    Spot before{};
    Spot after{};
    Spot kick{};
    std::int32_t detail = 0;  // rush type, pass result, kick result or penalty, by play type
    std::int32_t score = 0;
    std::int32_t firstDown = 0;
    std::int32_t turnover = 0;
    std::int32_t fumble = 0;
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;
    std::vector<Slot> players{};  // slots from 0; an empty name leaves a slot empty
};

inline YardLine ToYardLine(Side offense, Spot spot) {
    const bool homeHalf = (offense == Side::kHome) == spot.own;
    return {spot.yard, homeHalf ? YardLine::kHomeHalf : YardLine::kVisitorHalf};
}

inline Play ToPlay(const Step& s) {
    Play p;
    p.homeHasBall = static_cast<std::uint8_t>(s.offense);
    p.playType = s.type;
    p.quarter = s.quarter;
    p.clockMinutes = s.minutes;
    p.clockSeconds = s.seconds;
    p.downBefore = s.down;
    p.toGoBefore = s.toGo;
    p.spotBefore = ToYardLine(s.offense, s.before);
    p.spotAfter = ToYardLine(s.offense, s.after);
    p.kickSpot = ToYardLine(s.offense, s.kick);
    switch (s.type) {
        case play_type::kRush:
        case play_type::kTwoPointRush:
            p.rushType = s.detail;
            break;
        case play_type::kPass:
        case play_type::kTwoPointPass:
            p.passResult = s.detail;
            break;
        case play_type::kOffensivePenalty:
            p.offPenalty = s.detail;
            break;
        case play_type::kDefensivePenalty:
            p.defPenalty = s.detail;
            break;
        default:
            p.kickResult = s.detail;
    }
    p.scoreType = s.score;
    p.firstDownType = s.firstDown;
    p.turnoverType = s.turnover;
    p.fumbleType = s.fumble;
    for (std::size_t slot = 0; slot < s.players.size(); ++slot) {
        p.players[slot].name.Set(s.players[slot].name);
        p.players[slot].number = s.players[slot].number;
    }
    return p;
}

}  // namespace report_game

inline constexpr std::string_view kReportHome = "Brenmoor Badgers";
inline constexpr std::string_view kReportVisitor = "Harlow & Hythe Hawks";

// The visitor's extra point after its first touchdown is blocked and its
// two-point try after the second fails. Other names give a second game
// between other teams with the same plays.
inline Game ReportGame(std::string_view home = kReportHome,
                       std::string_view visitor = kReportVisitor) {
    using namespace report_game;
    using namespace play_type;
    namespace kr = kick_result;
    namespace pr = pass_result;
    namespace rt = rush_type;
    namespace st = score_type;
    constexpr Side H = Side::kHome;
    constexpr Side V = Side::kVisitor;
    const Slot quinn{"Tom Quinn", 12}, ames{"Ray Ames", 22}, dunn{"Lee Dunn", 81},
        ortiz{"Sam Ortiz", 3}, hale{"Ben Hale", 8}, kerr{"Max Kerr", 54}, platt{"Jo Platt", 44},
        moss{"Kit Moss", 25};
    const Slot ward{"Ian Ward", 7}, rhee{"Cal Rhee", 30}, marsh{"Dev Marsh", 11},
        stone{"Abe Stone", 88}, palo{"Nick Palo", 2}, ruiz{"Al Ruiz", 9}, voss{"Ted Voss", 52},
        lamb{"Gus Lamb", 95}, cruz{"Eli Cruz", 21};
    const Slot none{};

    // clang-format off
    const std::vector<Step> steps = {
        // 1st quarter: the Hawks kick off; the Badgers drive for a touchdown.
        {.offense = V, .type = kKickOff, .before = Own(35), .after = Opp(28), .kick = Opp(3),
         .detail = kr::kRunback, .minutes = 14, .seconds = 52, .players = {palo, moss, voss}},
        {.offense = H, .type = kRush, .before = Own(28), .after = Own(34), .detail = rt::kRight,
         .minutes = 14, .seconds = 20, .players = {none, ames, lamb}},
        {.offense = H, .type = kPass, .down = 1, .toGo = 4, .before = Own(34), .after = Opp(45),
         .detail = pr::kCompletion, .firstDown = 1, .minutes = 13, .seconds = 48,
         .players = {quinn, dunn, voss}},
        {.offense = H, .type = kPass, .before = Opp(45), .after = Opp(45),
         .detail = pr::kIncompletion, .minutes = 13, .seconds = 41, .players = {quinn}},
        {.offense = H, .type = kRush, .down = 1, .before = Opp(45), .after = Opp(41),
         .detail = rt::kMiddle, .minutes = 13, .seconds = 5,
         .players = {none, ames, voss, none, lamb}},
        {.offense = H, .type = kPass, .down = 2, .toGo = 6, .before = Opp(41), .after = Opp(48),
         .detail = pr::kSack, .minutes = 12, .seconds = 30, .players = {quinn, none, lamb}},
        {.offense = H, .type = kPunt, .down = 3, .toGo = 13, .before = Opp(48), .after = Opp(15),
         .kick = Opp(8), .detail = kr::kRunback, .minutes = 12, .seconds = 10,
         .players = {hale, cruz, platt}},
        {.offense = V, .type = kRush, .before = Own(15), .after = Own(19), .detail = rt::kLeft,
         .minutes = 11, .seconds = 40, .players = {none, rhee, kerr}},
        {.offense = V, .type = kPass, .down = 1, .toGo = 6, .before = Own(19), .after = Own(35),
         .detail = pr::kCompletion, .firstDown = 1, .minutes = 11, .seconds = 2,
         .players = {ward, marsh, kerr}},
        {.offense = V, .type = kOffensivePenalty, .before = Own(35), .after = Own(25),
         .detail = offensive_penalty::kHolding, .minutes = 10, .seconds = 50},
        {.offense = V, .type = kPass, .toGo = 20, .before = Own(25), .after = Own(40),
         .detail = pr::kCompletion, .minutes = 10, .seconds = 15, .players = {ward, stone, platt}},
        {.offense = V, .type = kRush, .down = 1, .toGo = 5, .before = Own(40), .after = Opp(48),
         .detail = rt::kSweep, .firstDown = 1, .minutes = 9, .seconds = 30,
         .players = {none, rhee, kerr, none, platt}},
        {.offense = V, .type = kPass, .before = Opp(48), .after = Opp(35),
         .detail = pr::kInterception, .turnover = turnover_type::kInterception, .minutes = 8,
         .seconds = 44, .players = {ward, marsh, none, platt}},
        {.offense = H, .type = kRush, .before = Own(35), .after = Own(38), .detail = rt::kDraw,
         .minutes = 8, .seconds = 10, .players = {none, ames, lamb}},
        {.offense = H, .type = kPass, .down = 1, .toGo = 7, .before = Own(38), .after = Opp(40),
         .detail = pr::kCompletion, .firstDown = 1, .minutes = 7, .seconds = 35,
         .players = {quinn, ames, voss}},
        {.offense = H, .type = kRush, .before = Opp(40), .after = Opp(31), .detail = rt::kSneak,
         .minutes = 7, .seconds = 0, .players = {none, quinn, lamb}},
        {.offense = H, .type = kRush, .down = 1, .toGo = 1, .before = Opp(31), .after = Opp(29),
         .detail = rt::kTrap, .firstDown = 1, .minutes = 6, .seconds = 20,
         .players = {none, ames, voss}},
        {.offense = H, .type = kDefensivePenalty, .before = Opp(29), .after = Opp(24), .detail = 2,
         .minutes = 5, .seconds = 58},
        {.offense = H, .type = kPass, .toGo = 5, .before = Opp(24), .after = Opp(0),
         .detail = pr::kCompletion, .score = st::kTouchdown, .firstDown = 1, .minutes = 5,
         .seconds = 40, .players = {quinn, dunn}},
        {.offense = H, .type = kExtraPoint, .before = Opp(3), .after = Opp(3), .detail = kr::kGood,
         .score = st::kExtraPoint, .players = {ortiz}},
        // The Badgers kick off; the Hawks fumble it back on their first play.
        {.offense = H, .type = kKickOff, .before = Own(35), .after = Opp(25), .kick = Opp(0),
         .detail = kr::kTouchback, .minutes = 5, .seconds = 40, .players = {ortiz}},
        {.offense = V, .type = kRush, .before = Own(25), .after = Own(22), .detail = rt::kRight,
         .turnover = turnover_type::kFumble, .fumble = fumble_type::kLost, .minutes = 5,
         .seconds = 10, .players = {none, rhee, kerr, none, none, kerr}},
        {.offense = H, .type = kRush, .before = Opp(22), .after = Opp(0), .detail = rt::kLeft,
         .score = st::kTouchdown, .firstDown = 1, .minutes = 4, .seconds = 45,
         .players = {none, ames}},
        {.offense = H, .type = kTwoPointPass, .before = Opp(3), .after = Opp(0),
         .detail = pr::kCompletion, .score = st::kTwoPointConversion, .players = {quinn, dunn}},
        {.offense = H, .type = kKickOff, .before = Own(35), .after = Own(30), .kick = Opp(2),
         .detail = kr::kRunback, .minutes = 4, .seconds = 38,
         .players = {ortiz, cruz, platt, none, kerr}},
        // 2nd quarter: a missed field goal, a turnover on downs, a Hawks touchdown
        // with a blocked extra point, and a Badgers field goal before the half.
        {.offense = V, .type = kPass, .quarter = 1, .before = Own(30), .after = Opp(40),
         .detail = pr::kCompletion, .firstDown = 1, .minutes = 14, .seconds = 32,
         .players = {ward, marsh, platt}},
        {.offense = V, .type = kPass, .quarter = 1, .before = Opp(40), .after = Opp(40),
         .detail = pr::kIncompletion, .minutes = 14, .seconds = 25, .players = {ward}},
        {.offense = V, .type = kRush, .quarter = 1, .down = 1, .before = Opp(40), .after = Opp(33),
         .detail = rt::kMiddle, .minutes = 13, .seconds = 50, .players = {none, rhee, kerr}},
        {.offense = V, .type = kPass, .quarter = 1, .down = 2, .toGo = 3, .before = Opp(33),
         .after = Opp(28), .detail = pr::kCompletion, .firstDown = 1, .minutes = 13, .seconds = 10,
         .players = {ward, stone, kerr}},
        {.offense = V, .type = kRush, .quarter = 1, .before = Opp(28), .after = Opp(30),
         .detail = rt::kWideLeft, .minutes = 12, .seconds = 35, .players = {none, rhee, platt}},
        {.offense = V, .type = kPass, .quarter = 1, .down = 1, .toGo = 12, .before = Opp(30),
         .after = Opp(36), .detail = pr::kSack, .minutes = 11, .seconds = 55,
         .players = {ward, none, kerr}},
        {.offense = V, .type = kFieldGoal, .quarter = 1, .down = 2, .toGo = 18, .before = Opp(36),
         .after = Opp(36), .detail = kr::kWideRight, .minutes = 11, .seconds = 50,
         .players = {palo}},
        {.offense = H, .type = kRush, .quarter = 1, .before = Own(36), .after = Own(40),
         .detail = rt::kRight, .minutes = 11, .seconds = 20, .players = {none, ames, voss}},
        {.offense = H, .type = kPass, .quarter = 1, .down = 1, .toGo = 6, .before = Own(40),
         .after = Opp(45), .detail = pr::kCompletion, .firstDown = 1, .minutes = 10, .seconds = 40,
         .players = {quinn, dunn, lamb}},
        {.offense = H, .type = kPass, .quarter = 1, .before = Opp(45), .after = Opp(38),
         .detail = pr::kCompletion, .minutes = 10, .seconds = 0, .players = {quinn, ames, voss}},
        {.offense = H, .type = kRush, .quarter = 1, .down = 1, .toGo = 3, .before = Opp(38),
         .after = Opp(38), .detail = rt::kMiddle, .minutes = 9, .seconds = 20,
         .players = {none, ames, lamb, none, voss}},
        {.offense = H, .type = kRush, .quarter = 1, .down = 2, .toGo = 3, .before = Opp(38),
         .after = Opp(37), .detail = rt::kSneak, .minutes = 8, .seconds = 44,
         .players = {none, quinn, lamb}},
        {.offense = H, .type = kRush, .quarter = 1, .down = 3, .toGo = 2, .before = Opp(37),
         .after = Opp(37), .detail = rt::kMiddle, .turnover = turnover_type::kOnDowns,
         .minutes = 8, .seconds = 10, .players = {none, ames, voss}},
        {.offense = V, .type = kRush, .quarter = 1, .before = Own(37), .after = Own(45),
         .detail = rt::kRight, .minutes = 7, .seconds = 36, .players = {none, rhee, kerr}},
        {.offense = V, .type = kPass, .quarter = 1, .down = 1, .toGo = 2, .before = Own(45),
         .after = Opp(20), .detail = pr::kCompletion, .firstDown = 1, .minutes = 7, .seconds = 2,
         .players = {ward, marsh, moss}},
        {.offense = V, .type = kRush, .quarter = 1, .before = Opp(20), .after = Opp(0),
         .detail = rt::kSweep, .score = st::kTouchdown, .firstDown = 1, .minutes = 6,
         .seconds = 41, .players = {none, rhee}},
        {.offense = V, .type = kExtraPoint, .quarter = 1, .before = Opp(3), .after = Opp(3),
         .detail = kr::kBlockedFieldGoal, .players = {palo}},
        {.offense = V, .type = kKickOff, .quarter = 1, .before = Own(35), .after = Opp(35),
         .kick = Opp(10), .detail = kr::kRunback, .minutes = 6, .seconds = 35,
         .players = {palo, moss, voss}},
        {.offense = H, .type = kPass, .quarter = 1, .before = Own(35), .after = Opp(20),
         .detail = pr::kCompletion, .firstDown = 1, .minutes = 1, .seconds = 10,
         .players = {quinn, dunn, cruz}},
        {.offense = H, .type = kHomeTimeOut, .quarter = 1, .before = Opp(20), .after = Opp(20),
         .minutes = 1, .seconds = 5},
        {.offense = H, .type = kFieldGoal, .quarter = 1, .before = Opp(20), .after = Opp(20),
         .detail = kr::kGood, .score = st::kFieldGoal, .minutes = 0, .seconds = 58,
         .players = {ortiz}},
        {.offense = H, .type = kKickOff, .quarter = 1, .before = Own(35), .after = Own(22),
         .kick = Opp(5), .detail = kr::kRunback, .minutes = 0, .seconds = 52,
         .players = {ortiz, cruz, platt}},
        {.offense = V, .type = kRush, .quarter = 1, .before = Own(22), .after = Own(21),
         .detail = rt::kKneel, .minutes = 0, .seconds = 10, .players = {none, ward}},
        // 3rd quarter: a Hawks field goal after a kept fumble; a Badgers punt.
        {.offense = H, .type = kKickOff, .quarter = 2, .before = Own(35), .after = Opp(25),
         .kick = Opp(0), .detail = kr::kTouchback, .minutes = 15, .seconds = 0,
         .players = {ortiz}},
        {.offense = V, .type = kPass, .quarter = 2, .before = Own(25), .after = Own(37),
         .detail = pr::kCompletion, .firstDown = 1, .minutes = 14, .seconds = 20,
         .players = {ward, marsh, platt}},
        {.offense = V, .type = kPass, .quarter = 2, .before = Own(37), .after = Own(45),
         .detail = pr::kCompletion, .minutes = 13, .seconds = 40, .players = {ward, stone, kerr}},
        {.offense = V, .type = kRush, .quarter = 2, .down = 1, .toGo = 2, .before = Own(45),
         .after = Opp(42), .detail = rt::kRight, .firstDown = 1, .minutes = 13, .seconds = 0,
         .players = {none, rhee, kerr, none, platt}},
        {.offense = V, .type = kPass, .quarter = 2, .before = Opp(42), .after = Opp(42),
         .detail = pr::kIncompletion, .minutes = 12, .seconds = 54, .players = {ward}},
        {.offense = V, .type = kPass, .quarter = 2, .down = 1, .before = Opp(42), .after = Opp(31),
         .detail = pr::kCompletion, .firstDown = 1, .minutes = 12, .seconds = 10,
         .players = {ward, marsh, moss}},
        {.offense = V, .type = kRush, .quarter = 2, .before = Opp(31), .after = Opp(31),
         .detail = rt::kMiddle, .fumble = fumble_type::kRetained, .minutes = 11, .seconds = 31,
         .players = {none, rhee, kerr}},
        {.offense = V, .type = kPass, .quarter = 2, .down = 1, .before = Opp(31), .after = Opp(31),
         .detail = pr::kIncompletion, .minutes = 11, .seconds = 25, .players = {ward}},
        {.offense = V, .type = kPass, .quarter = 2, .down = 2, .before = Opp(31), .after = Opp(26),
         .detail = pr::kCompletion, .minutes = 10, .seconds = 50, .players = {ward, stone, platt}},
        {.offense = V, .type = kFieldGoal, .quarter = 2, .down = 3, .toGo = 5, .before = Opp(26),
         .after = Opp(26), .detail = kr::kGood, .score = st::kFieldGoal, .minutes = 10,
         .seconds = 45, .players = {palo}},
        {.offense = V, .type = kKickOff, .quarter = 2, .before = Own(35), .after = Opp(30),
         .kick = Opp(3), .detail = kr::kRunback, .minutes = 10, .seconds = 40,
         .players = {palo, moss, lamb}},
        {.offense = H, .type = kRush, .quarter = 2, .before = Own(30), .after = Own(33),
         .detail = rt::kLeft, .minutes = 10, .seconds = 5, .players = {none, ames, voss}},
        {.offense = H, .type = kPass, .quarter = 2, .down = 1, .toGo = 7, .before = Own(33),
         .after = Own(48), .detail = pr::kCompletion, .firstDown = 1, .minutes = 9, .seconds = 30,
         .players = {quinn, dunn, voss}},
        {.offense = H, .type = kRush, .quarter = 2, .before = Own(48), .after = Opp(46),
         .detail = rt::kRight, .minutes = 8, .seconds = 55, .players = {none, ames, lamb}},
        {.offense = H, .type = kPass, .quarter = 2, .down = 1, .toGo = 4, .before = Opp(46),
         .after = Opp(46), .detail = pr::kIncompletion, .minutes = 8, .seconds = 50,
         .players = {quinn}},
        {.offense = H, .type = kPass, .quarter = 2, .down = 2, .toGo = 4, .before = Opp(46),
         .after = Opp(44), .detail = pr::kCompletion, .minutes = 8, .seconds = 15,
         .players = {quinn, ames, voss}},
        {.offense = H, .type = kPunt, .quarter = 2, .down = 3, .toGo = 2, .before = Opp(44),
         .after = Opp(20), .kick = Opp(0), .detail = kr::kTouchback, .minutes = 8, .seconds = 5,
         .players = {hale}},
        {.offense = V, .type = kRush, .quarter = 2, .before = Own(20), .after = Own(24),
         .detail = rt::kDraw, .minutes = 7, .seconds = 30, .players = {none, rhee, kerr}},
        {.offense = V, .type = kPass, .quarter = 2, .down = 1, .toGo = 6, .before = Own(24),
         .after = Own(24), .detail = pr::kIncompletion, .minutes = 7, .seconds = 25,
         .players = {ward}},
        {.offense = V, .type = kPass, .quarter = 2, .down = 2, .toGo = 6, .before = Own(24),
         .after = Own(31), .detail = pr::kCompletion, .firstDown = 1, .minutes = 6, .seconds = 50,
         .players = {ward, stone, platt}},
        {.offense = V, .type = kRush, .quarter = 2, .before = Own(31), .after = Own(33),
         .detail = rt::kMiddle, .minutes = 6, .seconds = 10, .players = {none, rhee, kerr}},
        {.offense = V, .type = kPass, .quarter = 2, .down = 1, .toGo = 8, .before = Own(33),
         .after = Own(27), .detail = pr::kSack, .minutes = 5, .seconds = 35,
         .players = {ward, none, kerr}},
        {.offense = V, .type = kPass, .quarter = 2, .down = 2, .toGo = 14, .before = Own(27),
         .after = Own(35), .detail = pr::kCompletion, .minutes = 4, .seconds = 58,
         .players = {ward, marsh, platt}},
        {.offense = V, .type = kPunt, .quarter = 2, .down = 3, .toGo = 6, .before = Own(35),
         .after = Opp(15), .kick = Opp(15), .detail = kr::kFairCatch, .minutes = 4, .seconds = 50,
         .players = {ruiz}},
        {.offense = H, .type = kRush, .quarter = 2, .before = Own(15), .after = Own(13),
         .detail = rt::kWideRight, .minutes = 4, .seconds = 12, .players = {none, ames, lamb}},
        {.offense = H, .type = kPass, .quarter = 2, .down = 1, .toGo = 12, .before = Own(13),
         .after = Own(30), .detail = pr::kCompletion, .firstDown = 1, .minutes = 3, .seconds = 40,
         .players = {quinn, dunn, voss}},
        {.offense = H, .type = kPass, .quarter = 2, .before = Own(30), .after = Opp(40),
         .detail = pr::kInterception, .turnover = turnover_type::kInterception, .minutes = 3,
         .seconds = 5, .players = {quinn, dunn, dunn, voss}},
        // 4th quarter: a Hawks touchdown and failed try, a kick off returned for a
        // touchdown, a blocked punt, a Badgers field goal and a last interception.
        {.offense = V, .type = kRush, .quarter = 3, .before = Own(40), .after = Own(44),
         .detail = rt::kRight, .minutes = 14, .seconds = 35, .players = {none, rhee, kerr}},
        {.offense = V, .type = kPass, .quarter = 3, .down = 1, .toGo = 6, .before = Own(44),
         .after = Opp(30), .detail = pr::kCompletion, .firstDown = 1, .minutes = 13, .seconds = 50,
         .players = {ward, marsh, moss}},
        {.offense = V, .type = kPass, .quarter = 3, .before = Opp(30), .after = Opp(12),
         .detail = pr::kCompletion, .firstDown = 1, .minutes = 13, .seconds = 5,
         .players = {ward, stone, platt}},
        {.offense = V, .type = kRush, .quarter = 3, .before = Opp(12), .after = Opp(4),
         .detail = rt::kLeft, .minutes = 12, .seconds = 20, .players = {none, rhee, kerr}},
        {.offense = V, .type = kRush, .quarter = 3, .down = 1, .toGo = 4, .before = Opp(4),
         .after = Opp(0), .detail = rt::kSneak, .score = st::kTouchdown, .firstDown = 1,
         .minutes = 11, .seconds = 40, .players = {none, ward}},
        {.offense = V, .type = kTwoPointRush, .quarter = 3, .before = Opp(3), .after = Opp(1),
         .detail = rt::kMiddle, .players = {none, rhee, kerr}},
        {.offense = V, .type = kKickOff, .quarter = 3, .before = Own(35), .after = Own(0),
         .kick = Opp(0), .detail = kr::kRunback, .score = st::kTouchdownOnRunback, .minutes = 11,
         .seconds = 22, .players = {palo, moss}},
        {.offense = H, .type = kExtraPoint, .quarter = 3, .before = Opp(3), .after = Opp(3),
         .detail = kr::kGood, .score = st::kExtraPoint, .players = {ortiz}},
        {.offense = H, .type = kKickOff, .quarter = 3, .before = Own(35), .after = Own(25),
         .kick = Opp(5), .detail = kr::kRunback, .minutes = 11, .seconds = 15,
         .players = {ortiz, cruz, kerr, none, platt}},
        {.offense = V, .type = kPass, .quarter = 3, .before = Own(25), .after = Own(40),
         .detail = pr::kCompletion, .firstDown = 1, .minutes = 10, .seconds = 40,
         .players = {ward, marsh, platt}},
        {.offense = V, .type = kPass, .quarter = 3, .before = Own(40), .after = Own(40),
         .detail = pr::kIncompletion, .minutes = 10, .seconds = 34, .players = {ward}},
        {.offense = V, .type = kPass, .quarter = 3, .down = 1, .before = Own(40), .after = Own(45),
         .detail = pr::kCompletion, .minutes = 10, .seconds = 0, .players = {ward, stone, kerr}},
        {.offense = V, .type = kRush, .quarter = 3, .down = 2, .toGo = 5, .before = Own(45),
         .after = Own(46), .detail = rt::kRight, .minutes = 9, .seconds = 22,
         .players = {none, rhee, kerr, none, platt}},
        {.offense = V, .type = kPunt, .quarter = 3, .down = 3, .toGo = 4, .before = Own(46),
         .after = Own(40), .kick = Own(46), .detail = kr::kBlockedPunt, .minutes = 9,
         .seconds = 15, .players = {ruiz}},
        {.offense = H, .type = kRush, .quarter = 3, .before = Opp(40), .after = Opp(35),
         .detail = rt::kSlant, .minutes = 8, .seconds = 32, .players = {none, ames, voss}},
        {.offense = H, .type = kRush, .quarter = 3, .down = 1, .toGo = 5, .before = Opp(35),
         .after = Opp(30), .detail = rt::kLeft, .firstDown = 1, .minutes = 7, .seconds = 48,
         .players = {none, ames, lamb}},
        {.offense = H, .type = kPass, .quarter = 3, .before = Opp(30), .after = Opp(10),
         .detail = pr::kCompletion, .firstDown = 1, .minutes = 6, .seconds = 55,
         .players = {quinn, dunn, cruz}},
        {.offense = H, .type = kRush, .quarter = 3, .before = Opp(10), .after = Opp(12),
         .detail = rt::kRight, .minutes = 6, .seconds = 10, .players = {none, ames, lamb}},
        {.offense = H, .type = kOffensivePenalty, .quarter = 3, .down = 1, .toGo = 12,
         .before = Opp(12), .after = Opp(17), .detail = 5, .minutes = 6, .seconds = 5},
        {.offense = H, .type = kPass, .quarter = 3, .down = 1, .toGo = 17, .before = Opp(17),
         .after = Opp(17), .detail = pr::kIncompletion, .minutes = 6, .seconds = 0,
         .players = {quinn}},
        {.offense = H, .type = kFieldGoal, .quarter = 3, .down = 2, .toGo = 17, .before = Opp(17),
         .after = Opp(17), .detail = kr::kGood, .score = st::kFieldGoal, .minutes = 5,
         .seconds = 55, .players = {ortiz}},
        {.offense = H, .type = kKickOff, .quarter = 3, .before = Own(35), .after = Opp(30),
         .kick = Opp(8), .detail = kr::kRunback, .turnover = turnover_type::kFumble,
         .fumble = fumble_type::kLost, .minutes = 5, .seconds = 48,
         .players = {ortiz, cruz, platt, none, none, kerr}},
        {.offense = H, .type = kRush, .quarter = 3, .before = Opp(30), .after = Opp(26),
         .detail = rt::kMiddle, .minutes = 5, .seconds = 10, .players = {none, ames, voss}},
        {.offense = H, .type = kRush, .quarter = 3, .down = 1, .toGo = 6, .before = Opp(26),
         .after = Opp(20), .detail = rt::kRight, .firstDown = 1, .minutes = 4, .seconds = 25,
         .players = {none, ames, lamb}},
        {.offense = V, .type = kVisitorTimeOut, .quarter = 3, .before = Opp(20), .after = Opp(20),
         .minutes = 4, .seconds = 20},
        {.offense = H, .type = kRush, .quarter = 3, .before = Opp(20), .after = Opp(21),
         .detail = rt::kKneel, .minutes = 3, .seconds = 41, .players = {none, quinn}},
        {.offense = H, .type = kFieldGoal, .quarter = 3, .down = 1, .toGo = 11, .before = Opp(21),
         .after = Opp(21), .detail = kr::kWideLeft, .minutes = 3, .seconds = 36,
         .players = {ortiz}},
        {.offense = V, .type = kPass, .quarter = 3, .before = Own(21), .after = Own(40),
         .detail = pr::kCompletion, .firstDown = 1, .minutes = 3, .seconds = 0,
         .players = {ward, marsh, platt}},
        {.offense = V, .type = kPass, .quarter = 3, .before = Own(40), .after = Opp(44),
         .detail = pr::kCompletion, .firstDown = 1, .minutes = 2, .seconds = 21,
         .players = {ward, stone, kerr}},
        {.offense = V, .type = kPass, .quarter = 3, .before = Opp(44), .after = Opp(30),
         .detail = pr::kInterception, .turnover = turnover_type::kInterception, .minutes = 1,
         .seconds = 48, .players = {ward, marsh, none, kerr}},
        {.offense = H, .type = kRush, .quarter = 3, .before = Own(30), .after = Own(29),
         .detail = rt::kKneel, .minutes = 1, .seconds = 8, .players = {none, quinn}},
        {.offense = H, .type = kRush, .quarter = 3, .down = 1, .toGo = 11, .before = Own(29),
         .after = Own(28), .detail = rt::kKneel, .minutes = 0, .seconds = 25,
         .players = {none, quinn}},
    };
    // clang-format on

    Game game = Game::New(GameDate{2026, 3, 10});
    game.header.homeName.Set(home);
    game.header.visitorName.Set(visitor);
    game.header.site.Set("Brenmoor Park");
    game.home.name.Set(home);
    game.visitor.name.Set(visitor);
    for (const Step& step : steps) {
        game.AddPlay(ToPlay(step));
    }
    return game;
}

}  // namespace tally::testing
