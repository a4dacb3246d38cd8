// The League Options dialog: the rule set, time outs, minutes per quarter, the
// two kick yard lines, the kick-off touch-back line, the try, how overtime
// starts and the field type. Choosing a rule set fills the lines it sets.
#pragma once

#include "app/widgets/kit_dialog.h"
#include "core/model/league_options.h"
#include "core/settings/league_options_form.h"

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
    LeagueOptionsForm Form() const;
    void Show(const LeagueOptionsForm& form);
    void ChooseRules(int row);

    LeagueOptions& options_;
    FoulSet firstDownFouls_;
    QComboBox* rules_;
    QComboBox* tryFrom_;
    QComboBox* overtime_;
    QComboBox* overtimeFrom_;
    QComboBox* timeOuts_;
    QComboBox* minutes_;
    QComboBox* kickOff_;
    QComboBox* safetyKick_;
    QComboBox* touchBack_;
    QRadioButton* outdoor_;
    QRadioButton* indoor_;
};

}  // namespace tally::app
