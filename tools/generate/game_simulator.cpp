#include "tools/generate/game_simulator.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "core/model/codes.h"

namespace tally {

namespace {

// The uniform numbers of a team by the part each plays in a game.
struct Squad {
    std::vector<int> quarterbacks, runners, fullbacks, receivers, tightEnds, linemen;
    std::vector<int> kickers, punters, frontSeven, linebackers, backs;

    bool empty() const {
        return quarterbacks.empty() || runners.empty() || receivers.empty() || kickers.empty() ||
               punters.empty() || linebackers.empty() || backs.empty() || frontSeven.empty();
    }
};

Squad SquadOf(const Team& team) {
    Squad s;
    for (const Player& p : team.players()) {
        const int n = p.number;
        switch (p.defensivePosition != 0 ? p.defensivePosition : p.offensivePosition) {
            case position::kQuarterback:
                s.quarterbacks.push_back(n);
                break;
            case position::kKicker:
            case position::kPlacekicker:
                s.kickers.push_back(n);
                break;
            case position::kPunter:
                s.punters.push_back(n);
                break;
            case position::kRunningBack:
            case position::kTailback:
                s.runners.push_back(n);
                break;
            case position::kFullback:
                s.fullbacks.push_back(n);
                break;
            case position::kWideReceiver:
            case position::kFlanker:
            case position::kSplitEnd:
                s.receivers.push_back(n);
                break;
            case position::kTightEnd:
                s.tightEnds.push_back(n);
                break;
            case position::kCenter:
            case position::kOffensiveLine:
            case position::kGuard:
            case position::kTackle:
            case position::kOffensiveTackle:
                s.linemen.push_back(n);
                break;
            case position::kDefensiveLine:
            case position::kDefensiveTackle:
            case position::kDefensiveEnd:
                s.frontSeven.push_back(n);
                break;
            case position::kLinebacker:
                s.linebackers.push_back(n);
                break;
            case position::kCornerback:
            case position::kSafety:
            case position::kFreeSafety:
            case position::kStrongSafety:
            case position::kDefensiveBack:
                s.backs.push_back(n);
                break;
            default:
                break;
        }
    }
    if (s.fullbacks.empty()) {
        s.fullbacks = s.runners;
    }
    if (s.tightEnds.empty()) {
        s.tightEnds = s.receivers;
    }
    if (s.linemen.empty()) {
        s.linemen = s.frontSeven;
    }
    return s;
}

// One line of the log, built key by key.
class LineText {
  public:
    explicit LineText(std::string_view verb) : text_(verb) {}
    LineText& Key(std::string_view key, std::string_view value) {
        text_ += ' ';
        text_ += key;
        text_ += '=';
        text_ += value;
        return *this;
    }
    LineText& Key(std::string_view key, int value) { return Key(key, std::to_string(value)); }
    const std::string& str() const { return text_; }

