// Filling the controls of a dialog from the values of a log line, as the scorer
// would have typed or chosen them.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/entry/player_picker.h"
#include "core/entry/yard_line_text.h"
#include "core/log/log_line.h"
#include "core/model/team.h"

namespace tally {

// A player value: "-" clicks Clear; a number 0 to 100 is typed into the
// number edit (some player of `team` must carry it); anything else is the
// name of a player of `team`, chosen from the list; "N!" types N although no
// roster player carries it. Throws LogError otherwise.
void FillPicker(PickerForm& picker, const Team& team, const std::string& value, int line);

// True for a number 0 to 100 that no player of `team` wears.
bool NobodyWears(const Team& team, const std::string& value);

// A spot value: a leading H or V ticks that radio button; the text after it,
// when there is some, is typed into the yard line edit; "-" (also after the
// letter, "H-") empties the edit.
void FillSpot(SpotForm& spot, const std::string& value);

// The code a value names in `names` (by number or by name, see SameCodeName);
// throws LogError naming `what` when it names none.
std::int32_t FindCode(std::span<const std::string_view> names, const std::string& value,
                      std::string_view what, int line);

}  // namespace tally
