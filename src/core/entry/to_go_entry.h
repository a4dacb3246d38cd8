// The "To Go" dialog's rules: setting GameState's yards to go from a number the
// scorer types or picks.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/game_state.h"
#include "core/engine/scorebook.h"
#include "core/engine/sound_player.h"

namespace tally {

inline constexpr const char* kToGoCaption = "To Go";

// What the dialog holds: the number edit and the list's selected index (= yards).
struct ToGoForm {
    std::string numberText;
    std::optional<std::size_t> selected;

    friend bool operator==(const ToGoForm&, const ToGoForm&) = default;
};

// "0" to twice halfLength minus 1: an item's index is its number of yards.
std::vector<std::string> ToGoItems(int halfLength);

// The dialog as it opens: GameState's toGo selected and shown as "%d"; no
// selection and an empty edit when toGo lies outside the list.
ToGoForm OpenToGo(const GameState& state, int halfLength);

// Choosing item `index`: it is selected and the edit shows the index as "%d".
void ChooseToGoItem(ToGoForm& form, std::size_t index, int halfLength);

// OK: the click; toGo becomes the edit's number limited to 0 .. halfLength,
// though the list reaches further (empty text reads 0).
void ToGoOk(Scorebook& book, SoundPlayer& sound, const ToGoForm& form);

}  // namespace tally