  private:
    std::string text_;
};

// Picks from a list with weights for its first entries; later entries share the last weight.
int PickOf(Prng& random, const std::vector<int>& numbers, std::initializer_list<int> weights) {
    if (numbers.empty()) {
        return 0;
    }
    std::vector<int> w(weights);
    w.resize(numbers.size(), w.empty() ? 1 : w.back());
    int total = 0;
    for (int x : w) {
        total += x;
    }
    int pick = random.Below(total);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (pick < w[i]) {
            return numbers[i];
        }
        pick -= w[i];
    }
    return numbers.back();
}

int Any(Prng& random, const std::vector<int>& numbers) {
    return numbers.empty() ? 0 : numbers[random.Below(static_cast<int>(numbers.size()))];
}

struct PenaltyKind {
    int code;
    int yards;
    bool automaticFirstDown;
    bool beforeSnap;
};

// Common fouls and their usual yardage, weighted roughly as games call them.
constexpr std::array kOffensiveFouls = {
    PenaltyKind{5, 5, false, true},     // false start
    PenaltyKind{4, 10, false, false},   // holding
    PenaltyKind{3, 5, false, true},     // delay of game
    PenaltyKind{6, 5, false, true},     // illegal formation
    PenaltyKind{15, 10, false, false},  // offensive pass interference
    PenaltyKind{12, 15, false, false},  // illegal block
    PenaltyKind{22, 15, false, false},  // unsportsmanlike conduct
};
constexpr std::array kOffensiveWeights = {30, 35, 10, 8, 6, 6, 5};

constexpr std::array kDefensiveFouls = {
    PenaltyKind{2, 5, false, true},     // offside
    PenaltyKind{3, 5, false, true},     // encroachment
    PenaltyKind{4, 15, false, false},   // pass interference
    PenaltyKind{5, 5, true, false},     // holding
    PenaltyKind{7, 15, true, false},    // roughing the passer
    PenaltyKind{6, 5, false, true},     // neutral zone infraction
    PenaltyKind{10, 15, false, false},  // unnecessary roughness
    PenaltyKind{12, 15, false, false},  // flagrant face mask
};
constexpr std::array kDefensiveWeights = {25, 8, 18, 20, 8, 8, 8, 5};

template <std::size_t N>
int WeightedIndex(Prng& random, const std::array<int, N>& weights) {
    int total = 0;
    for (int w : weights) {
        total += w;
    }
    int pick = random.Below(total);
    for (std::size_t i = 0; i < N; ++i) {
        if (pick < weights[i]) {
            return static_cast<int>(i);
        }
        pick -= weights[i];
    }
    return static_cast<int>(N) - 1;
}

class Simulator {
  public:
    Simulator(const Team& home, const Team& visitor, const LeagueOptions& options,
              std::uint64_t seed, const GameOptions& shape)
        : random_(seed),
          options_(options),
          shape_(shape),
          squads_{SquadOf(home), SquadOf(visitor)} {}

    SimulatedGame Run() {
        SimulatedGame out;
        if (squads_[0].empty() || squads_[1].empty()) {
            return out;  // a team without the players a game needs: no actions
        }
        clock_ = QuarterSeconds();
        const bool homeKicks = random_.Percent(50);
        openingKickerHome_ = homeKicks;
        Emit(LineText("start").Key("kicking", homeKicks ? "home" : "visitor").str());
        StartKickOff(homeKicks, options_.kickOffFrom);
        KickOff();
        while (!Done()) {
            if (conversion_) {
                Try();
            } else if (clock_ == 0) {
                if (!EndQuarter()) {
                    break;
                }
            } else if (kickOff_) {
                KickOff();
            } else {
                MaybeTimeOut();
                if (!Done()) {
                    Snap();
                }
            }
        }
        out.log = std::move(log_);
        out.plays = plays_;
        out.homeScore = score_[0];
        out.visitorScore = score_[1];
        out.overtime = quarter_ >= 4;
        return out;
    }

  private:
    // --- the situation, kept as the engine keeps it -------------------------
    int QuarterSeconds() const { return options_.minutesPerQuarter * 60; }
    int Own() const { return homeBall_ ? pos_ : kField - pos_; }
    void SetOwn(int own) { pos_ = homeBall_ ? own : kField - own; }
    const Squad& Offense() const { return squads_[homeBall_ ? 0 : 1]; }
    const Squad& Defense() const { return squads_[homeBall_ ? 1 : 0]; }
    static const char* SideName(bool home) { return home ? "home" : "visitor"; }
    bool Done() const {
        return over_ || (shape_.stopAfterPlays > 0 && plays_ >= shape_.stopAfterPlays);
    }

    // A spot `own` yards from the goal line of the side `offenseHome` names.
    static std::string Spot(bool offenseHome, int own) {
        const int absolute = offenseHome ? own : kField - own;
        return absolute <= kHalf ? "H" + std::to_string(absolute)
                                 : "V" + std::to_string(kField - absolute);
    }
    std::string OwnSpot(int own) const { return Spot(homeBall_, own); }

    void Emit(const std::string& line) {
        log_ += line;
        log_ += '\n';
    }
    void Record(const LineText& line) {
        Emit(line.str());
        ++plays_;
    }

