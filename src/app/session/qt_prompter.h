// The core's questions and messages as Qt message boxes over the window in
// front; the choose-a-team question is the game setup's PickTeam chooser.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <utility>

#include "core/engine/prompter.h"
#include "core/engine/sound_player.h"

namespace tally::app {

class QtPrompter final : public Prompter {
  public:
    // The home and visiting team names of the game being scored.
    using TeamNames = std::function<std::pair<std::string, std::string>()>;

    // `sound`, when given, plays the chooser's clicks; it must outlive the prompter.
    explicit QtPrompter(QWidget* parent, TeamNames teamNames = {}, SoundPlayer* sound = nullptr);

    // The window the boxes stand over when no modal dialog is in front (the
    // scoring form while a game is scored); after a box the focus goes back.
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
    NoSound silence_;
    SoundPlayer* sound_;
};

}  // namespace tally::app
