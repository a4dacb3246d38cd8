// Rows of the dialogs' lists: filling a list from the core's lines, reading and
// setting its selection without the selection signals firing.
#pragma once

#include <QComboBox>
#include <QListWidget>
#include <QString>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tally::app {

inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Replaces the lines of `list` by `lines`, quietly; nothing stays selected.
// A drop-down list keeps the rows whose text is the same (the scoring form's
// play list sets its 250 lines after every play).
void SetLines(QListWidget* list, const std::vector<std::string>& lines);
void SetLines(QComboBox* list, const std::vector<std::string>& lines);

// The selected row, or nothing.
std::optional<std::size_t> SelectedRow(const QListWidget* list);
// The selected row as Qt counts it: -1 for none.
int SelectedIndex(const QListWidget* list);
// The chosen line of a drop-down list, or nothing.
std::optional<std::size_t> ChosenLine(const QComboBox* list);

// Selects `row` (nothing, or a row beyond the end, clears the selection),
// quietly: a selection made by the program is not the scorer's choice.
void SelectRow(QListWidget* list, std::optional<std::size_t> row);
void SelectRow(QComboBox* list, std::optional<std::size_t> row);

}  // namespace tally::app
