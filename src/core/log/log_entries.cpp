#include "core/log/log_entries.h"

#include "core/entry/ball_on_entry.h"
#include "core/entry/defensive_penalty_entry.h"
#include "core/entry/entry_teams.h"
#include "core/entry/field_goal_entry.h"
#include "core/entry/kick_off_entry.h"
#include "core/entry/offensive_penalty_entry.h"
#include "core/entry/pass_entry.h"
#include "core/entry/punt_entry.h"
#include "core/entry/rush_entry.h"
#include "core/entry/to_go_entry.h"
#include "core/log/log_error.h"
#include "core/log/log_fill.h"

namespace tally {

namespace {

// Reads the values of one line; every lookup is by a key the grammar allows.
class LineValues {
  public:
    LineValues(const LogLine& line, Scorebook& book) : line_(line), book_(book) {}

    int number() const { return line_.number; }
    // The value as written, not copied: an entry line asks for a dozen keys.
    const std::string* Get(std::string_view key) const {
        const LogField* field = line_.Field(key);
        return field != nullptr ? &field->value : nullptr;
    }

    void Player(std::string_view key, PickerForm& picker, const Team& team) const {
        if (auto v = Get(key))
            FillPicker(picker, team, Typed(*v, team), line_.number);
    }
    void Spot(std::string_view key, SpotForm& spot) const {
        if (auto v = Get(key))
            FillSpot(spot, *v);
    }
    void Text(std::string_view key, std::string& edit) const {
        if (auto v = Get(key))
            edit = *v;
    }
    bool Yes(std::string_view key) const {
        const std::string* value = Get(key);
        return value != nullptr && *value == "yes";
    }

    // The "Fumble" group: recovery= ticks the box of the recovering team,
    // recoverer= names him from that team's roster.
    void Fumble(FumbleForm& fumble) const {
        if (auto side = Get("recovery")) {
            ClickFumbleBox(fumble, *side == "home" ? Side::kHome : Side::kVisitor);
        }
        if (auto who = Get("recoverer")) {
            const std::optional<Side> team = RecoveringTeam(fumble);
            if (!team) {
                throw LogError(line_.number, "recoverer needs recovery=home or recovery=visitor");
            }
            const Team& recovering = book_.game().TeamOf(*team);
            FillPicker(fumble.recoverer, recovering, Typed(*who, recovering), line_.number);
        }
    }

  private:
    // On the quick-entry line a number nobody on `team` wears is typed all
    // the same, as the number edit allows, and said.
    std::string Typed(const std::string& value, const Team& team) const {
        if (line_.strangers == nullptr || !NobodyWears(team, value))
            return value;
        const std::string& name = team.name.str();
        line_.strangers->push_back("#" + value + " is not on the " + name +
                                   (name.ends_with('s') ? "'" : "'s") + " roster");
        return value + "!";
    }

