#include "tools/generate/bench_work.h"

#include <initializer_list>

#include "core/engine/play_line.h"
#include "core/model/file_io.h"
#include "core/stats/period.h"
#include "tools/generate/checksum.h"

namespace tally {

namespace {

void AddHead(Checksum& sum, const StatRowHead& row) {
    sum.Add(row.name.view());
    sum.Add(row.number);
}

void AddRow(Checksum& sum, const PasserRow& r) {
    AddHead(sum, r);
    for (std::int64_t v : std::initializer_list<std::int64_t>{
             r.attempts, r.completions, r.interceptions, r.yards, r.touchdowns, r.longest}) {
        sum.Add(v);
    }
    sum.Add(r.completionPercentage);
    sum.Add(r.yardsPerCompletion);
}

void AddRow(Checksum& sum, const RusherRow& r) {
    AddHead(sum, r);
    for (std::int64_t v : std::initializer_list<std::int64_t>{
             r.attempts, r.yardsGained, r.yardsLost, r.netYards, r.longest, r.touchdowns}) {
        sum.Add(v);
    }
    sum.Add(r.average);
}

void AddRow(Checksum& sum, const ReceiverRow& r) {
    AddHead(sum, r);
    for (std::int64_t v :
         std::initializer_list<std::int64_t>{r.receptions, r.yards, r.touchdowns, r.longest}) {
        sum.Add(v);
    }
    sum.Add(r.average);
}

void AddRow(Checksum& sum, const PunterRow& r) {
    AddHead(sum, r);
    for (std::int64_t v : std::initializer_list<std::int64_t>{
             r.punts, r.yards, r.blocked, r.longest, r.touchbacks, r.inside20}) {
        sum.Add(v);
    }
    sum.Add(r.average);
}

void AddRow(Checksum& sum, const KickerRow& r) {
    AddHead(sum, r);
    for (std::int64_t v : std::initializer_list<std::int64_t>{
             r.fieldGoalAttempts, r.fieldGoalsGood, r.fieldGoalsBlocked, r.longestFieldGoal,
             r.extraPointAttempts, r.extraPointsGood, r.extraPointsBlocked}) {
        sum.Add(v);
    }
    sum.Add(r.fieldGoalPercentage);
    sum.Add(r.extraPointPercentage);
}

void AddRow(Checksum& sum, const ReturnerRow& r) {
    AddHead(sum, r);
    for (std::int64_t v : std::initializer_list<std::int64_t>{
             r.puntReturns, r.puntReturnYards, r.longestPuntReturn, r.puntReturnTouchdowns,
             r.kickOffReturns, r.kickOffReturnYards, r.longestKickOffReturn,
             r.kickOffReturnTouchdowns}) {
        sum.Add(v);
    }
    sum.Add(r.puntReturnAverage);
    sum.Add(r.kickOffReturnAverage);
}

void AddRow(Checksum& sum, const DefenderRow& r) {
    AddHead(sum, r);
    for (std::int64_t v : std::initializer_list<std::int64_t>{
             r.tackles, r.assists, r.sacks, r.interceptions, r.interceptionTouchdowns,
             r.fumbleRecoveries, r.blockedPunts, r.blockedFieldGoals}) {
        sum.Add(v);
    }
    sum.Add(r.tacklesPerGame);
    sum.Add(r.sacksPerGame);
}

template <class Row>
void AddTable(Checksum& sum, const StatTable<Row>& table) {
    sum.Add(table.count());
    for (const Row& row : table.rows()) {
        AddRow(sum, row);
    }
}

void AddStat(Checksum& sum, const Stat& stat) {
    AddTable(sum, stat.passers());
    AddTable(sum, stat.rushers());
    AddTable(sum, stat.receivers());
    AddTable(sum, stat.punters());
    AddTable(sum, stat.kickers());
    AddTable(sum, stat.returners());
    AddTable(sum, stat.defenders());
}

void AddFigures(Checksum& sum, const TeamFigures& f) {
    for (std::int64_t v : std::initializer_list<std::int64_t>{f.firstDowns,
                                                              f.firstDownsRush,
                                                              f.firstDownsPass,
                                                              f.firstDownsPenalty,
                                                              f.thirdDownMade,
                                                              f.thirdDownAttempts,
                                                              f.fourthDownMade,
                                                              f.fourthDownAttempts,
                                                              f.totalYards,
                                                              f.totalPlays,
                                                              f.rushYards,
                                                              f.rushAttempts,
                                                              f.passYards,
                                                              f.passAttempts,
                                                              f.completions,
                                                              f.interceptions,
                                                              f.punts,
                                                              f.puntYards,
                                                              f.puntReturns,
                                                              f.puntReturnYards,
                                                              f.puntsBlocked,
                                                              f.kickOffReturns,
                                                              f.kickOffReturnYards,
                                                              f.fumbles,
                                                              f.fumblesLost,
                                                              f.turnovers,
                                                              f.penalties,
                                                              f.penaltyYards,
                                                              f.sacks,
                                                              f.sackYards,
                                                              f.touchdowns,
                                                              f.touchdownsRush,
                                                              f.touchdownsPass,
                                                              f.fieldGoalAttempts,
                                                              f.fieldGoalsMade,
                                                              f.possessionMinutes,
                                                              f.possessionSeconds,
                                                              f.points}) {
        sum.Add(v);
    }
    for (float v : {f.thirdDownEfficiency, f.fourthDownEfficiency, f.yardsPerPlay, f.yardsPerRush,
                    f.yardsPerPass, f.puntAverage, f.puntReturnAverage, f.kickOffReturnAverage}) {
        sum.Add(v);
    }
    sum.Add(f.possessionText.view());
}

void AddReadReport(Checksum& sum, const GameReadReport& report) {
    sum.Add(static_cast<std::int64_t>(report.skipped.size()));
    for (const SkippedGame& skipped : report.skipped) {
        sum.Add(skipped.path);
    }
}

}  // namespace

RefreshResults ComputeRefresh(Game& game, const LeagueOptions& options) {
    RefreshResults out;
    const std::string_view home = game.header.homeName.view();
    const std::string_view visitor = game.header.visitorName.view();
    out.playLines.reserve(game.plays.size());
    for (const Play& play : game.plays) {
        out.playLines.push_back(ComposePlayLine(play, home, visitor, options));
    }
    game.RecomputeScores(options);
    out.homeScore = game.homeScore;
    out.visitorScore = game.visitorScore;
    out.homeStat.teamName = game.home.name;
    out.homeStat.Compute(game, options);
    out.visitorStat.teamName = game.visitor.name;
    out.visitorStat.Compute(game, options);
    out.homeFigures = ComputeTeamFigures(game, true, Period::WholeGame(), options);
    out.visitorFigures = ComputeTeamFigures(game, false, Period::WholeGame(), options);
    out.drives = ComputeDriveLines(game, options);
    out.scoring = ComputeScoringLines(game, options);
    out.byQuarter = ComputeScoreByQuarter(game, options);
    return out;
}

std::uint64_t ChecksumOf(const RefreshResults& r) {
    Checksum sum;
    for (const std::string& line : r.playLines) {
        sum.Add(line);
    }
    sum.Add(r.homeScore);
    sum.Add(r.visitorScore);
    AddStat(sum, r.homeStat);
    AddStat(sum, r.visitorStat);
    AddFigures(sum, r.homeFigures);
    AddFigures(sum, r.visitorFigures);
    for (const DriveLine& drive : r.drives) {
        sum.Add(drive.text);
    }
    for (const ScoringLine& line : r.scoring) {
        sum.Add(ScoringLineText(line));
    }
    for (std::size_t i = 0; i < ScoreByQuarter::kCells; ++i) {
        sum.Add(r.byQuarter.home[i]);
        sum.Add(r.byQuarter.visitor[i]);
    }
    return sum.value();
}

SeasonResults ComputeSeasonStats(std::span<const std::string> paths, std::string_view teamName,
                                 const LeagueOptions& options) {
    SeasonResults out;
    out.stat.teamName = teamName;
    out.stat.gameFiles = PathList(paths);
    out.statRead = out.stat.Compute(options);
    out.teamRead = ComputeTeamVersusOpponents(out.team, out.stat, Period::WholeGame(), options);
    return out;
}

std::uint64_t ChecksumOf(const Stat& stat) {
    Checksum sum;
    AddStat(sum, stat);
    return sum.value();
}

std::uint64_t ChecksumOf(const SeasonResults& r) {
    Checksum sum;
    AddStat(sum, r.stat);
    AddFigures(sum, r.team.team);
    AddFigures(sum, r.team.opponents);
    AddReadReport(sum, r.statRead);
    AddReadReport(sum, r.teamRead);
    return sum.value();
}

std::uint64_t ReadFileBytes(std::span<const std::string> paths) {
    std::uint64_t total = 0;
    FileReadBuffer buffer;
    for (const std::string& path : paths) {
        if (buffer.Read(path)) {
            total += buffer.bytes().size();
        }
    }
    return total;
}

}  // namespace tally