    void Tick(int seconds) { clock_ = std::max(0, clock_ - seconds * shape_.tempoPercent / 100); }
    std::string ClockText() const {
        char text[16];
        std::snprintf(text, sizeof text, "%d:%02d", clock_ / 60, clock_ % 60);
        return text;
    }

    void AddPoints(bool home, int points) {
        score_[home ? 0 : 1] += points;
        if (quarter_ >= 4) {
            over_ = true;  // overtime ends at the first score
        }
    }

    // After a kick is returned to the receiving side's `endOwn` (a touchdown at
    // the far goal line); a fumble lost on the return gives the ball back.
    void AfterReturn(bool kickerHome, int endOwn, bool lost) {
        if (endOwn >= kField) {
            TouchdownFor(!kickerHome);
            down_ = 0;
            toGo_ = 10;
            return;
        }
        homeBall_ = !kickerHome;
        SetOwn(endOwn);  // the spot is measured from the receiving side's goal line
        if (lost) {
            homeBall_ = kickerHome;
        }
        FirstDown();
    }

    // The shared rules after a score (first step of the engine's adjustment).
    void TouchdownFor(bool scorerHome) {
        AddPoints(scorerHome, 6);
        homeBall_ = scorerHome;
        SetOwn(kField - 2);
        toGo_ = 2;
        conversion_ = true;
        kickOff_ = false;
    }
    void KickOffBy(bool kickerHome, int fromOwn) {
        conversion_ = false;
        StartKickOff(kickerHome, fromOwn);
    }
    void StartKickOff(bool kickerHome, int fromOwn) {
        homeBall_ = kickerHome;
        SetOwn(fromOwn);
        down_ = 0;
        toGo_ = 10;
        kickOff_ = true;
    }
    void ChangePossession() {
        homeBall_ = !homeBall_;
        FirstDown();
    }
    // A new set of downs at the spot, as the engine sets it: 10 to go, or first
    // and goal inside the ten.
    void FirstDown() {
        down_ = 0;
        toGo_ = FirstDownDistance(Own());
    }
    static int FirstDownDistance(int own) {
        const int toGoal = kField - own;
        return toGoal > 0 && toGoal < 10 ? toGoal : 10;
    }

    // The down-and-distance rule after a rush or pass without a turnover:
    // true for a turnover on downs, which a score on the play never is.
    // Answers the first-down question, which a play that scores is not asked.
    bool DownAndDistance(LineText& line, int net, bool scored) {
        if (net == toGo_ && !scored && !conversion_) {
            line.Key("first-down", "yes");
        }
        if (net >= toGo_) {
            down_ = 0;
            toGo_ = FirstDownDistance(Own() + net);
            return false;
        }
        if (down_ >= 3) {
            return !scored;
        }
        ++down_;
        toGo_ -= net;
        return false;
    }

    // --- plays ----------------------------------------------------------------
    void Snap() {
        if (down_ == 3 && !GoForIt()) {
            if (kField - Own() + 17 <= 55) {
                FieldGoal();
            } else {
                Punt();
            }
            return;
        }
        if (random_.Percent(7)) {
            Penalty();
            return;
        }
        const bool pass = down_ == 2 ? (toGo_ <= 2 ? random_.Percent(40) : random_.Percent(82))
                                     : random_.Percent(down_ == 0 ? 45 : 52);
        if (pass) {
            Pass();
        } else {
            Rush();
        }
    }

    bool GoForIt() {
        const bool trailingLate = quarter_ >= 3 && Trailing() && clock_ < 300;
        if (trailingLate) {
            return true;
        }
        if (toGo_ <= 1 && Own() >= 45 && Own() <= 70) {
            return random_.Percent(45);
        }
        return false;
    }
    bool Trailing() const {
        const int mine = score_[homeBall_ ? 0 : 1];
        const int theirs = score_[homeBall_ ? 1 : 0];
        return mine < theirs;
    }

