#include "app/widgets/list_rows.h"

#include <QSignalBlocker>

namespace tally::app {

void SetLines(QListWidget* list, const std::vector<std::string>& lines) {
    const QSignalBlocker quiet(list);
    list->clear();
    for (const std::string& line : lines) {
        list->addItem(ToQString(line));
    }
}

void SetLines(QComboBox* list, const std::vector<std::string>& lines) {
    const QSignalBlocker quiet(list);
    const int count = static_cast<int>(lines.size());
    while (list->count() > count)
        list->removeItem(list->count() - 1);
    for (int row = 0; row < count; ++row) {
        const std::string& line = lines[static_cast<std::size_t>(row)];
        if (row == list->count())
            list->addItem(ToQString(line));
        else if (!QAnyStringView::equal(list->itemText(row), QUtf8StringView(line)))
            list->setItemText(row, ToQString(line));
    }
    list->setCurrentIndex(-1);
}

std::optional<std::size_t> SelectedRow(const QListWidget* list) {
    const QList<QListWidgetItem*> chosen = list->selectedItems();
    if (chosen.isEmpty()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(list->row(chosen.first()));
}

int SelectedIndex(const QListWidget* list) {
    const auto row = SelectedRow(list);
    return row ? static_cast<int>(*row) : -1;
}

std::optional<std::size_t> ChosenLine(const QComboBox* list) {
    const int line = list->currentIndex();
    return line >= 0 ? std::optional<std::size_t>(static_cast<std::size_t>(line)) : std::nullopt;
}

void SelectRow(QListWidget* list, std::optional<std::size_t> row) {
    const QSignalBlocker quiet(list);
    if (row && *row < static_cast<std::size_t>(list->count())) {
        list->setCurrentRow(static_cast<int>(*row));
    } else {
        list->clearSelection();
        list->setCurrentRow(-1);
    }
}

void SelectRow(QComboBox* list, std::optional<std::size_t> row) {
    const QSignalBlocker quiet(list);
    const bool inside = row && *row < static_cast<std::size_t>(list->count());
    list->setCurrentIndex(inside ? static_cast<int>(*row) : -1);
}

}  // namespace tally::app
