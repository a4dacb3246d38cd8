// The individual statistics: one category's table at a time, in a fixed-pitch
// font so its columns line up, sorted by the chosen key. Over the game being
// scored it follows the game: the session's gameChanged() (and the Refresh
// Statistics Windows command's statisticsRefresh()) recompute.
#pragma once

#include <optional>

#include "app/reports/report_buttons.h"
#include "app/widgets/kit_dialog.h"
#include "core/stats/stat.h"

class QComboBox;
class QListWidget;

namespace tally::app {

class AppSession;

class ShowStatsWindow : public KitDialog {
    Q_OBJECT

  public:
    // `stat` computed already: over its game files, or over the session's
    // game when that list is empty.
    ShowStatsWindow(AppSession& session, Stat stat, QWidget* parent = nullptr);

    const Stat& stat() const { return stat_; }

  private:
    bool overScoredGame() const { return stat_.gameFiles.empty(); }
    std::int32_t category() const;
    void ChooseCategory();
    void ChooseSortKey();
    void ShowCategory();
    void Refresh();
    void Print();
    ReportExport Export() const;

    AppSession& session_;
    Stat stat_;
    QComboBox* categories_;
    QComboBox* sortKeys_;
    QListWidget* lines_;
    // The key the shown rows were sorted by; none while they keep the order
    // they were computed in.
    std::optional<std::int32_t> sortedBy_;
};

}  // namespace tally::app
