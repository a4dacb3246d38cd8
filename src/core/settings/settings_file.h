// Reading and writing "football.ini": eleven lines read by their place (the touch-back line
// added after the first ten), then lines read by their label (the rule set and the options it
// fills, the live page's server), each one read on its own so that a damaged line costs only its
// own setting.
#pragma once

#include <string>
#include <string_view>

#include "core/model/file_result.h"
#include "core/settings/settings.h"

namespace tally {

inline constexpr const char* kSettingsFileName = "football.ini";

// The eleven placed lines, then the labelled ones, each ended by "\n".
std::string FormatSettings(const Settings& settings);

// Applies what `text` holds over `settings`. A line that does not match keeps
// its setting, except sound and indoor field, which become off; a value out of
// its range (a league option the dialog would refuse, an orientation no menu
// item offers, a touch-back line not offered) is repaired.
void ParseSettings(std::string_view text, Settings& settings);

// False (and `settings` untouched) when the file cannot be read.
bool ReadSettingsFile(const std::string& path, Settings& settings);

// Writes a temporary file beside `path` and renames it over the old one, so a
// failed write never loses the old settings; a failure says why.
FileResult WriteSettingsFile(const std::string& path, const Settings& settings);

}  // namespace tally
