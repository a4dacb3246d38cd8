// The player picker of every entry dialog: a uniform-number edit beside a
// roster list. Its list texts, what choosing and clearing do, and how the pair
// names one player when OK is pressed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/prompter.h"
#include "core/model/player.h"
#include "core/model/roster.h"
#include "core/model/roster_rules.h"

namespace tally {

// What a picker holds: the number edit's text as typed and the list's selected
// roster index (none when nothing is selected).
struct PickerForm {
    std::string numberText;
    std::optional<std::size_t> selected;

    friend bool operator==(const PickerForm&, const PickerForm&) = default;
};

// A roster list item: "%2d - %s", or "00 - %s" for a stored number below 0.
std::string PlayerListItem(const Player& player);
// The items of a roster list, in roster order.
std::vector<std::string> PlayerListItems(const Roster& roster);

// Choosing item `index` of the list (selection change or double click): the list
// selects it and the number edit takes the item's first two characters (" 7", "00").
// An index outside the roster clears the picker instead.
void ChoosePlayerItem(PickerForm& form, const Roster& roster, std::size_t index);
// The Clear control: no selection and an empty number edit.
void ClearPicker(PickerForm& form);

// The roster line a typed number names by itself: the one player carrying a
// number from 0 to 100. Such a number wins over the list at OK, so a dialog may
// show that line chosen as the scorer types without changing whom OK names;
// nothing for any other text (00, unknown or duplicated numbers).
std::optional<std::size_t> TypedNumberLine(std::string_view numberText, const Roster& roster);

// How a picker without a usable number or selection, and a number no roster
// player carries, fill the slot. An entry dialog writes into the new play's
// empty slots; the edit-play dialog into slots that already name a player.
enum class PickerMode {
    kEntry,     // unknown number: empty name with that number
    kEditPlay,  // unknown number: the slot's current name with that number
};

// The outcome of resolving one picker, without asking anyone.
struct PickerResolution {
    bool duplicated = false;  // the number is ambiguous and nothing is selected
    std::int32_t number = 0;  // the number read, for the warning's title
    Player player;            // the slot's new content (when not duplicated)
};

// Resolves the picker against `roster`. A typed number from 0 to 100 wins over
// the list; the list decides when the number is missing, 00, negative, above 100,
// or carried by two or more players. With neither, the slot becomes empty.
// A selection beyond the roster's end counts as none.
PickerResolution ResolvePickerForm(const PickerForm& form, const Roster& roster,
                                   const Player& current, PickerMode mode = PickerMode::kEntry);

// Resolves the picker into `slot`. On an ambiguous number with nothing selected,
// shows `message` with the duplicated-number title, leaves `slot` alone and
// returns false: the OK processing stops there.
bool ResolvePicker(const PickerForm& form, const Roster& roster, std::string_view message,
                   Prompter& prompter, Player& slot, PickerMode mode = PickerMode::kEntry);

}  // namespace tally
