#include "core/log/log_writer.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "core/entry/number_text.h"
#include "core/entry/yard_line_text.h"
#include "core/log/log_error.h"
#include "core/log/log_fill.h"
#include "core/log/log_grammar.h"
#include "core/model/decimal_text.h"
#include "core/model/format.h"
#include "core/model/vocabulary.h"

namespace tally {

namespace {

// A line under construction: the verb, then " key=value" fields.
class LineText {
  public:
    explicit LineText(std::string verb) : text_(std::move(verb)) {}
    void Word(std::string_view word) {
        text_ += ' ';
        text_ += LogValue(word);
    }
    void Field(std::string_view key, std::string_view value) {
        text_ += ' ';
        text_ += key;
        text_ += '=';
        text_ += LogValue(value);
    }
    std::string& str() { return text_; }

  private:
    std::string text_;
};

// A number edit's text as its OK reads it; an empty edit stays empty.
std::string NumberValue(std::string_view text) {
    return text.empty() ? std::string() : std::to_string(ReadDecimal(text));
}

// A yard line edit as its OK reads it: "G" for the goal line, empty as "-".
std::string YardValue(std::string_view text, int halfLength) {
    const std::optional<std::int32_t> yard = ReadYardLineText(text, halfLength);
    if (!yard)
        return "-";
    return IsGoalLineText(text) ? "G" : std::to_string(*yard);
}

std::string SpotValue(const SpotForm& spot, int halfLength) {
    return (spot.homeTicked ? "H" : "V") + YardValue(spot.yardLine, halfLength);
}

// The value that makes the replay's picker, starting from `base`, resolve to
// the same player as `accepted` does; none when `base` already does.
std::optional<std::string> PickerValue(const PickerForm& base, const PickerForm& accepted,
                                       const Team& team, PickerMode mode, const Player& current) {
    const Roster& roster = team;
    const auto resolve = [&](const PickerForm& form) {
        return ResolvePickerForm(form, roster, current, mode);
    };
    const PickerResolution wanted = resolve(accepted);
    const auto same = [&](const PickerForm& form) {
        const PickerResolution r = resolve(form);
        return !r.duplicated && r.player == wanted.player;
    };
    if (same(base))
        return std::nullopt;
    std::vector<std::string> candidates;
    if (wanted.player.number >= 0 && wanted.player.number <= 100) {
        candidates.push_back(std::to_string(wanted.player.number));
    }
    if (!wanted.player.name.empty())
        candidates.push_back(wanted.player.name.str());
    candidates.push_back("-");
    if (wanted.player.number >= 0 && wanted.player.number <= 100) {
        candidates.push_back(std::to_string(wanted.player.number) + "!");
    }
    for (const std::string& value : candidates) {
        PickerForm filled = base;
        try {
            FillPicker(filled, team, value, 0);
        } catch (const LogError&) {
            continue;
        }
        if (same(filled))
            return value;
    }
    // Nothing a line can say gives this player: keep what the list shows.
    return wanted.player.name.empty() ? std::optional<std::string>("-")
                                      : std::optional<std::string>(wanted.player.name.str());
}

void WritePicker(LineText& line, std::string_view key, const PickerForm& opened,
                 const PickerForm& accepted, const Team& team) {
    if (auto value = PickerValue(opened, accepted, team, PickerMode::kEntry, Player{}))
        line.Field(key, *value);
}

void WriteSpot(LineText& line, std::string_view key, const SpotForm& opened,
               const SpotForm& accepted, int halfLength, bool always) {
    const std::string value = SpotValue(accepted, halfLength);
    if (always || value != SpotValue(opened, halfLength))
        line.Field(key, value);
}

void WriteNumber(LineText& line, std::string_view key, std::string_view opened,
                 std::string_view accepted, bool always) {
    const std::string value = NumberValue(accepted);
    if (always || value != NumberValue(opened))
        line.Field(key, value);
}

// The "Fumble" group: the box of the recovering team (a click from the box as
// it opened) and the recoverer from that team's roster.
void WriteFumble(LineText& line, const FumbleForm& opened, const FumbleForm& accepted,
                 const Game& game) {
    const std::optional<Side> was = RecoveringTeam(opened);
    const std::optional<Side> now = RecoveringTeam(accepted);
    PickerForm base = opened.recoverer;
    if (now != was) {
        // A click ticks its box and unticks the other; a second click unticks it.
        const Side clicked = now ? *now : *was;
        line.Field("recovery", IsHome(clicked) ? "home" : "visitor");
        base.selected.reset();  // a click on a box empties the list's choice
    }
    if (now) {
        if (auto value = PickerValue(base, accepted.recoverer, game.TeamOf(*now),
                                     PickerMode::kEntry, Player{}))
            line.Field("recoverer", *value);
    }
}

std::string CodeName(std::span<const std::string_view> names, std::int32_t code) {
    if (code >= 0 && static_cast<std::size_t>(code) < names.size()) {
        std::string name(names[static_cast<std::size_t>(code)]);
        for (char& c : name) {
            c = c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        // A name the log would not read back as this code is written as its number.
        if (name.find_first_of("\"#=") == std::string::npos && !name.empty()) {
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (SameCodeName(name, names[i]))
                    return static_cast<std::int32_t>(i) == code ? name : std::to_string(code);
            }
        }
    }
    return std::to_string(code);
}

struct EntryWriter {
    const Game& game;
    const AcceptedEntry& entry;
    int halfLength;

