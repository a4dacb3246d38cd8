#include "core/stats/stat.h"

#include <algorithm>

#include "core/engine/field_arithmetic.h"
#include "core/model/codes.h"
#include "core/stats/kick_plays.h"

namespace tally {

namespace {

void KeepLongest(SeasonSum& longest, int value) {
    longest = std::max<SeasonSum>(longest, value);
}

// A sack, and a rush, split a gain into yards gained and yards lost.
void AddRushYards(RusherRow& row, int gain) {
    if (gain < 1) {
        row.yardsLost += -gain;
    } else {
        row.yardsGained += gain;
    }
}

// Kick offs, onside kicks and punts: the tackler slots hold the kicking
// team's coverage.
bool IsKick(std::int32_t playType) {
    return playType == play_type::kKickOff || playType == play_type::kOnsideKick ||
           playType == play_type::kPunt;
}

}  // namespace

void Stat::ClearTables() {
    passers_.Clear();
    rushers_.Clear();
    receivers_.Clear();
    punters_.Clear();
    kickers_.Clear();
    returners_.Clear();
    defenders_.Clear();
}

void Stat::Reset() {
    ClearTables();
    gameFiles.clear();
}

Stat Stat::Figures() const {
    Stat figures;
    figures.teamName = teamName;
    figures.readJobs = readJobs;
    figures.passers_ = passers_;
    figures.rushers_ = rushers_;
    figures.receivers_ = receivers_;
    figures.punters_ = punters_;
    figures.kickers_ = kickers_;
    figures.returners_ = returners_;
    figures.defenders_ = defenders_;
    return figures;
}

void Stat::Compute(const Game& gameBeingRecorded, const LeagueOptions& options) {
    ClearTables();
    AddGame(gameBeingRecorded, options);
    Finish(0);
}

void Stat::AddGame(const Game& game, const LeagueOptions& options) {
    if (const std::optional<Side> side = AnalysedSide(game, teamName.view())) {
        const std::vector<PlayFacts> plays = FactsOfPlays(game);
        AddAnalysedGame({*side, plays}, options);
    }
}

GameReadReport Stat::Compute(const LeagueOptions& options, GameReading reading) {
    ClearTables();
    GameReadReport report = ForEachAnalysedGame(
        gameFiles, teamName.view(), reading,
        [&](const AnalysedGame& game) { AddAnalysedGame(game, options); }, readJobs);
    // A game of other teams, or one that could not be read, is no game of this team's.
    Finish(static_cast<std::int32_t>(report.analysed));
    return report;
}

void Stat::AddAnalysedGame(const AnalysedGame& game, const LeagueOptions& options) {
    const std::uint8_t ours = static_cast<std::uint8_t>(game.side);
    for (const PlayFacts& play : game.plays) {
        if (play.homeHasBall == ours) {
            AddOwnPlay(play, options);
        } else {
            AddOpponentPlay(play, options);
        }
    }
}

void Stat::AddOwnPlay(const PlayFacts& play, const LeagueOptions& options) {
    const auto& slot = play.players;
    const bool touchdown = play.scoreType == score_type::kTouchdown;
    switch (play.playType) {
        case play_type::kPass: {
            const int gain = NetGain(play, options);
            if (PasserRow* passer = passers_.Ensure(slot[kPasserSlot])) {
                switch (play.passResult) {
                    case pass_result::kCompletion:
                        passer->attempts += 1;
                        passer->completions += 1;
                        passer->yards += gain;
                        KeepLongest(passer->longest, gain);
                        passer->touchdowns += touchdown ? 1 : 0;
                        break;
                    case pass_result::kIncompletion:
                        passer->attempts += 1;
                        break;
                    case pass_result::kInterception:
                        passer->attempts += 1;
                        passer->interceptions += 1;
                        break;
                    case pass_result::kSack:
                        // A sack is the passer's rush, not a pass.
                        if (RusherRow* rusher = rushers_.Ensure(slot[kPasserSlot])) {
                            rusher->attempts += 1;
                            AddRushYards(*rusher, gain);
                        }
                        break;
                    default:
                        break;
                }
            }
            if (play.passResult == pass_result::kCompletion) {
                if (ReceiverRow* receiver = receivers_.Ensure(slot[kRusherSlot])) {
                    receiver->receptions += 1;
                    receiver->yards += gain;
                    KeepLongest(receiver->longest, gain);
                    receiver->touchdowns += touchdown ? 1 : 0;
                }
            }
            break;
        }
        case play_type::kRush:
            if (RusherRow* rusher = rushers_.Ensure(slot[kRusherSlot])) {
                const int gain = NetGain(play, options);
                rusher->attempts += 1;
                AddRushYards(*rusher, gain);
                KeepLongest(rusher->longest, gain);
                rusher->touchdowns += touchdown ? 1 : 0;
            }
            break;
        case play_type::kPunt:
            if (PunterRow* punter = punters_.Ensure(slot[kPasserSlot])) {
                punter->punts += 1;
                if (play.kickResult == kick_result::kBlockedPunt) {
                    // A blocked punt counts as a punt of no yards.
                    punter->blocked += 1;
                } else {
                    if (play.kickResult == kick_result::kTouchback) {
                        punter->touchbacks += 1;
                    } else if (play.kickSpot.yard < 20) {
                        punter->inside20 += 1;
                    }
                    const int distance = KickDistance(play, options);
                    punter->yards += distance;
                    KeepLongest(punter->longest, distance);
                }
            }
            break;
        case play_type::kFieldGoal:
            if (KickerRow* kicker = kickers_.Ensure(slot[kPasserSlot])) {
                kicker->fieldGoalAttempts += 1;
                if (play.kickResult == kick_result::kBlockedFieldGoal) {
                    kicker->fieldGoalsBlocked += 1;
                } else if (play.kickResult == kick_result::kGood) {
                    kicker->fieldGoalsGood += 1;
                    KeepLongest(kicker->longestFieldGoal, FieldGoalDistance(play, options));
                }
            }
            break;
        case play_type::kExtraPoint:
            if (KickerRow* kicker = kickers_.Ensure(slot[kPasserSlot])) {
                kicker->extraPointAttempts += 1;
                if (play.kickResult == kick_result::kBlockedFieldGoal) {
                    kicker->extraPointsBlocked += 1;
                } else if (play.kickResult == kick_result::kGood) {
                    kicker->extraPointsGood += 1;
                }
            }
            break;
        default:
            break;
    }

    if (IsKick(play.playType)) {
        if (DefenderRow* tackler = defenders_.Ensure(slot[kTacklerSlot])) {
            tackler->tackles += 1;
        }
        if (DefenderRow* assist = defenders_.Ensure(slot[kAssistSlot])) {
            assist->assists += 1;
        }
    }
    // On a kick the receiving side fumbled and the kicking team came up with
    // the ball; on the team's other plays the opponent recovered.
    if (ReceivingSideFumbles(play.playType)) {
        CreditRecovery(play);
    }
}

void Stat::CreditRecovery(const PlayFacts& play) {
    if (play.fumbleType == fumble_type::kLost) {
        if (DefenderRow* recoverer = defenders_.Ensure(play.players[kRecoverySlot])) {
            recoverer->fumbleRecoveries += 1;
        }
    }
}

void Stat::AddOpponentPlay(const PlayFacts& play, const LeagueOptions& options) {
    const auto& slot = play.players;
    if (!IsKick(play.playType)) {
        if (DefenderRow* tackler = defenders_.Ensure(slot[kTacklerSlot])) {
            tackler->tackles += 1;
        }
        if (DefenderRow* assist = defenders_.Ensure(slot[kAssistSlot])) {
            assist->assists += 1;
        }
        if (!ReceivingSideFumbles(play.playType)) {
            CreditRecovery(play);
        }
        if (play.passResult == pass_result::kSack) {
            // On a sack the tackler slot holds the sacker.
            if (DefenderRow* sacker = defenders_.Ensure(slot[kTacklerSlot])) {
                sacker->sacks += 1;
            }
        }
        if (play.playType == play_type::kPass && play.passResult == pass_result::kInterception) {
            if (DefenderRow* interceptor = defenders_.Ensure(slot[kInterceptorSlot])) {
                interceptor->interceptions += 1;
                if (play.scoreType == score_type::kDefensiveTouchdown) {
                    interceptor->interceptionTouchdowns += 1;
                }
            }
        }
        const bool placeKick =
            play.playType == play_type::kFieldGoal || play.playType == play_type::kExtraPoint;
        if (placeKick && play.kickResult == kick_result::kBlockedFieldGoal) {
            // The field goal entry keeps the blocker in the tackler slot.
            if (DefenderRow* blocker = defenders_.Ensure(slot[kTacklerSlot])) {
                blocker->blockedFieldGoals += 1;
            }
        }
        return;
    }

    // Only a punt or a kick off that was run back has a returner to credit.
    const bool returnable =
        play.playType == play_type::kPunt || play.playType == play_type::kKickOff;
    if (!returnable || play.kickResult != kick_result::kRunback) {
        return;
    }
    ReturnerRow* returner = returners_.Ensure(slot[kRusherSlot]);
    if (returner == nullptr) {
        return;
    }
    const int yards = ReturnYards(play, options);
    const bool touchdown = play.scoreType == score_type::kTouchdownOnRunback;
    if (play.playType == play_type::kPunt) {
        returner->puntReturns += 1;
        returner->puntReturnYards += yards;
        KeepLongest(returner->longestPuntReturn, yards);
        returner->puntReturnTouchdowns += touchdown ? 1 : 0;
    } else {
        returner->kickOffReturns += 1;
        returner->kickOffReturnYards += yards;
        KeepLongest(returner->longestKickOffReturn, yards);
        returner->kickOffReturnTouchdowns += touchdown ? 1 : 0;
    }
}

}  // namespace tally
