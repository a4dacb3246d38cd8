// Cutting a printed line that is too wide for the page into pieces that fit,
// at blanks where it can and inside a word only where a word alone is too wide.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tally {

// The pieces of `text`, each at most `width` wide as `measure` says (a piece of
// one character is kept even when it is wider). The blank at a break is dropped;
// a text that fits is one piece. Characters are never split (UTF-8).
std::vector<std::string> WrapToWidth(std::string_view text, double width,
                                     const std::function<double(std::string_view)>& measure);

}  // namespace tally