    const Team& offense() const { return game.TeamOf(entry.offense); }
    const Team& defense() const { return game.TeamOf(Other(entry.offense)); }

    void operator()(LineText& line, const RushForm& opened, const RushForm& form) const {
        WritePicker(line, "qb", opened.quarterback, form.quarterback, offense());
        WritePicker(line, "rusher", opened.rusher, form.rusher, offense());
        WritePicker(line, "tackler", opened.tackler, form.tackler, defense());
        WritePicker(line, "assist", opened.assist, form.assist, defense());
        WriteNumber(line, "yards", opened.yardsMade, form.yardsMade, false);
        if (form.rushType != opened.rushType) {
            const auto items = RushDescriptionItems();
            const bool listed =
                form.rushType >= 0 && static_cast<std::size_t>(form.rushType) < items.size();
            line.Field("type", CodeName(items, listed ? form.rushType : 0));
        }
        WriteFumble(line, opened.fumble, form.fumble, game);
        WriteSpot(line, "to", opened.finalSpot, form.finalSpot, halfLength, false);
    }

    void operator()(LineText& line, const PassForm& opened, const PassForm& form) const {
        WritePicker(line, "qb", opened.quarterback, form.quarterback, offense());
        WritePicker(line, "receiver", opened.receiver, form.receiver, offense());
        WritePicker(line, "tackler", opened.tackler, form.tackler, defense());
        WritePicker(line, "assist", opened.assist, form.assist, defense());
        WritePicker(line, "interceptor", opened.interceptor, form.interceptor, defense());
        if (form.result != opened.result) {
            constexpr std::array<const char*, 4> kResults = {"complete", "incomplete", "sack",
                                                             "interception"};
            line.Field("result", kResults[static_cast<std::size_t>(form.result)]);
        }
        WriteNumber(line, "yards", opened.yardsMade, form.yardsMade, false);
        WriteFumble(line, opened.fumble, form.fumble, game);
        WriteSpot(line, "at", opened.reception, form.reception, halfLength, false);
        WriteSpot(line, "to", opened.finalSpot, form.finalSpot, halfLength, false);
    }

    void operator()(LineText& line, const KickOffForm& opened, const KickOffForm& form) const {
        WritePicker(line, "kicker", opened.kicker, form.kicker, offense());
        WritePicker(line, "returner", opened.returner, form.returner, defense());
        WritePicker(line, "tackler", opened.tackler, form.tackler, offense());
        WritePicker(line, "assist", opened.assist, form.assist, offense());
        // Touch Back and Kicked Out Of Bounds fill both spots: after them the
        // spots are written whatever they read.
        bool clicked = false;
        if (form.result != opened.result) {
            constexpr std::array<const char*, 4> kResults = {"returned", "touchback",
                                                             "out-of-bounds", "fair-catch"};
            line.Field("result", kResults[static_cast<std::size_t>(form.result)]);
            clicked = form.result == KickOffResult::kTouchBack ||
                      form.result == KickOffResult::kOutOfBounds;
        }
        if (form.onsideSuccessful && !opened.onsideSuccessful)
            line.Field("onside", "successful");
        else if (form.onsideUnsuccessful && !opened.onsideUnsuccessful)
            line.Field("onside", "unsuccessful");
        WriteSpot(line, "kicked-to", opened.kickedTo, form.kickedTo, halfLength, clicked);
        WriteSpot(line, "to", opened.finalSpot, form.finalSpot, halfLength, clicked);
        WriteFumble(line, opened.fumble, form.fumble, game);
    }