    int RushGain() {
        switch (random_.Weighted({30, 52, 56, 38, 19, 4, 1})) {
            case 0:
                return -random_.Between(1, 4);
            case 1:
                return random_.Between(0, 2);
            case 2:
                return random_.Between(3, 5);
            case 3:
                return random_.Between(6, 9);
            case 4:
                return random_.Between(10, 16);
            case 5:
                return random_.Between(17, 35);
            default:
                return random_.Between(36, 80);
        }
    }

    void AddTacklers(LineText& line, bool passPlay) {
        const Squad& d = Defense();
        const int group =
            passPlay ? random_.Weighted({10, 35, 55}) : random_.Weighted({30, 45, 25});
        const std::vector<int>& from = group == 0   ? d.frontSeven
                                       : group == 1 ? d.linebackers
                                                    : d.backs;
        const int tackler = Any(random_, from);
        line.Key("tackler", tackler);
        if (random_.Percent(35)) {
            int assist = Any(random_, d.linebackers);
            if (assist == tackler) {
                assist = Any(random_, d.frontSeven);
            }
            if (assist != tackler) {
                line.Key("assist", assist);
            }
        }
    }

    // Fumble block of a rush or a completion: true when the defense recovered.
    bool MaybeFumble(LineText& line, int chancePerThousand) {
        if (random_.Below(1000) >= chancePerThousand) {
            return false;
        }
        const bool lost = random_.Percent(55);
        const bool recovererHome = lost ? !homeBall_ : homeBall_;
        const Squad& team = lost ? Defense() : Offense();
        line.Key("recovery", SideName(recovererHome));
        line.Key("recoverer", lost ? Any(random_, team.linebackers) : Any(random_, team.linemen));
        return lost;
    }

    // Ends a rush or pass that reached `finalOwn`: score, down and distance,
    // clock after a turnover, then the engine's possession rules.
    void FinishScrimmage(LineText& line, int finalOwn, bool turnover, bool intercepted) {
        const int net = finalOwn - Own();
        const bool offenseHome = homeBall_;
        int scoreType = 0;
        if (finalOwn >= kField) {
            scoreType = conversion_ ? 6 : 1;
        } else if (finalOwn <= 0) {
            scoreType = turnover || intercepted ? (conversion_ ? 7 : 3) : 8;
        }
        bool onDowns = false;
        if (!turnover && !intercepted) {
            onDowns = DownAndDistance(line, net, scoreType != 0);
        }
        if (turnover || intercepted || onDowns) {
            line.Key("clock", ClockText());
        }
        Record(line);
        SetOwn(std::clamp(finalOwn, 0, kField));

        const bool wasTry = conversion_;
        if (scoreType == 1) {
            TouchdownFor(offenseHome);
        } else if (scoreType == 3) {
            TouchdownFor(!offenseHome);
            down_ = 0;
            toGo_ = 10;
        } else if (scoreType == 8) {
            AddPoints(!offenseHome, 2);
            KickOffBy(offenseHome, options_.safetyKickFrom);
        } else if (wasTry) {
            if (scoreType == 6) {
                AddPoints(offenseHome, 2);
            }
            if (scoreType == 7) {
                AddPoints(!offenseHome, 2);
            }
            KickOffBy(offenseHome, options_.kickOffFrom);
        } else if (turnover || intercepted || onDowns) {
            ChangePossession();
        }
    }

    void Rush() {
        const Squad& o = Offense();
        LineText line("rush");
        const int rusher = conversion_          ? PickOf(random_, o.runners, {70, 30})
                           : random_.Percent(7) ? o.quarterbacks.front()
                                                : PickOf(random_, o.runners, {50, 22, 8});
        line.Key("rusher", rusher);
        line.Key("type", random_.Between(1, 12));
        int finalOwn = std::clamp(Own() + RushGain(), 0, kField);
        if (conversion_) {
            finalOwn = random_.Percent(50) ? kField : Own() + random_.Between(-2, 1);
        }
        const bool lost = finalOwn < kField && MaybeFumble(line, 15);
        if (finalOwn < kField) {
            AddTacklers(line, false);
        }
        line.Key("to", OwnSpot(finalOwn));
        Tick(random_.Between(28, 40));
        FinishScrimmage(line, finalOwn, lost, false);
    }

