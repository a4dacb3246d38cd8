#include "core/reports/figures_panel.h"

#include "core/model/format.h"
#include "core/stats/team_figure_rows.h"

namespace tally {

std::vector<std::string> TeamFigureLabels(FigureLabels wording) {
    std::vector<std::string> labels;
    for (const TeamFigureRow& row : TeamFigureRows()) {
        labels.emplace_back(wording == FigureLabels::kGameSummary ? row.gameSummaryLabel
                                                                  : row.teamStatsLabel);
    }
    return labels;
}

std::vector<std::string> TeamFigureColumn(const TeamFigures& figures) {
    return FormatTeamFigureRows(figures);
}

FiguresPanel GameSummaryPanel(std::string_view homeName, const TeamFigures& home,
                              std::string_view visitorName, const TeamFigures& visitor) {
    return {"Game Summary",           std::string(homeName),
            std::string(visitorName), TeamFigureLabels(FigureLabels::kGameSummary),
            TeamFigureColumn(home),   TeamFigureColumn(visitor)};
}

FiguresPanel TeamStatsPanel(std::string_view teamName, const TeamFigures& team,
                            const TeamFigures& opponents) {
    const std::string name(teamName);
    return {Format("%s Versus Opponents", name.c_str()),
            name,
            "Opponents",
            TeamFigureLabels(FigureLabels::kTeamStatistics),
            TeamFigureColumn(team),
            TeamFigureColumn(opponents)};
}

}  // namespace tally
