// The "Ball On" dialog's rules: moving GameState's spot to a yard line the
// scorer types or picks ("G" for the goal line), in the half of the ticked team.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/engine/game_state.h"
#include "core/engine/scorebook.h"
#include "core/engine/sound_player.h"

namespace tally {

inline constexpr const char* kBallOnCaption = "Ball On";

// What the dialog holds: the number edit, the list's selected index (= yard
// line) and whether the home radio is ticked.
struct BallOnForm {
    std::string numberText;
    std::optional<std::size_t> selected;
    bool homeTicked = true;

    friend bool operator==(const BallOnForm&, const BallOnForm&) = default;
};

// "G", then "1" to "50", indoors too: an item's index is its yard line.
std::vector<std::string> BallOnItems();

// The dialog as it opens on `state`: the radio of the spot's half, the spot's
// yard selected and shown as "%d" in the edit (the goal line as "0").
BallOnForm OpenBallOn(const GameState& state);

// Choosing item `index`: it is selected and the edit shows the index as "%d".
void ChooseBallOnItem(BallOnForm& form, std::size_t index);

// OK: the click; the spot's half from the radio buttons; its yard 0 for a text
// beginning with "g" or "G", else the edit's number limited to 0 .. halfLength
// (empty text reads 0).
void BallOnOk(Scorebook& book, SoundPlayer& sound, const BallOnForm& form);

}  // namespace tally