    const LogLine& line_;
    Scorebook& book_;
};

// Notes the form as its dialog opened (with the offense, before OK may hand
// the ball over) and as OK took it, for whoever writes the line back.
template <class Form>
void NoteOpened(AcceptedEntry* accepted, const Form& form, const Scorebook& book) {
    if (accepted == nullptr)
        return;
    accepted->opened = form;
    accepted->offense = book.state.offense();
    accepted->conversion = book.conversionPending();
}

template <class Form>
bool NoteAccepted(AcceptedEntry* accepted, const Form& form, bool ok) {
    if (accepted != nullptr)
        accepted->accepted = form;
    return ok;
}

bool RunRush(const LineValues& v, Scorebook& book, EntryServices& services,
             AcceptedEntry* accepted) {
    RushForm form = OpenRushEntry(book);
    NoteOpened(accepted, form, book);
    v.Player("qb", form.quarterback, OffenseTeam(book));
    v.Player("rusher", form.rusher, OffenseTeam(book));
    v.Player("tackler", form.tackler, DefenseTeam(book));
    v.Player("assist", form.assist, DefenseTeam(book));
    v.Text("yards", form.yardsMade);
    if (auto type = v.Get("type")) {
        form.rushType = FindCode(RushDescriptionItems(), *type, "rush description", v.number());
    }
    v.Fumble(form.fumble);
    v.Spot("to", form.finalSpot);
    return NoteAccepted(accepted, form, RushEntryOk(book, services, form));
}

bool RunPass(const LineValues& v, Scorebook& book, EntryServices& services,
             AcceptedEntry* accepted) {
    PassForm form = OpenPassEntry(book);
    NoteOpened(accepted, form, book);
    v.Player("qb", form.quarterback, OffenseTeam(book));
    v.Player("receiver", form.receiver, OffenseTeam(book));
    v.Player("tackler", form.tackler, DefenseTeam(book));
    v.Player("assist", form.assist, DefenseTeam(book));
    v.Player("interceptor", form.interceptor, DefenseTeam(book));
    if (auto result = v.Get("result")) {
        form.result = *result == "complete"     ? PassRadio::kComplete
                      : *result == "incomplete" ? PassRadio::kIncomplete
                      : *result == "sack"       ? PassRadio::kSack
                                                : PassRadio::kInterception;
    }
    v.Text("yards", form.yardsMade);
    v.Fumble(form.fumble);
    v.Spot("at", form.reception);
    v.Spot("to", form.finalSpot);
    return NoteAccepted(accepted, form, PassEntryOk(book, services, form));
}

bool RunKickOff(const LineValues& v, Scorebook& book, EntryServices& services,
                AcceptedEntry* accepted) {
    KickOffForm form = OpenKickOffEntry(book);
    NoteOpened(accepted, form, book);
    v.Player("kicker", form.kicker, OffenseTeam(book));
    v.Player("returner", form.returner, DefenseTeam(book));
    v.Player("tackler", form.tackler, OffenseTeam(book));
    v.Player("assist", form.assist, OffenseTeam(book));
    // The result buttons first: two of them fill the spot edits, which the
    // scorer may then still change.
    if (auto result = v.Get("result")) {
        if (*result == "touchback") {
            ClickKickOffTouchBack(form, book.options());
        } else if (*result == "out-of-bounds") {
            ClickKickOffOutOfBounds(form, book.options());
        } else if (*result == "fair-catch") {
            form.result = KickOffResult::kFairCatch;
        }
    }
    if (auto onside = v.Get("onside")) {
        ClickOnsideBox(form,
                       *onside == "successful" ? OnsideBox::kSuccessful : OnsideBox::kUnsuccessful);
    }
    v.Spot("kicked-to", form.kickedTo);
    v.Spot("to", form.finalSpot);
    v.Fumble(form.fumble);
    return NoteAccepted(accepted, form, KickOffEntryOk(book, services, form));
}

bool RunPunt(const LineValues& v, Scorebook& book, EntryServices& services,
             AcceptedEntry* accepted) {
    PuntForm form = OpenPuntEntry(book);
    NoteOpened(accepted, form, book);
    v.Player("punter", form.punter, OffenseTeam(book));
    v.Player("returner", form.returner, DefenseTeam(book));
    v.Player("tackler", form.tackler, OffenseTeam(book));
    v.Player("assist", form.assist, OffenseTeam(book));
    if (auto result = v.Get("result")) {
        if (*result == "touchback") {
            ClickPuntTouchBack(form, book.options());
        } else if (*result == "downed") {
            form.result = PuntResult::kDownedByKickingTeam;
        } else if (*result == "out-of-bounds") {
            form.result = PuntResult::kOutOfBounds;
        } else if (*result == "fair-catch") {
            form.result = PuntResult::kFairCatch;
        }
    }
    form.blocked = v.Yes("blocked");
    v.Spot("punted-to", form.puntedTo);
    v.Spot("to", form.finalSpot);
    v.Fumble(form.fumble);
    return NoteAccepted(accepted, form, PuntEntryOk(book, services, form));
}

bool RunFieldGoal(const LineValues& v, Scorebook& book, EntryServices& services,
                  AcceptedEntry* accepted) {
    FieldGoalForm form = OpenFieldGoalEntry(book);
    NoteOpened(accepted, form, book);
    v.Player("kicker", form.kicker, OffenseTeam(book));
    v.Player("blocker", form.blocker, DefenseTeam(book));
    if (auto result = v.Get("result")) {
        form.result = *result == "good"         ? FieldGoalResult::kGood
                      : *result == "blocked"    ? FieldGoalResult::kBlocked
                      : *result == "wide-left"  ? FieldGoalResult::kWideLeft
                      : *result == "wide-right" ? FieldGoalResult::kWideRight
                                                : FieldGoalResult::kShort;
    }
    v.Fumble(form.fumble);
    v.Spot("to", form.finalSpot);
    return NoteAccepted(accepted, form, FieldGoalEntryOk(book, services, form));
}

// "Foul before the series began", ticked or cleared before the penalty is
// chosen, so that the choice proposes what it gives.
void FillBeforeSeries(const LineValues& v, PenaltyForm& form) {
    if (const auto answer = v.Get("before-series")) {
        form.beforeSeries = *answer == "yes";
    }
}

// The edits a penalty dialog proposes once a penalty is chosen; the line's
// values then stand for what the scorer typed over them. A line that types
// neither the down nor the distance takes them from the yards enforced.
void FillPenaltyEdits(const LineValues& v, PenaltyForm& form) {
    v.Text("yards", form.yards);
    v.Text("down", form.resultingDown);
    v.Text("to-go", form.resultingToGo);
    v.Spot("to", form.finalSpot);
    form.distanceFollowsYards = !v.Get("down") && !v.Get("to-go");
}

bool RunOffensivePenalty(const LineValues& v, Scorebook& book, EntryServices& services,
                         AcceptedEntry* accepted) {
    OffensivePenaltyForm form = OpenOffensivePenaltyEntry(book);
    NoteOpened(accepted, form, book);
    FillBeforeSeries(v, form);
    if (auto penalty = v.Get("penalty")) {
        ChooseOffensivePenalty(
            form, book.play,
            FindCode(OffensivePenaltyItems(), *penalty, "offensive penalty", v.number()));
    }
    v.Player("on", form.penaltyOn, OffenseTeam(book));
    FillPenaltyEdits(v, form);
    return NoteAccepted(accepted, form, OffensivePenaltyEntryOk(book, services, form));
}

bool RunDefensivePenalty(const LineValues& v, Scorebook& book, EntryServices& services,
                         AcceptedEntry* accepted) {
    DefensivePenaltyForm form = OpenDefensivePenaltyEntry(book);
    NoteOpened(accepted, form, book);
    FillBeforeSeries(v, form);
    if (auto penalty = v.Get("penalty")) {
        ChooseDefensivePenalty(
            form, book.play,
            FindCode(DefensivePenaltyItems(), *penalty, "defensive penalty", v.number()),
            services.prompter);
    }
    v.Player("on", form.penaltyOn, DefenseTeam(book));
    FillPenaltyEdits(v, form);
    return NoteAccepted(accepted, form, DefensivePenaltyEntryOk(book, services, form));
}

}  // namespace

const char* EntryVerb(PlayKind kind, bool conversionPending) {
    switch (kind) {
        case PlayKind::kKickOff:
            return "kick-off";
        case PlayKind::kPunt:
            return "punt";
        case PlayKind::kFieldGoal:
            return conversionPending ? "extra-point" : "field-goal";
        case PlayKind::kRush:
            return "rush";
        case PlayKind::kPass:
            return "pass";
        case PlayKind::kOffensivePenalty:
            return "offensive-penalty";
        case PlayKind::kDefensivePenalty:
            return "defensive-penalty";
    }
    return "?";
}

bool RunEntryLine(PlayKind kind, const LogLine& line, Scorebook& book, EntryServices& services,
                  AcceptedEntry* accepted) {
    const LineValues values(line, book);
    switch (kind) {
        case PlayKind::kRush:
            return RunRush(values, book, services, accepted);
        case PlayKind::kPass:
            return RunPass(values, book, services, accepted);
        case PlayKind::kKickOff:
            return RunKickOff(values, book, services, accepted);
        case PlayKind::kPunt:
            return RunPunt(values, book, services, accepted);
        case PlayKind::kFieldGoal:
            return RunFieldGoal(values, book, services, accepted);
        case PlayKind::kOffensivePenalty:
            return RunOffensivePenalty(values, book, services, accepted);
        case PlayKind::kDefensivePenalty:
            return RunDefensivePenalty(values, book, services, accepted);
    }
    return false;
}

void RunBallOnLine(const LogLine& line, Scorebook& book, SoundPlayer& sound) {
    BallOnForm form = OpenBallOn(book.state);
    SpotForm spot{form.homeTicked, form.numberText};
    FillSpot(spot, line.words.at(0));
    form.homeTicked = spot.homeTicked;
    form.numberText = spot.yardLine;  // typed: the list keeps what it showed
    BallOnOk(book, sound, form);
}

void RunToGoLine(const LogLine& line, Scorebook& book, SoundPlayer& sound) {
    ToGoForm form = OpenToGo(book.state, book.halfLength());
    form.numberText = line.words.at(0);
    ToGoOk(book, sound, form);
}

}  // namespace tally
