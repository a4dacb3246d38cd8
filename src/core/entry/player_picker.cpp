#include "core/entry/player_picker.h"

#include <algorithm>
#include <string>

#include "core/entry/number_text.h"

namespace tally {
namespace {

constexpr std::int32_t kHighestPickableNumber = 100;

const Player* Selected(const PickerForm& form, const Roster& roster) {
    if (form.selected && *form.selected < roster.players().size()) {
        return &roster.players()[*form.selected];
    }
    return nullptr;
}

// What a list item begins with: the number in two places at least ("%2d"),
// "00" for a stored number below 0.
std::string ItemNumber(std::int32_t number) {
    if (number < 0) {
        return "00";
    }
    std::string text = std::to_string(number);
    if (text.size() < 2) {
        text.insert(text.begin(), ' ');
    }
    return text;
}

}  // namespace

std::string PlayerListItem(const Player& player) {
    return ItemNumber(player.number) + " - " + std::string(player.name.view());
}

std::vector<std::string> PlayerListItems(const Roster& roster) {
    std::vector<std::string> items;
    items.reserve(roster.players().size());
    for (const Player& p : roster.players()) {
        items.push_back(PlayerListItem(p));
    }
    return items;
}

void ChoosePlayerItem(PickerForm& form, const Roster& roster, std::size_t index) {
    if (index >= roster.players().size()) {
        ClearPicker(form);
        return;
    }
    form.selected = index;
    // The item's first two characters, without composing the item: every
    // entry preselects its starters this way.
    form.numberText = ItemNumber(roster.players()[index].number).substr(0, 2);
}

void ClearPicker(PickerForm& form) {
    form.selected.reset();
    form.numberText.clear();
}

std::optional<std::size_t> TypedNumberLine(std::string_view numberText, const Roster& roster) {
    const std::int32_t number = ReadNumberText(numberText);
    if (number < 0 || number > kHighestPickableNumber) {
        return std::nullopt;
    }
    const auto& players = roster.players();
    const auto carries = [number](const Player& p) { return p.number == number; };
    const auto first = std::find_if(players.begin(), players.end(), carries);
    if (first == players.end() ||
        std::find_if(first + 1, players.end(), carries) != players.end()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(first - players.begin());
}

PickerResolution ResolvePickerForm(const PickerForm& form, const Roster& roster,
                                   const Player& current, PickerMode mode) {
    PickerResolution r;
    r.number = ReadNumberText(form.numberText);
    const Player* selected = Selected(form, roster);
    if (r.number < 0 || r.number > kHighestPickableNumber) {
        // An empty slot rather than whatever an earlier, stopped OK left in it.
        r.player = selected ? *selected : Player{};
        return r;
    }
    const auto& players = roster.players();
    const auto carries = [&](const Player& p) { return p.number == r.number; };
    const auto first = std::find_if(players.begin(), players.end(), carries);
    if (first != players.end() &&
        std::find_if(first + 1, players.end(), carries) != players.end()) {
        if (selected) {
            r.player = *selected;
        } else {
            r.duplicated = true;
        }
        return r;
    }
    if (first != players.end()) {
        r.player = *first;
        return r;
    }
    if (mode == PickerMode::kEditPlay) {
        r.player = current;
    }
    r.player.number = r.number;
    return r;
}

bool ResolvePicker(const PickerForm& form, const Roster& roster, std::string_view message,
                   Prompter& prompter, Player& slot, PickerMode mode) {
    PickerResolution r = ResolvePickerForm(form, roster, slot, mode);
    if (r.duplicated) {
        prompter.ShowMessage(message, DuplicatedNumberTitle(r.number), MessageIcon::kWarning);
        return false;
    }
    slot = r.player;
    return true;
}

}  // namespace tally
