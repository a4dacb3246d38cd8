// The about box of Help > About.
#pragma once

#include <QDialog>

namespace tally::app {

class AboutDialog : public QDialog {
    Q_OBJECT
  public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace tally::app