    void operator()(LineText& line, const PuntForm& opened, const PuntForm& form) const {
        WritePicker(line, "punter", opened.punter, form.punter, offense());
        WritePicker(line, "returner", opened.returner, form.returner, defense());
        WritePicker(line, "tackler", opened.tackler, form.tackler, offense());
        WritePicker(line, "assist", opened.assist, form.assist, offense());
        bool clicked = false;
        if (form.result != opened.result) {
            constexpr std::array<const char*, 5> kResults = {"returned", "touchback", "downed",
                                                             "out-of-bounds", "fair-catch"};
            line.Field("result", kResults[static_cast<std::size_t>(form.result)]);
            clicked = form.result == PuntResult::kTouchBack;
        }
        if (form.blocked != opened.blocked)
            line.Field("blocked", form.blocked ? "yes" : "no");
        WriteSpot(line, "punted-to", opened.puntedTo, form.puntedTo, halfLength, clicked);
        WriteSpot(line, "to", opened.finalSpot, form.finalSpot, halfLength, clicked);
        WriteFumble(line, opened.fumble, form.fumble, game);
    }

    void operator()(LineText& line, const FieldGoalForm& opened, const FieldGoalForm& form) const {
        WritePicker(line, "kicker", opened.kicker, form.kicker, offense());
        if (form.result != opened.result) {
            constexpr std::array<const char*, 5> kResults = {"good", "blocked", "wide-left",
                                                             "wide-right", "short"};
            line.Field("result", kResults[static_cast<std::size_t>(form.result)]);
        }
        WritePicker(line, "blocker", opened.blocker, form.blocker, defense());
        WriteFumble(line, opened.fumble, form.fumble, game);
        WriteSpot(line, "to", opened.finalSpot, form.finalSpot, halfLength, false);
    }

