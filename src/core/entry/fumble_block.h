// The "Fumble" group of the entry dialogs: two team check boxes under
// "Recovered By:" that exclude each other, a recoverer picker, and the fumble
// codes the ticked box gives the play.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/engine/prompter.h"
#include "core/entry/player_picker.h"
#include "core/model/game.h"
#include "core/model/play.h"
#include "core/model/side.h"

namespace tally {

inline constexpr const char* kSelectRecoverer = "Select Recoverer from Drop Down List";

struct FumbleForm {
    bool homeTicked = false;
    bool visitorTicked = false;
    PickerForm recoverer;

    bool Ticked(Side side) const { return IsHome(side) ? homeTicked : visitorTicked; }
};

// A click on the box of `side`: the box toggles, the recoverer list loses its
// selection, and a box that is now ticked unticks the other one.
void ClickFumbleBox(FumbleForm& form, Side side);

// The team whose roster the recoverer list shows and resolves against: home when
// its box is ticked, else the visitor when its box is, else none.
std::optional<Side> RecoveringTeam(const FumbleForm& form);
// The recoverer list's items: the recovering team's roster, or nothing.
std::vector<std::string> RecovererListItems(const FumbleForm& form, const Game& game);

// Resolves the recoverer into slot 5 of `play` against the recovering team's
// roster; with neither box ticked the slot is emptied. False after the
// duplicated-number warning.
bool ResolveRecoverer(const FumbleForm& form, const Game& game, Prompter& prompter, Play& play);

// The fumble codes for a fumble by `fumblingSide`: the other team's box ticked
// gives turnoverType 1 and fumbleType 1 (lost); else the fumbling side's own box
// gives fumbleType 2 (retained). Nothing ticked changes nothing.
void ApplyFumbleCodes(const FumbleForm& form, Side fumblingSide, Play& play);

}  // namespace tally
