// The edit-play dialog's rules: what it shows for a stored play, which roster
// each player list holds, and its OK, which writes every field back into the
// play being built; and the Edit Play command around it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/entry/play_list_editing.h"
#include "core/entry/player_picker.h"
#include "core/entry/yard_line_text.h"

namespace tally {

// What the dialog holds: the possession radio, the six code lists (none when
// nothing is selected), the three spot groups, the numeric edits as typed and
// one picker per player slot of the play (indexed by `PlayerSlot`).
struct EditPlayForm {
    bool homeBall = true;
    std::optional<std::int32_t> playType;
    std::optional<std::int32_t> code;  // the code list of the play type (Rush Type ...)
    std::optional<std::int32_t> scoreType;
    std::optional<std::int32_t> turnoverType;
    std::optional<std::int32_t> firstDownType;
    std::optional<std::int32_t> fumbleType;
    SpotForm initialSpot;
    SpotForm kickSpot;
    SpotForm finalSpot;
    std::string quarter;
    std::string downBefore;
    std::string downAfter;
    std::string toGoBefore;
    std::string toGoAfter;
    std::string penaltyYards;
    std::string minutes;
    std::string seconds;
    std::array<PickerForm, kPlayerSlots> pickers{};
};

// The dialog as it opens on `play`: every field shown from the play, the time
// as two two-digit edits (both empty at 0:00), the number edits empty and each
// list selecting the roster player of the slot's stored name.
EditPlayForm OpenEditPlay(const Game& game, const Play& play);

// The team whose roster the list of `slot` holds, for the play type, side
// with the ball and fumble code the dialog shows; none for an empty list.
std::optional<Side> EditPlayRosterSide(std::size_t slot, std::int32_t playType, bool homeBall,
                                       std::int32_t fumbleType);

// Refills the six lists after the play type, fumble code or possession changed:
// each selects the first player of its roster named as the slot of `play`.
void PreselectEditPlayLists(EditPlayForm& form, const Game& game, const Play& play);

// After the play type, fumble code or possession of the form changed from
// `stored`'s: the code list shows `stored`'s code for the form's play type and
// every player list selects the roster player named in its slot, as the
// dialog refills them. False, and nothing refilled, when none of them changed.
bool RefillEditPlayLists(EditPlayForm& form, const Game& game, const Play& stored);

// The edit-play dialog's code list and its label for a play type: the rush types, pass results,
// kick results or penalties, or nothing.
std::span<const std::string_view> EditPlayCodeNames(std::int32_t playType);
std::string_view EditPlayCodeLabel(std::int32_t playType);

// The labels over the kick spot group and the first two pickers for a play
// type; a label left empty keeps what it showed before (penalties, time-outs
// and "No Play" leave some alone).
struct EditPlayLabels {
    std::optional<std::string_view> kickSpot;
    std::optional<std::string_view> slot0;
    std::optional<std::string_view> slot1;
};
EditPlayLabels EditPlayLabelsFor(std::int32_t playType);

// OK (sound cue 601): resolves the player slots, then stores every field into
// `book.play`. False when a duplicated number stopped it: the warning was
// shown and the dialog stays open.
bool EditPlayOk(Scorebook& book, Prompter& prompter, SoundPlayer& sound, const EditPlayForm& form);

// The modal dialog on `book.play`; true when it closed with OK. Its Cancel
// plays cue 601 and leaves the play alone.
class EditPlayDialog {
  public:
    virtual ~EditPlayDialog() = default;
    virtual bool Run(Scorebook& book) = 0;
};

// Edit Play: the selected play is copied into the play being built, edited,
// copied back, and GameState re-derived; the list selects the play again.
ListEdit EditPlay(Scorebook& book, Surroundings& world, EditPlayDialog& dialog,
                  PlaySelection selected);

}  // namespace tally