    // Choosing a penalty refills its edits, so they are all written after it.
    void Penalty(LineText& line, std::span<const std::string_view> names, const PenaltyForm& opened,
                 const PenaltyForm& form, const Team& team) const {
        if (form.beforeSeries && form.beforeSeries != opened.beforeSeries)
            line.Field("before-series", *form.beforeSeries ? "yes" : "no");
        line.Field("penalty", CodeName(names, form.penalty));
        WritePicker(line, "on", opened.penaltyOn, form.penaltyOn, team);
        WriteNumber(line, "yards", opened.yards, form.yards, true);
        // Edits that follow the yards enforced are worked out again on replay.
        if (!form.distanceFollowsYards) {
            WriteNumber(line, "down", opened.resultingDown, form.resultingDown, true);
            WriteNumber(line, "to-go", opened.resultingToGo, form.resultingToGo, true);
        }
        WriteSpot(line, "to", opened.finalSpot, form.finalSpot, halfLength, false);
    }
    void operator()(LineText& line, const OffensivePenaltyForm& opened,
                    const OffensivePenaltyForm& form) const {
        Penalty(line, OffensivePenaltyItems(), opened, form, offense());
    }
    void operator()(LineText& line, const DefensivePenaltyForm& opened,
                    const DefensivePenaltyForm& form) const {
        Penalty(line, DefensivePenaltyItems(), opened, form, defense());
    }
};

const char* EntryVerbOf(const EntryForm& form, bool conversion) {
    switch (form.index()) {
        case 0:
            return "rush";
        case 1:
            return "pass";
        case 2:
            return "kick-off";
        case 3:
            return "punt";
        case 4:
            return conversion ? "extra-point" : "field-goal";
        case 5:
            return "offensive-penalty";
        default:
            return "defensive-penalty";
    }
}

std::string ClockValue(const std::optional<RecordTimeForm>& clock) {
    if (!clock)
        return "-";
    return Format("%d:%02d", std::max(0, ReadDecimal(clock->minutes)),
                  std::max(0, ReadDecimal(clock->seconds)));
}

}  // namespace

std::string LogValue(std::string_view text) {
    const bool bare = !text.empty() && text.find_first_of(" \t\r\n\"#=\\") == std::string::npos;
    if (bare)
        return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

void AppendAnswers(std::string& line, const LogAnswers& answers) {
    LineText text(std::move(line));
    if (answers.kicking) {
        text.Field("kicking", *answers.kicking == TeamChoice::kHome      ? "home"
                              : *answers.kicking == TeamChoice::kVisitor ? "visitor"
                                                                         : "cancel");
    }
    if (answers.rekick)
        text.Field("rekick", *answers.rekick ? "yes" : "no");
    if (answers.firstDown)
        text.Field("first-down", *answers.firstDown ? "yes" : "no");
    if (answers.clock)
        text.Field("clock", ClockValue(*answers.clock));
    line = std::move(text.str());
}

std::string EntryLogLine(const Game& game, const AcceptedEntry& entry, const LogAnswers& answers,
                         int halfLength) {
    LineText line(EntryVerbOf(entry.accepted, entry.conversion));
    const EntryWriter writer{game, entry, halfLength};
    std::visit(
        [&](const auto& accepted) {
            using Form = std::decay_t<decltype(accepted)>;
            writer(line, std::get<Form>(entry.opened), accepted);
        },
        entry.accepted);
    std::string text = std::move(line.str());
    AppendAnswers(text, answers);
    return text;
}

std::string EditLogLine(const Game& game, std::size_t index, const Play& stored,
                        const EditPlayForm& opened, const EditPlayForm& accepted, int halfLength) {
    LineText line("edit");
    line.Word(std::to_string(index + 1));

    // The replay sets the possession and the codes first and refills the lists
    // when they change, as the dialog did; the pickers are compared with that.
    EditPlayForm base = opened;
    if (accepted.homeBall != opened.homeBall) {
        line.Field("possession", accepted.homeBall ? "home" : "visitor");
        base.homeBall = accepted.homeBall;
    }
    const auto code = [&](std::string_view key, std::span<const std::string_view> names,
                          const std::optional<std::int32_t>& was,
                          const std::optional<std::int32_t>& now,
                          std::optional<std::int32_t>& into) {
        if (now && now != was) {
            line.Field(key, CodeName(names, *now));
            into = now;
        }
    };
    code("play-type", PlayTypeNames(), opened.playType, accepted.playType, base.playType);
    code("score-type", ScoreTypeNames(), opened.scoreType, accepted.scoreType, base.scoreType);
    code("turnover", TurnoverNames(), opened.turnoverType, accepted.turnoverType,
         base.turnoverType);
    code("first-down-type", FirstDownNames(), opened.firstDownType, accepted.firstDownType,
         base.firstDownType);
    code("fumble", FumbleNames(), opened.fumbleType, accepted.fumbleType, base.fumbleType);
    const std::int32_t type = base.playType.value_or(stored.playType);
    RefillEditPlayLists(base, game, stored);
    if (accepted.code && accepted.code != base.code)
        line.Field("code", CodeName(EditPlayCodeNames(type), *accepted.code));

    WriteSpot(line, "from", opened.initialSpot, accepted.initialSpot, halfLength, false);
    WriteSpot(line, "kick-spot", opened.kickSpot, accepted.kickSpot, halfLength, false);
    WriteSpot(line, "to", opened.finalSpot, accepted.finalSpot, halfLength, false);
    const std::array<std::pair<std::string_view, std::string EditPlayForm::*>, 6> edits = {{
        {"quarter", &EditPlayForm::quarter},
        {"down-before", &EditPlayForm::downBefore},
        {"down-after", &EditPlayForm::downAfter},
        {"to-go-before", &EditPlayForm::toGoBefore},
        {"to-go-after", &EditPlayForm::toGoAfter},
        {"penalty-yards", &EditPlayForm::penaltyYards},
    }};
    for (const auto& [key, member] : edits)
        WriteNumber(line, key, opened.*member, accepted.*member, false);
    if (accepted.minutes != opened.minutes || accepted.seconds != opened.seconds) {
        // An empty edit keeps the stored figure; the line writes both or neither.
        const auto part = [](const std::string& text, std::int32_t stored) {
            return text.empty() ? std::to_string(stored) : text;
        };
        line.Field("time",
                   accepted.minutes.empty() && accepted.seconds.empty()
                       ? std::string("-")
                       : ClockValue(RecordTimeForm{part(accepted.minutes, stored.clockMinutes),
                                                   part(accepted.seconds, stored.clockSeconds)}));
    }

    constexpr std::array<std::pair<std::string_view, std::size_t>, kPlayerSlots> kSlots = {{
        {"qb", kPasserSlot},
        {"rusher", kRusherSlot},
        {"tackler", kTacklerSlot},
        {"interceptor", kInterceptorSlot},
        {"assist", kAssistSlot},
        {"recoverer", kRecoverySlot},
    }};
    const std::int32_t fumble = base.fumbleType.value_or(stored.fumbleType);
    for (const auto& [key, slot] : kSlots) {
        const std::optional<Side> side = EditPlayRosterSide(slot, type, base.homeBall, fumble);
        if (!side)
            continue;
        if (auto value = PickerValue(base.pickers[slot], accepted.pickers[slot], game.TeamOf(*side),
                                     PickerMode::kEditPlay, stored.players[slot]))
            line.Field(key, *value);
    }
    return std::move(line.str());
}

std::string StartLogLine(const LogAnswers& answers) {
    std::string line = "start";
    AppendAnswers(line, answers);
    return line;
}

std::string TimeOutLogLine(Side side) {
    return IsHome(side) ? "time-out home" : "time-out visitor";
}

std::string QuarterLogLine(bool up, const LogAnswers& answers) {
    std::string line = up ? "quarter up" : "quarter down";
    AppendAnswers(line, answers);
    return line;
}

std::string DownLogLine(bool up) {
    return up ? "down up" : "down down";
}

std::string PossessionLogLine(Side side) {
    return IsHome(side) ? "possession home" : "possession visitor";
}

std::string BallOnLogLine(bool homeTicked, std::string_view numberText, int halfLength) {
    const std::string yard =
        IsGoalLineText(numberText)
            ? "G"
            : std::to_string(std::clamp(ReadDecimal(numberText), 0, std::max(0, halfLength)));
    return std::string("ball-on ") + (homeTicked ? "H" : "V") + yard;
}

std::string ToGoLogLine(std::string_view numberText) {
    return "to-go " + std::to_string(ReadDecimal(numberText));
}

std::string DeleteLogLine(std::size_t index) {
    return "delete " + std::to_string(index + 1);
}

std::string_view InsertChoiceWord(std::optional<InsertChoice> choice) {
    if (!choice)
        return "cancel";
    switch (*choice) {
        case InsertChoice::kNothing:
            return "none";
        case InsertChoice::kKickOff:
            return "kick-off";
        case InsertChoice::kPunt:
            return "punt";
        case InsertChoice::kFieldGoal:
            return "field-goal";
        case InsertChoice::kExtraPoint:
            return "extra-point";
        case InsertChoice::kRush:
            return "rush";
        case InsertChoice::kPass:
            return "pass";
        case InsertChoice::kOffensivePenalty:
            return "offensive-penalty";
        case InsertChoice::kDefensivePenalty:
            return "defensive-penalty";
        case InsertChoice::kHomeTimeOut:
            return "home-time-out";
        case InsertChoice::kVisitorTimeOut:
            return "visitor-time-out";
    }
    return "none";
}

std::string CancelledEntryLogLine(const char* verb) {
    return std::string(verb) + " cancel";
}

std::string InsertLogLine(bool before, std::size_t index, std::string_view play) {
    return std::string("insert ") + (before ? "before " : "after ") + std::to_string(index + 1) +
           " play=" + std::string(play);
}

}  // namespace tally
