// The rush entry: what its dialog shows when it opens, and what OK does with
// the players, the run, the final spot and a fumble.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine/scorebook.h"
#include "core/entry/entry_services.h"
#include "core/entry/fumble_block.h"
#include "core/entry/player_picker.h"
#include "core/entry/yard_line_text.h"
#include "core/model/codes.h"

namespace tally {

// What the rush dialog holds when OK is pressed.
struct RushForm {
    PickerForm quarterback;  // offense, slot 0
    PickerForm rusher;       // offense, slot 1
    PickerForm tackler;      // defense, slot 2
    PickerForm assist;       // defense, slot 4
    std::string yardsMade;
    // The selected "Rush Description" item; one outside the list records 0.
    std::int32_t rushType = rush_type::kRush;
    FumbleForm fumble;
    SpotForm finalSpot;
};

// "%s Rushes on %d%s down", or "%s - Two Point Conversion Attempt" during a try.
std::string RushEntryCaption(const Scorebook& book);

// The "Rush Description" list: the rush type names in code order.
std::span<const std::string_view> RushDescriptionItems();

// The four roster lists as they open: the offense's roster for the quarterback
// and the rusher, the defense's for the tackler and the assist.
struct RushEntryLists {
    std::vector<std::string> quarterback;
    std::vector<std::string> rusher;
    std::vector<std::string> tackler;
    std::vector<std::string> assist;
};
RushEntryLists RushLists(const Scorebook& book);

// Opens the entry on the play being built: toGoBefore from GameState, and the
// form with "Rush" chosen, the offense's starting quarterback preselected and
// the final spot's radio on the side of the ball.
RushForm OpenRushEntry(Scorebook& book);

// OK: resolves the players (the quarterback also becomes the offense's starting
// quarterback), fills the play, moves GameState's spot and sets its down and
// distance, and after a turnover runs "Record Time". False when a
// duplicated-number warning stopped it; the dialog then stays open.
bool RushEntryOk(Scorebook& book, EntryServices& services, const RushForm& form);

}  // namespace tally
