// The one-line play-by-play text of each kind of play, against lines written out.
#include "core/engine/play_line.h"

#include <gtest/gtest.h>

#include <string_view>

#include "core/model/codes.h"

namespace tally {
namespace {

YardLine H(int yard) {
    return {yard, YardLine::kHomeHalf};
}
YardLine V(int yard) {
    return {yard, YardLine::kVisitorHalf};
}

// Builds one play per table row; the home side has the ball unless Visitor() is called.
class P {
  public:
    explicit P(std::int32_t playType) { play_.playType = playType; }

    P& Visitor() { return Set(play_.homeHasBall, 0); }
    P& Quarter(int q) { return Set(play_.quarter, q); }
    P& Down(int d) { return Set(play_.downBefore, d); }
    P& From(YardLine spot) { return Set(play_.spotBefore, spot); }
    P& To(YardLine spot) { return Set(play_.spotAfter, spot); }
    P& KickedTo(YardLine spot) { return Set(play_.kickSpot, spot); }
    P& With(PlayerSlot slot, std::string_view name) {
        play_.players[slot].name = name;
        return *this;
    }
    P& RushType(int code) { return Set(play_.rushType, code); }
    P& PassResult(int code) { return Set(play_.passResult, code); }
    P& KickResult(int code) { return Set(play_.kickResult, code); }
    P& Score(int code) { return Set(play_.scoreType, code); }
    P& Turnover(int code) { return Set(play_.turnoverType, code); }
    P& FirstDown(int code = first_down_type::kFirstDown) { return Set(play_.firstDownType, code); }
    P& OffPenalty(int code) { return Set(play_.offPenalty, code); }
    P& DefPenalty(int code) { return Set(play_.defPenalty, code); }

    operator Play() const { return play_; }  // NOLINT: rows read better without a call

