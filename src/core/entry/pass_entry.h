// The pass entry: what its dialog shows when it opens, and what OK does with
// the players, the result, the reception and final spots and a fumble.
#pragma once

#include <string>
#include <vector>

#include "core/engine/scorebook.h"
#include "core/entry/entry_services.h"
#include "core/entry/fumble_block.h"
#include "core/entry/player_picker.h"
#include "core/entry/yard_line_text.h"

namespace tally {

// The four result radio buttons, in the order of their passResult codes 1 to 4.
enum class PassRadio { kComplete, kIncomplete, kSack, kInterception };

// What the pass dialog holds when OK is pressed.
struct PassForm {
    PickerForm quarterback;  // offense, slot 0
    PickerForm receiver;     // offense, slot 1
    PickerForm tackler;      // defense, slot 2
    PickerForm assist;       // defense, slot 4
    PickerForm interceptor;  // defense, slot 3
    std::string yardsMade;
    FumbleForm fumble;
    PassRadio result = PassRadio::kComplete;
    SpotForm reception;  // "Reception / Interception At", kept in the play's kickSpot
    SpotForm finalSpot;
};

// "%s Passes on %d%s down", or "%s - Two Point Conversion Attempt" during a try.
std::string PassEntryCaption(const Scorebook& book);

// The five roster lists as they open: the offense's roster for the quarterback
// and the receiver, the defense's for the tackler, the assist and the interceptor.
struct PassEntryLists {
    std::vector<std::string> quarterback;
    std::vector<std::string> receiver;
    std::vector<std::string> tackler;
    std::vector<std::string> assist;
    std::vector<std::string> interceptor;
};
PassEntryLists PassLists(const Scorebook& book);

// Opens the entry on the play being built: toGoBefore from GameState, and the
// form with "C&omplete" ticked, the offense's starting quarterback preselected
// and both spot groups' radios on the side of the ball.
PassForm OpenPassEntry(Scorebook& book);

// OK: resolves the players (the quarterback also becomes the offense's starting
// quarterback), fills the play, moves GameState's spot unless the pass was
// incomplete, sets its down and distance, and after a turnover runs "Record
// Time". False when a duplicated-number warning stopped it.
bool PassEntryOk(Scorebook& book, EntryServices& services, const PassForm& form);

}  // namespace tally
