// The window of two figure columns under two team names, with the period
// radios: the game summary and the team statistics are built on it.
#pragma once

#include <QString>
#include <array>
#include <string>

#include "app/reports/report_buttons.h"
#include "app/widgets/kit_dialog.h"
#include "core/reports/figures_panel.h"
#include "core/stats/period.h"

class QLabel;
class QRadioButton;

namespace tally::app {

class AppSession;

class FiguresWindow : public KitDialog {
    Q_OBJECT

  public:
    // The period of the checked radio; the whole game when none is checked.
    Period period() const;
    // Checks the radio of `index` (0 the game, 1 and 2 the halves, 3 to 6
    // the quarters) and shows the figures again.
    void ChoosePeriod(int index);

  protected:
    FiguresWindow(AppSession& session, QWidget* parent);
    // Computes the figures of period() and shows them with ShowPanel.
    virtual void ShowFigures() = 0;
    // The headings, labels and both figure columns; the caption stays the window's.
    void ShowPanel(const FiguresPanel& panel);

    AppSession& session() const { return session_; }
    const ReportButtons& buttons() const { return buttons_; }

  private:
    AppSession& session_;
    std::array<QRadioButton*, kPeriodChoices.size()> periods_{};
    QLabel* leftHeading_;
    QLabel* rightHeading_;
    QLabel* labels_;
    QLabel* left_;
    QLabel* right_;
    ReportButtons buttons_;
};

}  // namespace tally::app
