// The scoring form's quick-entry line: a line edit whose Up and Down keys walk
// back and on through the lines recorded on it, and whose status line beside
// it hints what may be typed (the verbs while it is empty, the roster lines
// of a number being typed).
#pragma once

#include <QLineEdit>
#include <functional>
#include <string>

#include "core/log/quick_entry.h"

class QLabel;

namespace tally::app {

class QuickEntryEdit : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;
    // `hint` gives the status line's text for what is typed; shown as the
    // scorer types and as the empty line takes the focus, unless the status
    // line says something else the scorer has not yet typed past ("Saved ...").
    void SetHints(QLabel* status, std::function<std::string(const std::string&)> hint);
    // The line was recorded: it joins the history, the edit empties and the
    // status line says `note` (a number nobody wears), or hints the verbs.
    void Recorded(const std::string& note);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    void ShowHint();

    QuickLineHistory history_;
    QLabel* status_ = nullptr;
    std::function<std::string(const std::string&)> hint_;
    QString shownHint_;  // the hint last put in the status line
};

}  // namespace tally::app
