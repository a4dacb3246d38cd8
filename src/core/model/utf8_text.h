// Names in old game and team files may hold bytes of another code page; the
// data exports promise UTF-8, so such bytes are shown as U+FFFD. Imported
// rosters may come in Latin-1, which is turned into UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace tally {

// `text` with every byte that does not begin a well-formed UTF-8 sequence
// replaced by U+FFFD; well-formed text comes back unchanged.
std::string ValidUtf8(std::string_view text);

// A Latin-1 text (every byte one character) as UTF-8.
std::string Latin1ToUtf8(std::string_view text);

}  // namespace tally