    void Pass() {
        const Squad& o = Offense();
        const int own = Own();
        LineText line("pass");
        line.Key("qb", random_.Percent(97) ? o.quarterbacks.front() : o.quarterbacks.back());
        const int receiver = random_.Percent(74) ? PickOf(random_, o.receivers, {30, 25, 15, 8, 5})
                             : random_.Percent(60) ? PickOf(random_, o.tightEnds, {12, 5})
                                                   : PickOf(random_, o.runners, {8, 4});
        const int result = random_.Weighted({620, 310, 50, 25});
        const int room = kField - own;
        if (result == 0) {  // complete
            line.Key("result", "complete").Key("receiver", receiver);
            int air = std::min(
                room, random_.Percent(5) ? random_.Between(25, 50) : random_.Between(-2, 14));
            if (conversion_) {
                air = std::min(room, random_.Between(0, 3));
            }
            const int catchOwn = std::clamp(own + air, 1, kField);
            int finalOwn = std::min(
                kField,
                catchOwn + (random_.Percent(15) ? random_.Between(5, 25) : random_.Between(0, 5)));
            if (conversion_ && finalOwn < kField && random_.Percent(45)) {
                finalOwn = kField;
            }
            bool lost = false;
            if (finalOwn < kField) {
                lost = MaybeFumble(line, 10);
                AddTacklers(line, true);
            }
            line.Key("at", OwnSpot(std::min(catchOwn, kField - 1))).Key("to", OwnSpot(finalOwn));
            Tick(random_.Between(26, 38));
            FinishScrimmage(line, finalOwn, lost, false);
        } else if (result == 1) {  // incomplete
            line.Key("result", "incomplete").Key("receiver", receiver);
            Tick(random_.Between(5, 8));
            FinishScrimmage(line, own, false, false);
        } else if (result == 2) {  // sack
            line.Key("result", "sack");
            const Squad& d = Defense();
            line.Key("tackler", random_.Percent(70) ? Any(random_, d.frontSeven)
                                                    : Any(random_, d.linebackers));
            const int finalOwn = std::max(0, own - random_.Between(3, 11));
            line.Key("to", OwnSpot(finalOwn));
            Tick(random_.Between(30, 38));
            FinishScrimmage(line, finalOwn, false, false);
        } else {  // interception, returned toward the passer's goal
            const Squad& d = Defense();
            line.Key("result", "interception").Key("receiver", receiver);
            line.Key("interceptor", PickOf(random_, d.backs, {3, 3, 2}));
            const int catchOwn = std::clamp(own + random_.Between(5, 35), 1, kField - 1);
            const int back = random_.Percent(3) ? kField : random_.Between(0, 25);
            const int finalOwn = std::max(0, catchOwn - back);
            line.Key("at", OwnSpot(catchOwn)).Key("to", OwnSpot(finalOwn));
            Tick(random_.Between(10, 16));
            FinishScrimmage(line, finalOwn, false, true);
        }
    }

