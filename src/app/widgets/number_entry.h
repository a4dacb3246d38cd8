// The uniform number entry of the player dialogs: an edit beside a drop-down
// list of "00" and 0 to 99; choosing a line copies it into the edit.
#pragma once

#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>

class QComboBox;
class QLineEdit;

namespace tally::app {

class NumberEntry : public QWidget {
    Q_OBJECT

  public:
    explicit NumberEntry(int editLength, QWidget* parent = nullptr);

    // The number the scorer gave: the edit's text, or the chosen line when the
    // edit is empty; always -1 (00) to 99.
    std::int32_t Number() const;
    std::string EditText() const;
    std::optional<std::size_t> ChosenLine() const;

    // Chooses the number's line and copies it into the edit.
    void Show(std::int32_t number);
    void Clear();

  private:
    QLineEdit* edit_;
    QComboBox* list_;
};

}  // namespace tally::app
