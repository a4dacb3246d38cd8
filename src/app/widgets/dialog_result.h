// The codes a dialog of the program ends with (QDialog::exec's result).
#pragma once

namespace tally::app::result {

inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kStartGame = 1001;
// The choosers' answers: the first choice (the home team), the second (the
// visiting team), both teams.
inline constexpr int kFirstChoice = 1002;
inline constexpr int kSecondChoice = 1003;
inline constexpr int kBoth = 1004;

}  // namespace tally::app::result