    void Penalty() {
        const bool offensive = random_.Percent(45);
        const int own = Own();
        if (offensive) {
            const PenaltyKind foul = kOffensiveFouls[WeightedIndex(random_, kOffensiveWeights)];
            const int yards = std::min(foul.yards, own / 2);
            LineText line("offensive-penalty");
            line.Key("penalty", foul.code).Key("on", Any(random_, Offense().linemen));
            line.Key("yards", yards).Key("to", OwnSpot(own - yards));
            toGo_ += yards;
            line.Key("down", down_ + 1).Key("to-go", toGo_);
            Record(line);
            SetOwn(own - yards);
            Tick(foul.beforeSnap ? 0 : random_.Between(4, 8));
            return;
        }
        const PenaltyKind foul = kDefensiveFouls[WeightedIndex(random_, kDefensiveWeights)];
        const int yards = std::min(foul.yards, (kField - own) / 2);
        LineText line("defensive-penalty");
        line.Key("penalty", foul.code).Key("on", Any(random_, Defense().backs));
        // Choosing the foul proposes its usual yards and, when they exactly
        // make the distance, asks about the first down.
        if (!foul.automaticFirstDown && toGo_ - foul.yards == 0) {
            line.Key("first-down", "yes");
        }
        const int newOwn = own + yards;
        line.Key("yards", yards).Key("to", OwnSpot(newOwn));
        if (foul.automaticFirstDown || yards >= toGo_) {
            down_ = 0;
            toGo_ = std::min(10, kField - newOwn);
        } else {
            toGo_ -= yards;
        }
        line.Key("down", down_ + 1).Key("to-go", toGo_);
        Record(line);
        SetOwn(newOwn);
        Tick(foul.beforeSnap ? 0 : random_.Between(4, 8));
    }

    void MaybeTimeOut() {
        const bool lateInHalf = (quarter_ == 1 || quarter_ == 3) && clock_ < 150;
        if (!lateInHalf && !random_.Percent(1)) {
            return;
        }
        const bool defenseCalls = random_.Percent(60);
        const bool home = defenseCalls ? !homeBall_ : homeBall_;
        int& used = timeOuts_[home ? 0 : 1];
        if (used >= options_.timeOutsPerHalf || !random_.Percent(lateInHalf ? 30 : 100)) {
            return;
        }
        ++used;
        Record(LineText(std::string("time-out ") + SideName(home)));
    }

    void FieldGoal() {
        const Squad& o = Offense();
        const int own = Own();
        const int distance = kField - own + 17;
        const int chance = distance <= 30 ? 95 : distance <= 40 ? 87 : distance <= 50 ? 72 : 52;
        LineText line("field-goal");
        line.Key("kicker", o.kickers.front());
        Tick(random_.Between(4, 6));
        if (random_.Percent(chance)) {
            line.Key("result", "good");
            Record(line);
            AddPoints(homeBall_, 3);
            KickOffBy(homeBall_, options_.kickOffFrom);
            return;
        }
        const int miss = random_.Weighted({35, 35, 20, 10});
        static constexpr const char* kMisses[] = {"wide-left", "wide-right", "short", "blocked"};
        line.Key("result", kMisses[miss]);
        if (miss == 3) {
            line.Key("blocker", Any(random_, Defense().frontSeven));
        }
        // The ball goes over at the spot of the kick, or the defense's 20.
        const int kickOwn = std::max(1, own - 7);
        line.Key("to", OwnSpot(kickOwn));
        line.Key("clock", ClockText());
        Record(line);
        const int defenseOwn = std::max(20, kField - kickOwn);
        SetOwn(kField - defenseOwn);
        ChangePossession();
    }

