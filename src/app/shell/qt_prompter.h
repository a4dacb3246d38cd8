// The core's questions and messages as Qt message boxes over a parent window.
// The choose-a-team question is a plain message box with the two team names
// for buttons until the game setup's chooser dialog takes its place.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <utility>

#include "core/engine/prompter.h"

namespace tally::app {

class QtPrompter final : public Prompter {
  public:
    // The home and visiting team names of the game being scored.
    using TeamNames = std::function<std::pair<std::string, std::string>()>;

    explicit QtPrompter(QWidget* parent, TeamNames teamNames = {});

    // The window the boxes stand over (a dialog hands its own while it is open).
    void SetParent(QWidget* parent) { parent_ = parent; }
    QWidget* parent() const { return parent_; }

    void ShowMessage(std::string_view text, std::string_view title,
                     MessageIcon icon = MessageIcon::kNone) override;
    bool AskYesNo(std::string_view text, std::string_view title,
                  MessageIcon icon = MessageIcon::kNone) override;
    Answer AskYesNoCancel(std::string_view text, std::string_view title,
                          MessageIcon icon = MessageIcon::kNone) override;
    TeamChoice ChooseTeam(std::string_view caption, Side preselected) override;

  private:
    QPointer<QWidget> parent_;
    TeamNames teamNames_;
};

}  // namespace tally::app
