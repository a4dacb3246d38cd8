// The codes a dialog of the program ends with (QDialog::exec's result), and
// running a dialog for the form its OK takes.
#pragma once

#include <optional>
#include <type_traits>

namespace tally::app {

namespace result {

inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kStartGame = 1001;
// The choosers' answers: the first choice (the home team), the second (the
// visiting team), both teams.
inline constexpr int kFirstChoice = 1002;
inline constexpr int kSecondChoice = 1003;
inline constexpr int kBoth = 1004;

}  // namespace result

// Runs `dialog` and gives the form its OK took, or nothing on Cancel.
template <typename Dialog>
auto RunForForm(Dialog& dialog) -> std::optional<std::decay_t<decltype(dialog.Accepted())>> {
    if (dialog.exec() != result::kOk) {
        return std::nullopt;
    }
    return dialog.Accepted();
}

}  // namespace tally::app
