// Correcting the recorded game from the scoring form: Delete Play here, Edit Play
// in play_edit.h, Insert Play in insert_play.h, and what all three answer.
#pragma once

#include <cstddef>
#include <optional>

#include "core/engine/game_flow.h"

namespace tally {

namespace play_list_text {
inline constexpr const char* kNoPlaySelected = "No Play Selected";
inline constexpr const char* kSelectPlayToEdit = "Select Play to Edit";
inline constexpr const char* kSelectPlayToDelete = "Select Play to Delete";
inline constexpr const char* kSureToDelete = "Are you sure you want to delete play?";
inline constexpr const char* kDeletePlayTitle = "Delete Play?";
inline constexpr const char* kSelectPlayToInsertAfter =
    "Select play that new play will be inserted after";
inline constexpr const char* kNoNeedAfterLast = "No need to insert after last play";
inline constexpr const char* kLastPlaySelected = "Last Play Selected";
inline constexpr const char* kInsertBefore =
    "Insert before the play selected?\n\n Yes for Before, No for After";
inline constexpr const char* kInsertBeforeTitle = "Insert before play?";
}  // namespace play_list_text

enum class ListEditResult {
    kRefused,    // a message was shown; nothing changed
    kCancelled,  // the scorer said No or Cancel (an insert still re-derives GameState)
    kChanged,    // the play list changed
};

struct ListEdit {
    ListEditResult result = ListEditResult::kRefused;
    // The play the list selects afterwards (edit and insert); none after a delete,
    // whose refresh selects the last line.
    std::optional<std::size_t> select;
};

// The selected play, or none when the list has no selection (an index past
// the last play counts as none).
using PlaySelection = std::optional<std::size_t>;

// Delete Play: asks for confirmation, marks the play deleted and purges it,
// clears both pending flags when the last play scored or was a try, re-derives
// GameState and refreshes the form.
ListEdit DeletePlay(Scorebook& book, Surroundings& world, PlaySelection selected);

// True for score types 1 to 9 and the three conversion tries: deleting such a
// last play clears the pending flags.
bool ScoresOrTries(const Play& play);

}  // namespace tally
