// Options > Live Page: the page file the scoring form rewrites after every
// action, and the web server that serves the game on this computer (to the
// local network too when ticked) at a port the scorer chooses. OK applies both.
#pragma once

#include <optional>
#include <string>

#include "app/widgets/kit_dialog.h"

class QCheckBox;
class QLabel;
class QSpinBox;

namespace tally::app {

class AppSession;

class LivePageDialog : public KitDialog {
    Q_OBJECT
  public:
    LivePageDialog(AppSession& session, QWidget* parent = nullptr);

  protected:
    // A server that cannot listen is told and the dialog stays open.
    bool Ok() override;

  private:
    void ShowFile();
    void ShowAddress();

    AppSession& session_;
    std::optional<std::string> file_;
    QLabel* fileLabel_;
    QCheckBox* serve_;
    QCheckBox* network_;
    QSpinBox* port_;
    QLabel* address_;
};

}  // namespace tally::app