    void Punt() {
        const Squad& kicking = Offense();
        const Squad& receiving = Defense();
        const bool kickerHome = homeBall_;
        const int own = Own();
        LineText line("punt");
        line.Key("punter", kicking.punters.front());
        Tick(random_.Between(10, 15));
        if (random_.Percent(1)) {  // blocked, the receiving side falls on it behind the line
            const int at = std::max(1, own - random_.Between(3, 10));
            line.Key("blocked", "yes").Key("punted-to", OwnSpot(at)).Key("to", OwnSpot(at));
            line.Key("clock", ClockText());
            Record(line);
            SetOwn(at);
            ChangePossession();
            return;
        }
        const int landing = own + random_.Between(34, 54);
        const int returner = PickOf(random_, receiving.backs, {5, 3, 1});
        if (landing >= kField) {
            line.Key("result", "touchback");
            line.Key("punted-to", Spot(!kickerHome, 0)).Key("to", Spot(!kickerHome, 20));
            line.Key("clock", ClockText());
            Record(line);
            SetOwn(kField - 20);
            ChangePossession();
            return;
        }
        const int caughtAt = kField - landing;  // from the receiving side's goal
        int endOwn = caughtAt;                  // the receiving side's spot afterwards
        int kind = random_.Weighted({50, 25, caughtAt < 20 ? 25 : 8, 10});
        line.Key("punted-to", Spot(!kickerHome, caughtAt));
        if (kind == 0) {
            line.Key("result", "returned").Key("returner", returner);
            const int back = random_.Below(100) < 1 ? kField
                             : random_.Percent(8)   ? random_.Between(15, 45)
                                                    : random_.Between(0, 12);
            endOwn = std::min(kField, caughtAt + back);
            bool lost = false;
            if (endOwn < kField && random_.Below(1000) < 8) {
                lost = true;
                line.Key("recovery", SideName(kickerHome))
                    .Key("recoverer", Any(random_, kicking.linebackers));
            }
            if (endOwn < kField) {
                line.Key("tackler", Any(random_, kicking.linebackers));
            }
            line.Key("to", Spot(!kickerHome, endOwn)).Key("clock", ClockText());
            Record(line);
            AfterReturn(kickerHome, endOwn, lost);
            return;
        }
        line.Key("result", kind == 1 ? "fair-catch" : kind == 2 ? "downed" : "out-of-bounds");
        if (kind == 1) {
            line.Key("returner", returner);
        }
        line.Key("to", Spot(!kickerHome, endOwn)).Key("clock", ClockText());
        Record(line);
        homeBall_ = !kickerHome;
        SetOwn(endOwn);
        down_ = 0;
        toGo_ = 10;
    }

    void KickOff() {
        const Squad& kicking = Offense();
        const Squad& receiving = Defense();
        const bool kickerHome = homeBall_;
        const int own = Own();
        kickOff_ = false;
        LineText line("kick-off");
        line.Key("kicker", kicking.kickers.front());
        Tick(random_.Between(5, 8));
        const bool onside = quarter_ == 3 && Trailing() && clock_ < 150 &&
                            score_[homeBall_ ? 1 : 0] - score_[homeBall_ ? 0 : 1] <= 16;
        if (onside) {
            const bool recovered = random_.Percent(15);
            const int at = own + random_.Between(10, 13);
            line.Key("onside", recovered ? "successful" : "unsuccessful");
            line.Key("kicked-to", OwnSpot(at)).Key("to", OwnSpot(at)).Key("clock", ClockText());
            Record(line);
            SetOwn(at);
            down_ = 0;
            toGo_ = 10;
            if (!recovered) {
                homeBall_ = !kickerHome;  // the receivers recovered it where it stopped
            }
            return;
        }
        const int landing = own + random_.Between(55, 75);
        const int kind = random_.Weighted({landing >= kField ? 60 : 2, 2, 3});
        if (kind == 0) {
            line.Key("result", "touchback");
            line.Key("kicked-to", Spot(!kickerHome, 0)).Key("to", Spot(!kickerHome, 20));
            line.Key("clock", ClockText());
            Record(line);
            homeBall_ = !kickerHome;
            SetOwn(20);
            down_ = 0;
            toGo_ = 10;
            return;
        }
        if (kind == 1) {
            line.Key("result", "out-of-bounds").Key("rekick", "no");
            line.Key("kicked-to", Spot(!kickerHome, 0)).Key("to", Spot(!kickerHome, 35));
            line.Key("clock", ClockText());
            Record(line);
            homeBall_ = !kickerHome;
            SetOwn(35);
            down_ = 0;
            toGo_ = 10;
            return;
        }
        const int caughtAt = std::max(0, kField - landing);
        const int back = random_.Below(1000) < 7 ? kField
                         : random_.Percent(6)    ? random_.Between(30, 60)
                                                 : random_.Between(12, 30);
        const int endOwn = std::min(kField, caughtAt + back);
        line.Key("result", "returned").Key("returner", PickOf(random_, receiving.backs, {5, 3, 1}));
        line.Key("kicked-to", Spot(!kickerHome, caughtAt));
        bool lost = false;
        if (endOwn < kField) {
            if (random_.Below(1000) < 6) {
                lost = true;
                line.Key("recovery", SideName(kickerHome))
                    .Key("recoverer", Any(random_, kicking.linebackers));
            }
            line.Key("tackler", Any(random_, kicking.linebackers));
        }
        line.Key("to", Spot(!kickerHome, endOwn)).Key("clock", ClockText());
        Record(line);
        AfterReturn(kickerHome, endOwn, lost);
    }

