// The League Options dialog: time outs, minutes per quarter, the two kick
// yard lines, the kick-off touch-back line and the field type.
#pragma once

#include "app/widgets/kit_dialog.h"
#include "core/model/league_options.h"

class QComboBox;
class QRadioButton;

namespace tally::app {

class LeagueOptionsDialog : public KitDialog {
    Q_OBJECT
  public:
    // Changes `options` on OK only (the core's ApplyLeagueOptionsForm).
    LeagueOptionsDialog(LeagueOptions& options, const DialogServices& services,
                        QWidget* parent = nullptr);

  protected:
    bool Ok() override;

  private:
    LeagueOptions& options_;
    QComboBox* timeOuts_;
    QComboBox* minutes_;
    QComboBox* kickOff_;
    QComboBox* safetyKick_;
    QComboBox* touchBack_;
    QRadioButton* outdoor_;
    QRadioButton* indoor_;
};

}  // namespace tally::app
