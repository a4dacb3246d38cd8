// The scoring form's quick-entry line: a line edit whose Up and Down keys walk
// back and on through the lines recorded on it.
#pragma once

#include <QLineEdit>

#include "core/log/quick_entry.h"

namespace tally::app {

class QuickEntryEdit : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;
    // The line was recorded: it joins the history and the edit empties.
    void Recorded();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QuickLineHistory history_;
};

}  // namespace tally::app
