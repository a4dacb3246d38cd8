#include "core/engine/play_line.h"

#include "core/engine/field_arithmetic.h"
#include "core/model/codes.h"
#include "core/model/format.h"
#include "core/model/vocabulary.h"

namespace tally {
namespace {

// What every line of one play draws from, gathered once. Names are copied into
// strings so they can be handed to the formats as NUL-terminated texts.
struct LineParts {
    const Play& play;
    const LeagueOptions& options;
    const char* quarter;
    const char* side;
    const char* down;
    std::string offense;
    std::string defense;

    std::string Name(PlayerSlot slot) const { return play.players[slot].name.str(); }
    int NetGain() const { return tally::NetGain(play, options); }
};

// An onside kick reads like a kick off, with "kicks onside" for "kicks off", and
// names the player who recovered it when one was typed. Its kick result is not
// shown: stored games hold the two onside codes either way round.
std::string KickOffLine(const LineParts& p, bool onside) {
    const Play& play = p.play;
    const std::string kicker = p.Name(kPasserSlot);
    const std::string recoverer = p.Name(kRecoverySlot);
    const std::string returner = onside && !recoverer.empty() ? recoverer : p.Name(kRusherSlot);
    switch (play.kickResult) {
        case kick_result::kTouchback:
        case kick_result::kFairCatch:
        case kick_result::kOutOfBounds:
            return Format(
                onside ? "%s Q, %s, %s kicks onside for %s" : "%s Q, %s, %s kicks off for %s",
                p.quarter, p.side, kicker.c_str(), p.offense.c_str());
        default:
            return Format(onside ? "%s Q, %s, %s kicks onside to the %d, returned by %s for %d"
                                 : "%s Q, %s, %s kicks off to the %d, returned by %s for %d",
                          p.quarter, p.side, kicker.c_str(), play.kickSpot.yard, returner.c_str(),
                          ReturnYards(play, p.options));
    }
}

std::string PuntLine(const LineParts& p) {
    const Play& play = p.play;
    const std::string punter = p.Name(kPasserSlot);
    const int distance = KickDistance(play, p.options);
    switch (play.kickResult) {
        case kick_result::kTouchback:
        case kick_result::kFairCatch:
        case kick_result::kOutOfBounds:
        case kick_result::kDownedByKickingTeam:
            return Format("%s Q, %s, %s punts for %d yards, no return", p.quarter, p.side,
                          punter.c_str(), distance);
        case kick_result::kBlockedPunt:
            return Format("%s Q, %s, %s punt is blocked, %d net yard punt", p.quarter, p.side,
                          punter.c_str(), distance);
        default:
            return Format("%s Q, %s, %s %d yard punt, returned by %s for %d", p.quarter, p.side,
                          punter.c_str(), distance, p.Name(kRusherSlot).c_str(),
                          ReturnYards(play, p.options));
    }
}

std::string FieldGoalLine(const LineParts& p) {
    const Play& play = p.play;
    const std::string kicker = p.Name(kPasserSlot);
    const int distance = FieldGoalDistance(play, p.options);
    if (play.kickResult == kick_result::kGood) {
        return Format("%s Q, %s, %s D, %s makes %d yard field goal", p.quarter, p.side, p.down,
                      kicker.c_str(), distance);
    }
    return Format("%s Q, %s, %s D, %s %d yard field goal attempt is %s", p.quarter, p.side, p.down,
                  kicker.c_str(), distance, KickMissWord(play.kickResult).data());
}

std::string ExtraPointLine(const LineParts& p) {
    const std::string kicker = p.Name(kPasserSlot);
    if (p.play.kickResult == kick_result::kGood) {
        return Format("%s Q, %s, %s makes extra point", p.quarter, p.side, kicker.c_str());
    }
    return Format("%s Q, %s, %s extra point is %s", p.quarter, p.side, kicker.c_str(),
                  KickMissWord(p.play.kickResult).data());
}

// A sacked passer who fumbles is named from his own slot; the rusher's slot
// of a sack is empty.
std::string FumbleLine(const LineParts& p) {
    const bool stripSack =
        p.play.playType == play_type::kPass && p.play.passResult == pass_result::kSack;
    return Format("%s Q, %s, %s D, %s loses fumble at %d, recovered by %s", p.quarter, p.side,
                  p.down, p.Name(stripSack ? kPasserSlot : kRusherSlot).c_str(),
                  p.play.spotAfter.yard, p.Name(kRecoverySlot).c_str());
}

// A rush turned over any other way than a fumble (only the edit-play dialog can
// store such a play) reads like one without a turnover.
std::string RushBase(const LineParts& p) {
    if (p.play.turnoverType == turnover_type::kFumble) {
        return FumbleLine(p);
    }
    const std::string rusher = p.Name(kRusherSlot);
    const char* verb = RushVerbPhrase(p.play.rushType).data();
    const int gain = p.NetGain();
    if (gain < 0) {
        return Format("%s Q, %s, %s D, %s %s for %d yard loss", p.quarter, p.side, p.down,
                      rusher.c_str(), verb, -gain);
    }
    if (gain == 0) {
        return Format("%s Q, %s, %s D, %s %s for no gain", p.quarter, p.side, p.down,
                      rusher.c_str(), verb);
    }
    return Format("%s Q, %s, %s D, %s %s for %d", p.quarter, p.side, p.down, rusher.c_str(), verb,
                  gain);
}

// Unknown turnover codes read like a play without a turnover, as for a rush.
std::string PassBase(const LineParts& p) {
    const Play& play = p.play;
    if (play.turnoverType == turnover_type::kFumble) {
        return FumbleLine(p);
    }
    const std::string passer = p.Name(kPasserSlot);
    if (play.turnoverType == turnover_type::kInterception) {
        return Format("%s Q, %s, %s D, %s intercepted by %s", p.quarter, p.side, p.down,
                      passer.c_str(), p.Name(kInterceptorSlot).c_str());
    }
    const int gain = p.NetGain();
    if (play.passResult == pass_result::kCompletion) {
        const std::string receiver = p.Name(kRusherSlot);
        if (gain < 0) {
            return Format("%s Q, %s, %s D, %s passes to %s for %d yard loss", p.quarter, p.side,
                          p.down, passer.c_str(), receiver.c_str(), -gain);
        }
        if (gain == 0) {
            return Format("%s Q, %s, %s D, %s passes to %s for no gain", p.quarter, p.side, p.down,
                          passer.c_str(), receiver.c_str());
        }
        return Format("%s Q, %s, %s D, %s passes to %s for %d", p.quarter, p.side, p.down,
                      passer.c_str(), receiver.c_str(), gain);
    }
    if (play.passResult == pass_result::kSack) {
        // Always worded as a loss, so a sack that gained prints a negative loss.
        return Format("%s Q, %s, %s D, %s sacked by %s for %d yard loss", p.quarter, p.side, p.down,
                      passer.c_str(), p.Name(kTacklerSlot).c_str(), -gain);
    }
    return Format("%s Q, %s, %s D, %s throws incomplete pass", p.quarter, p.side, p.down,
                  passer.c_str());
}

// The touchdown ending replaces the first-down one; turnover on downs comes last.
std::string WithEndings(std::string line, const Play& play, const char* touchdown) {
    if (play.scoreType == score_type::kTouchdown ||
        play.scoreType == score_type::kDefensiveTouchdown) {
        line += touchdown;
    } else if (play.firstDownType != first_down_type::kNone) {
        line += ", 1st Down";
    }
    if (play.turnoverType == turnover_type::kOnDowns) {
        line += ", turnover on downs";
    }
    return line;
}

}  // namespace

std::string ComposePlayLine(const Play& play, std::string_view homeName,
                            std::string_view visitorName, const LeagueOptions& options) {
    const bool home = play.HomeHasBall();
    const LineParts p{play,
                      options,
                      PeriodName(play.quarter).data(),
                      home ? "H" : "V",
                      PeriodName(play.downBefore).data(),
                      std::string(home ? homeName : visitorName),
                      std::string(home ? visitorName : homeName)};

    switch (play.playType) {
        case play_type::kHomeTimeOut:
            return Format("Time Out - %s", std::string(homeName).c_str());
        case play_type::kVisitorTimeOut:
            return Format("Time Out - %s", std::string(visitorName).c_str());
        case play_type::kOffensivePenalty:
            return Format("%s Q, %s, %s D, %s - %s for %d", p.quarter, p.side, p.down,
                          p.offense.c_str(), OffensivePenaltyName(play.offPenalty).data(),
                          p.NetGain());
        case play_type::kDefensivePenalty:
            return Format("%s Q, %s, %s D, %s - %s for %d", p.quarter, p.side, p.down,
                          p.defense.c_str(), DefensivePenaltyName(play.defPenalty).data(),
                          p.NetGain());
        case play_type::kKickOff:
            return KickOffLine(p, false);
        case play_type::kOnsideKick:
            return KickOffLine(p, true);
        case play_type::kPunt:
            return PuntLine(p);
        case play_type::kFieldGoal:
            return FieldGoalLine(p);
        case play_type::kExtraPoint:
            return ExtraPointLine(p);
        case play_type::kRush:
            return WithEndings(RushBase(p), play, " for a TD");
        case play_type::kPass:
            return WithEndings(PassBase(p), play, ", TD");
        case play_type::kTwoPointRush:
        case play_type::kTwoPointPass:
            return Format(play.scoreType == score_type::kTwoPointConversion
                              ? "%s, %s, %s two-point conversion good"
                              : "%s, %s, %s two-point conversion no good",
                          p.quarter, p.side, p.offense.c_str());
        default:
            // Play type 0, and any code outside the table.
            return std::string(PlayTypeName(play_type::kNoPlay));
    }
}

}  // namespace tally
