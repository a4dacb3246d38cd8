#include "core/log/log_edit.h"

#include <array>

#include "core/entry/play_edit.h"
#include "core/log/log_error.h"
#include "core/log/log_fill.h"
#include "core/model/vocabulary.h"

namespace tally {

namespace {

struct SlotKey {
    std::string_view key;
    std::size_t slot;
};

// Every caption a slot's picker bears in some play type.
constexpr std::array kSlotKeys = {
    SlotKey{"qb", kPasserSlot},
    SlotKey{"kicker", kPasserSlot},
    SlotKey{"punter", kPasserSlot},
    SlotKey{"rusher", kRusherSlot},
    SlotKey{"receiver", kRusherSlot},
    SlotKey{"returner", kRusherSlot},
    SlotKey{"on", kRusherSlot},
    SlotKey{"tackler", kTacklerSlot},
    SlotKey{"blocker", kTacklerSlot},
    SlotKey{"assist", kAssistSlot},
    SlotKey{"interceptor", kInterceptorSlot},
    SlotKey{"recoverer", kRecoverySlot},
};

void SetCode(const LogLine& line, std::string_view key, std::span<const std::string_view> names,
             std::string_view what, std::optional<std::int32_t>& field) {
    if (auto v = line.Value(key))
        field = FindCode(names, *v, what, line.number);
}

}  // namespace

bool RunEditLine(const LogLine& line, Scorebook& book, Prompter& prompter, SoundPlayer& sound,
                 EditPlayForm* opened, EditPlayForm* accepted) {
    const Game& game = book.game();
    const Play& stored = book.play;
    EditPlayForm form = OpenEditPlay(game, stored);
    if (opened != nullptr)
        *opened = form;

    if (auto v = line.Value("possession"))
        form.homeBall = *v == "home";
    SetCode(line, "play-type", PlayTypeNames(), "play type", form.playType);
    SetCode(line, "score-type", ScoreTypeNames(), "score type", form.scoreType);
    SetCode(line, "turnover", TurnoverNames(), "turnover", form.turnoverType);
    SetCode(line, "first-down-type", FirstDownNames(), "first down type", form.firstDownType);
    SetCode(line, "fumble", FumbleNames(), "fumble code", form.fumbleType);
    const std::int32_t type = form.playType.value_or(stored.playType);
    RefillEditPlayLists(form, game, stored);
    if (auto v = line.Value("code")) {
        const std::span<const std::string_view> names = EditPlayCodeNames(type);
        if (names.empty()) {
            throw LogError(line.number,
                           "a " + std::string(PlayTypeName(type)) + " has no code list");
        }
        form.code = FindCode(names, *v, EditPlayCodeLabel(type), line.number);
    }

    if (auto v = line.Value("from"))
        FillSpot(form.initialSpot, *v);
    if (auto v = line.Value("kick-spot"))
        FillSpot(form.kickSpot, *v);
    if (auto v = line.Value("to"))
        FillSpot(form.finalSpot, *v);
    const std::pair<std::string_view, std::string*> edits[] = {
        {"quarter", &form.quarter},       {"down-before", &form.downBefore},
        {"down-after", &form.downAfter},  {"to-go-before", &form.toGoBefore},
        {"to-go-after", &form.toGoAfter}, {"penalty-yards", &form.penaltyYards},
    };
    for (const auto& [key, edit] : edits) {
        if (auto v = line.Value(key))
            *edit = *v;
    }
    if (auto v = line.Value("time")) {
        if (*v == "-") {
            form.minutes.clear();
            form.seconds.clear();
        } else {
            const std::size_t colon = v->find(':');
            form.minutes = v->substr(0, colon);
            form.seconds = v->substr(colon + 1);
        }
    }

    std::array<const char*, kPlayerSlots> named{};
    const std::int32_t fumble = form.fumbleType.value_or(stored.fumbleType);
    for (const SlotKey& k : kSlotKeys) {
        const std::optional<std::string> v = line.Value(k.key);
        if (!v)
            continue;
        if (named[k.slot] != nullptr) {
            throw LogError(line.number, std::string(k.key) + " and " + named[k.slot] +
                                            " name the same player of the play");
        }
        named[k.slot] = k.key.data();
        const std::optional<Side> side = EditPlayRosterSide(k.slot, type, form.homeBall, fumble);
        if (!side) {
            throw LogError(line.number,
                           "the " + std::string(k.key) + " list is empty for this play");
        }
        FillPicker(form.pickers[k.slot], game.TeamOf(*side), *v, line.number);
    }
    if (accepted != nullptr)
        *accepted = form;
    return EditPlayOk(book, prompter, sound, form);
}

}  // namespace tally