  private:
    template <typename T, typename V>
    P& Set(T& field, V value) {
        field = static_cast<T>(value);
        return *this;
    }
    Play play_;
};

using namespace play_type;
namespace kr = kick_result;

P Rush(std::string_view rusher, int rushType) {
    return std::move(P(kRush).With(kRusherSlot, rusher).RushType(rushType));
}
P Pass(std::string_view passer, int result) {
    return std::move(P(kPass).With(kPasserSlot, passer).PassResult(result));
}
P Kick(int type, std::string_view kicker, int result) {
    return std::move(P(type).With(kPasserSlot, kicker).KickResult(result));
}

struct Row {
    Play play;
    std::string_view line;
    bool indoor = false;
};

// Home team "Hawks", visitors "Owls".
const Row kRows[] = {
    {P(kNoPlay), "No Play"},
    {P(14), "No Play"},
    {P(-3), "No Play"},
    {P(kHomeTimeOut).Visitor(), "Time Out - Hawks"},
    {P(kVisitorTimeOut), "Time Out - Owls"},

    // Penalties print the offense's net gain and name the penalised team.
    {P(kOffensivePenalty).Quarter(1).Down(1).From(H(30)).To(H(25)).OffPenalty(5),
     "2nd Q, H, 2nd D, Hawks - False Start for -5"},
    {P(kOffensivePenalty).From(H(35)).To(H(30)).OffPenalty(27),
     "1st Q, H, 1st D, Hawks - Kick Off Out Of Bounds for -5"},
    {P(kDefensivePenalty).Visitor().Down(2).From(V(40)).To(H(45)).DefPenalty(4),
     "1st Q, V, 3rd D, Hawks - Pass Interference for 15"},
    {P(kDefensivePenalty).From(H(10)).To(H(15)).DefPenalty(99),
     "1st Q, H, 1st D, Owls - Defensive Penalty for 5"},

    // Kick offs: the kicking team's name, or the return form from the kick spot.
    {Kick(kKickOff, "Jones", kr::kTouchback).From(H(35)).KickedTo(V(0)).To(V(20)),
     "1st Q, H, Jones kicks off for Hawks"},
    {Kick(kKickOff, "Jones", kr::kFairCatch).Quarter(2).From(H(35)).KickedTo(V(25)).To(V(25)),
     "3rd Q, H, Jones kicks off for Hawks"},
    {Kick(kKickOff, "Vance", kr::kOutOfBounds).Visitor().From(V(35)).KickedTo(H(0)).To(H(35)),
     "1st Q, V, Vance kicks off for Owls"},
    {Kick(kKickOff, "Jones", kr::kRunback)
         .From(H(35))
         .KickedTo(V(5))
         .To(V(30))
         .With(kRusherSlot, "Brown"),
     "1st Q, H, Jones kicks off to the 5, returned by Brown for 25"},
    {Kick(kKickOff, "Jones", kr::kNoKick)
         .From(H(35))
         .KickedTo(V(10))
         .To(H(40))
         .With(kRusherSlot, "Brown"),
     "1st Q, H, Jones kicks off to the 10, returned by Brown for 50"},
    {Kick(kOnsideKick, "Jones", kr::kOnsideSuccessful).From(H(35)).KickedTo(H(46)).To(H(46)),
     "1st Q, H, Jones kicks onside to the 46, returned by  for 0"},
    {Kick(kOnsideKick, "Jones", kr::kOnsideUnsuccessful)
         .From(H(35))
         .KickedTo(H(47))
         .To(H(40))
         .With(kRusherSlot, "Brown"),
     "1st Q, H, Jones kicks onside to the 47, returned by Brown for 7"},
    // The recoverer typed is the player the line names.
    {Kick(kOnsideKick, "Jones", kr::kOnsideUnsuccessful)
         .From(H(35))
         .KickedTo(H(47))
         .To(H(45))
         .With(kRecoverySlot, "Grant"),
     "1st Q, H, Jones kicks onside to the 47, returned by Grant for 2"},
    {Kick(kOnsideKick, "Jones", kr::kOutOfBounds).From(H(35)).KickedTo(H(45)),
     "1st Q, H, Jones kicks onside for Hawks"},

    // Punts.
    {Kick(kPunt, "Lee", kr::kFairCatch).Down(3).From(H(20)).KickedTo(V(40)).To(V(40)),
     "1st Q, H, Lee punts for 40 yards, no return"},
    {Kick(kPunt, "Lee", kr::kDownedByKickingTeam).From(H(20)).KickedTo(V(5)).To(V(5)),
     "1st Q, H, Lee punts for 75 yards, no return"},
    {Kick(kPunt, "Lee", kr::kTouchback).Visitor().From(V(45)).KickedTo(H(0)).To(H(20)),
     "1st Q, V, Lee punts for 55 yards, no return"},
    {Kick(kPunt, "Lee", kr::kBlockedPunt).From(H(20)).KickedTo(H(12)).To(H(12)),
     "1st Q, H, Lee punt is blocked, -8 net yard punt"},
    {Kick(kPunt, "Lee", kr::kRunback)
         .From(H(20))
         .KickedTo(V(40))
         .To(V(48))
         .With(kRusherSlot, "Brown"),
     "1st Q, H, Lee 40 yard punt, returned by Brown for 8"},

    // Field goals and extra points: distance from the spot of the snap, miss words.
    {Kick(kFieldGoal, "Kim", kr::kGood).Quarter(3).Down(3).From(V(20)),
     "4th Q, H, 4th D, Kim makes 37 yard field goal"},
    {Kick(kFieldGoal, "Kim", kr::kWideLeft).Down(3).From(H(45)),
     "1st Q, H, 4th D, Kim 72 yard field goal attempt is wide left"},
    {Kick(kFieldGoal, "Kim", kr::kWideRight).Down(3).From(H(50)),
     "1st Q, H, 4th D, Kim 67 yard field goal attempt is wide right"},
    {Kick(kFieldGoal, "Kim", kr::kShort).Visitor().Down(3).From(H(30)),
     "1st Q, V, 4th D, Kim 47 yard field goal attempt is short"},
    {Kick(kFieldGoal, "Kim", kr::kBlockedFieldGoal).Down(3).From(V(10)),
     "1st Q, H, 4th D, Kim 27 yard field goal attempt is blocked"},
    {Kick(kFieldGoal, "Kim", kr::kNoKick).Down(3).From(V(10)),
     "1st Q, H, 4th D, Kim 27 yard field goal attempt is no good"},
    {Kick(kFieldGoal, "Kim", kr::kGood).Down(3).From(V(10)),
     "1st Q, H, 4th D, Kim makes 25 yard field goal", true},
    {Kick(kExtraPoint, "Kim", kr::kGood).From(V(2)), "1st Q, H, Kim makes extra point"},
    {Kick(kExtraPoint, "Kim", kr::kBlockedFieldGoal).From(V(2)),
     "1st Q, H, Kim extra point is blocked"},
    {Kick(kExtraPoint, "Kim", kr::kNoKick).From(V(2)), "1st Q, H, Kim extra point is no good"},

    // Rushes: gain, loss or no gain, then the endings in their order.
    {Rush("Smith", rush_type::kRight).Down(2).From(H(30)).To(H(37)).FirstDown(),
     "1st Q, H, 3rd D, Smith rushes right for 7, 1st Down"},
    {Rush("Smith", rush_type::kRight).Down(2).From(H(30)).To(H(27)),
     "1st Q, H, 3rd D, Smith rushes right for 3 yard loss"},
    {Rush("Smith", rush_type::kNoRush).From(H(30)).To(H(30)),
     "1st Q, H, 1st D, Smith rushes for no gain"},
    {Rush("Smith", 40).Visitor().Quarter(4).From(V(45)).To(H(40)),
     "OT1 Q, V, 1st D, Smith rushes for 15"},
    {Rush("Smith", rush_type::kMiddle)
         .Quarter(13)
         .Down(1)
         .From(V(30))
         .To(V(0))
         .Score(score_type::kTouchdown)
         .FirstDown(),
     "OT Q, H, 2nd D, Smith rushes up the middle for 30 for a TD"},
    {Rush("Smith", rush_type::kSneak)
         .Down(3)
         .From(V(20))
         .To(V(18))
         .FirstDown()
         .Turnover(turnover_type::kOnDowns),
     "1st Q, H, 4th D, Smith sneaks for 2, 1st Down, turnover on downs"},
    {Rush("Smith", rush_type::kKneel)
         .Down(3)
         .From(V(20))
         .To(V(22))
         .Turnover(turnover_type::kOnDowns),
     "1st Q, H, 4th D, Smith kneels for 2 yard loss, turnover on downs"},
    {Rush("Smith", rush_type::kSweep)
         .From(H(20))
         .To(H(0))
         .Turnover(turnover_type::kFumble)
         .Score(score_type::kDefensiveTouchdown)
         .FirstDown()
         .With(kRecoverySlot, "Ward"),
     "1st Q, H, 1st D, Smith loses fumble at 0, recovered by Ward for a TD"},
    {Rush("Smith", rush_type::kDraw)
         .From(H(20))
         .To(H(32))
         .Turnover(turnover_type::kFumble)
         .With(kRecoverySlot, "Ward"),
     "1st Q, H, 1st D, Smith loses fumble at 32, recovered by Ward"},
    {Rush("Smith", rush_type::kTrap).From(H(20)).To(H(24)).Turnover(turnover_type::kInterception),
     "1st Q, H, 1st D, Smith takes trap for 4"},
    {Rush("Smith", rush_type::kSlant)
         .From(H(20))
         .To(H(0))
         .Turnover(6)
         .Score(score_type::kDefensiveTouchdown),
     "1st Q, H, 1st D, Smith takes slant for 20 yard loss for a TD"},
    {Rush("", rush_type::kRush).From(H(20)).To(H(23)), "1st Q, H, 1st D,  rushes for 3"},
    {Rush("Smith", rush_type::kRight).From(H(20)).To(V(20)),
     "1st Q, H, 1st D, Smith rushes right for 10", true},

    // Passes.
    {Pass("Ray", pass_result::kCompletion)
         .Down(1)
         .From(H(40))
         .To(V(38))
         .With(kRusherSlot, "Cole")
         .FirstDown(first_down_type::kByPenalty),
     "1st Q, H, 2nd D, Ray passes to Cole for 22, 1st Down"},
    {Pass("Ray", pass_result::kCompletion).From(H(40)).To(H(37)).With(kRusherSlot, "Cole"),
     "1st Q, H, 1st D, Ray passes to Cole for 3 yard loss"},
    {Pass("Ray", pass_result::kCompletion).From(H(40)).To(H(40)).With(kRusherSlot, "Cole"),
     "1st Q, H, 1st D, Ray passes to Cole for no gain"},
    {Pass("Ray", pass_result::kCompletion)
         .Visitor()
         .From(H(15))
         .To(H(0))
         .With(kRusherSlot, "Cole")
         .Score(score_type::kTouchdown)
         .FirstDown(),
     "1st Q, V, 1st D, Ray passes to Cole for 15, TD"},
    {Pass("Ray", pass_result::kSack).From(H(40)).To(H(34)).With(kTacklerSlot, "Mack"),
     "1st Q, H, 1st D, Ray sacked by Mack for 6 yard loss"},
    {Pass("Ray", pass_result::kSack).From(H(40)).To(H(40)).With(kTacklerSlot, "Mack"),
     "1st Q, H, 1st D, Ray sacked by Mack for 0 yard loss"},
    {Pass("Ray", pass_result::kSack).From(H(40)).To(H(42)).With(kTacklerSlot, "Mack"),
     "1st Q, H, 1st D, Ray sacked by Mack for -2 yard loss"},
    {Pass("Ray", pass_result::kIncompletion).Down(2).From(H(40)).To(H(40)),
     "1st Q, H, 3rd D, Ray throws incomplete pass"},
    {Pass("Ray", pass_result::kInterception).From(H(40)).To(H(40)),
     "1st Q, H, 1st D, Ray throws incomplete pass"},
    {Pass("Ray", pass_result::kIncompletion)
         .Down(3)
         .From(V(30))
         .To(V(30))
         .Turnover(turnover_type::kOnDowns),
     "1st Q, H, 4th D, Ray throws incomplete pass, turnover on downs"},
    {Pass("Ray", pass_result::kCompletion)
         .From(H(40))
         .To(V(45))
         .With(kRusherSlot, "Cole")
         .With(kRecoverySlot, "Ward")
         .Turnover(turnover_type::kFumble),
     "1st Q, H, 1st D, Cole loses fumble at 45, recovered by Ward"},
    // A strip-sack: the passer fumbled, the receiver's slot is empty.
    {Pass("Ray", pass_result::kSack)
         .From(H(24))
         .To(H(17))
         .With(kTacklerSlot, "Mack")
         .With(kRecoverySlot, "Ward")
         .Turnover(turnover_type::kFumble),
     "1st Q, H, 1st D, Ray loses fumble at 17, recovered by Ward"},
    {Pass("Ray", pass_result::kInterception)
         .From(H(40))
         .To(V(30))
         .With(kInterceptorSlot, "Finn")
         .Turnover(turnover_type::kInterception),
     "1st Q, H, 1st D, Ray intercepted by Finn"},
    {Pass("Ray", pass_result::kInterception)
         .From(H(40))
         .To(H(0))
         .With(kInterceptorSlot, "Finn")
         .Turnover(turnover_type::kInterception)
         .Score(score_type::kDefensiveTouchdown),
     "1st Q, H, 1st D, Ray intercepted by Finn, TD"},
    {Pass("Ray", pass_result::kCompletion)
         .From(H(40))
         .To(H(49))
         .With(kRusherSlot, "Cole")
         .Turnover(4),
     "1st Q, H, 1st D, Ray passes to Cole for 9"},

    // Two-point tries: the quarter without " Q" and the offense's name.
    {P(kTwoPointRush).Score(score_type::kTwoPointConversion).From(V(2)),
     "1st, H, Hawks two-point conversion good"},
    {P(kTwoPointPass).Visitor().Quarter(1).From(H(2)), "2nd, V, Owls two-point conversion no good"},
    {P(kTwoPointPass).Score(score_type::kDefensiveTwoPointConversion).From(V(2)),
     "1st, H, Hawks two-point conversion no good"},
};

TEST(PlayLineTest, GoldenLines) {
    for (const Row& row : kRows) {
        LeagueOptions options;
        options.indoorField = row.indoor;
        EXPECT_EQ(ComposePlayLine(row.play, "Hawks", "Owls", options), row.line);
    }
}

}  // namespace
}  // namespace tally