    // The try after a touchdown: a kick, or now and then two points.
    void Try() {
        const int lead = score_[homeBall_ ? 0 : 1] - score_[homeBall_ ? 1 : 0];
        const bool late = quarter_ == 3 && clock_ < 600;
        const bool goForTwo =
            (late && (lead == -2 || lead == 1 || lead == -5)) || random_.Percent(4);
        if (!goForTwo) {
            LineText line("extra-point");
            line.Key("kicker", Offense().kickers.front());
            const int result = random_.Weighted({94, 2, 2, 2});
            static constexpr const char* kResults[] = {"good", "wide-left", "wide-right",
                                                       "blocked"};
            line.Key("result", kResults[result]);
            if (result == 3) {
                line.Key("blocker", Any(random_, Defense().frontSeven));
            }
            Record(line);
            if (result == 0) {
                AddPoints(homeBall_, 1);
            }
            KickOffBy(homeBall_, options_.kickOffFrom);
            return;
        }
        if (random_.Percent(50)) {
            Rush();
        } else {
            Pass();
        }
    }

    // The clock has run out: the next quarter, the second half's kick off,
    // overtime for a tied game, or the end. False when the game is over.
    bool EndQuarter() {
        if (quarter_ == 1) {
            const bool kickerHome = !openingKickerHome_;
            Emit(LineText("quarter up").Key("kicking", SideName(kickerHome)).str());
            quarter_ = 2;
            clock_ = QuarterSeconds();
            timeOuts_ = {0, 0};
            StartKickOff(kickerHome, options_.kickOffFrom);
            conversion_ = false;
            KickOff();
            return true;
        }
        if (quarter_ == 0 || quarter_ == 2) {
            Emit("quarter up");
            ++quarter_;
            clock_ = QuarterSeconds();
            return true;
        }
        if (quarter_ == 3 && score_[0] == score_[1]) {
            Emit("quarter up");
            quarter_ = 4;
            clock_ = std::min(QuarterSeconds(), 600);
            timeOuts_ = {0, 0};
            const bool kickerHome = random_.Percent(50);
            Emit(std::string("possession ") + SideName(kickerHome));
            Emit("ball-on " + Spot(kickerHome, options_.kickOffFrom));
            StartKickOff(kickerHome, options_.kickOffFrom);
            KickOff();
            return true;
        }
        if (quarter_ == 3) {
            // The scorer closes the fourth quarter: the game file tells a
            // finished game from one stopped before its end.
            Emit("quarter up");
        }
        over_ = true;
        return false;
    }

    static constexpr int kHalf = 50;
    static constexpr int kField = 2 * kHalf;

    Prng random_;
    const LeagueOptions& options_;
    GameOptions shape_;
    std::array<Squad, 2> squads_;
    std::string log_;
    int plays_ = 0;

    bool homeBall_ = true;
    int pos_ = 35;  // yards from the home goal line
    int down_ = 0;
    int toGo_ = 10;
    int quarter_ = 0;
    int clock_ = 0;  // seconds left in the quarter
    bool conversion_ = false;
    bool kickOff_ = false;
    bool openingKickerHome_ = true;
    bool over_ = false;
    std::array<int, 2> score_{0, 0};
    std::array<int, 2> timeOuts_{0, 0};
};

}  // namespace

SimulatedGame SimulateGame(const Team& home, const Team& visitor, const LeagueOptions& options,
                           std::uint64_t seed, const GameOptions& shape) {
    return Simulator(home, visitor, options, seed, shape).Run();
}

}  // namespace tally
