#include "core/reports/summary_lines.h"

#include "core/stats/drive_summary.h"

namespace tally {

ScoreBoxText ScoreBoxFor(const Game& game, const LeagueOptions& options) {
    return {game.header.homeName.str(), game.header.visitorName.str(),
            ComputeScoreByQuarter(game, options)};
}

std::vector<std::string> ScoringSummaryLines(const Game& game, const LeagueOptions& options) {
    std::vector<std::string> lines;
    for (const ScoringLine& line : ComputeScoringLines(game, options)) {
        lines.push_back(ScoringLineText(line));
    }
    return lines;
}

std::vector<std::string> DriveSummaryLines(const Game& game, const LeagueOptions& options) {
    std::vector<std::string> lines;
    for (const DriveLine& line : ComputeDriveLines(game, options)) {
        lines.push_back(line.text);
    }
    return lines;
}

}  // namespace tally
