// The League Options dialog: time outs, minutes per quarter, the two kick
// yard lines, the kick-off touch-back line and the field type.
#pragma once

#include <QDialog>

#include "core/settings/league_options.h"

class QComboBox;
class QRadioButton;

namespace tally {
class SoundPlayer;
}

namespace tally::app {

class LeagueOptionsDialog : public QDialog {
    Q_OBJECT
  public:
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;

    // Changes `options` on OK only. `sound`, when given, clicks before each button acts.
    LeagueOptionsDialog(LeagueOptions& options, SoundPlayer* sound, QWidget* parent = nullptr);

    void accept() override;
    void reject() override;

  private:
    void Click();

    LeagueOptions& options_;
    SoundPlayer* sound_;
    QComboBox* timeOuts_;
    QComboBox* minutes_;
    QComboBox* kickOff_;
    QComboBox* safetyKick_;
    QComboBox* touchBack_;
    QRadioButton* outdoor_;
    QRadioButton* indoor_;
};

}  // namespace tally::app
