#include "core/reports/game_xml.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/model/codes.h"
#include "core/model/format.h"
#include "core/model/program_identity.h"
#include "core/model/roster_rules.h"
#include "core/model/scoring_rule.h"
#include "core/model/version.h"
#include "core/model/vocabulary.h"
#include "core/reports/play_by_play_writer.h"
#include "core/reports/report_table.h"
#include "core/reports/xml_out.h"
#include "core/stats/clock_time.h"
#include "core/stats/drive_summary.h"
#include "core/stats/scoring_summary.h"
#include "core/stats/stat.h"
#include "core/stats/team_figures.h"

namespace tally {

namespace {

std::string Num(long long value) {
    return std::to_string(value);
}

// Averages and percentages with the one decimal the exchanged files carry.
std::string Avg(float value) {
    return ValueText(Places(value, 1));
}

std::string Uniform(std::int32_t number) {
    return number == Player::kDoubleZero ? "00" : Num(number);
}

const char* Vh(Side side) {
    return IsHome(side) ? "H" : "V";
}

// A spot as the side letter of the half and the yards from its goal line: "V35".
std::string SpotText(const YardLine& spot) {
    return Format("%s%d", spot.InHomeHalf() ? "H" : "V", spot.yard);
}

std::string ClockAttr(std::int32_t minutes, std::int32_t seconds) {
    return ClockText(ClockTime{minutes, seconds});
}

void WriteVenue(XmlOut& xml, const Game& game, const LeagueOptions& options) {
    const GameHeader& h = game.header;
    const std::int32_t hour12 = h.hour % 12 == 0 ? 12 : h.hour % 12;
    xml.Open("venue",
             {{"visname", h.visitorName.str()},
              {"homename", h.homeName.str()},
              {"date", Format("%d/%d/%d", h.gameDate.month, h.gameDate.day, h.gameDate.year)},
              {"location", h.site.str()},
              {"start", Format("%d:%02d %s", hour12, h.minute, h.hour < 12 ? "am" : "pm")}});
    xml.Empty("officials", {{"ref", h.referee.str()},
                            {"ump", h.umpire.str()},
                            {"line", h.headLinesman.str()},
                            {"lj", h.lineJudge.str()},
                            {"bj", h.backJudge.str()},
                            {"fj", h.fieldJudge.str()},
                            {"sj", h.sideJudge.str()}});
    // The scoring values are the program's fixed rule (scoring_rule.h); the
    // spots, minutes and time-outs are the league options in force.
    xml.Empty("rules", {{"qtrs", "4"},
                        {"mins", Num(options.minutesPerQuarter)},
                        {"downs", "4"},
                        {"yds", "10"},
                        {"kospot", Num(options.kickOffFrom)},
                        {"tbspot", Num(options.touchBackTo())},
                        {"kotbspot", Num(options.kickOffTouchBackSpot())},
                        {"safspot", Num(options.safetyKickFrom)},
                        {"patspot", Num(options.tryFrom)},
                        {"sackrush", SacksAreRushes(options.ruleSet) ? "Y" : "N"},
                        {"td", "6"},
                        {"fg", "3"},
                        {"pat", "1"},
                        {"patx", "2"},
                        {"saf", "2"},
                        {"defpat", "2"},
                        {"field", Num(2 * options.halfLength())},
                        {"toh", Num(options.timeOutsPerHalf)}});
    xml.Close("venue");
}

void WriteLineScore(XmlOut& xml, const std::array<std::string, ScoreByQuarter::kCells>& cells) {
    std::vector<std::string> periods;
    for (std::size_t p = 0; p + 1 < cells.size() && cells[p] != "-"; ++p) {
        periods.push_back(cells[p]);
    }
    std::string line;
    for (const std::string& points : periods) {
        line += (line.empty() ? "" : ",") + points;
    }
    xml.Open("linescore", {{"prds", Num(static_cast<std::int32_t>(periods.size()))},
                           {"line", line},
                           {"score", cells.back()}});
    for (std::size_t p = 0; p < periods.size(); ++p) {
        xml.Empty("lineprd",
                  {{"prd", Num(static_cast<std::int32_t>(p + 1))}, {"score", periods[p]}});
    }
    xml.Close("linescore");
}

void WriteTotals(XmlOut& xml, const TeamFigures& f) {
    xml.Open("totals", {{"totoff_plays", Num(f.totalPlays)},
                        {"totoff_yards", Num(f.totalYards)},
                        {"totoff_avg", Avg(f.yardsPerPlay)}});
    xml.Empty("firstdowns", {{"no", Num(f.firstDowns)},
                             {"rush", Num(f.firstDownsRush)},
                             {"pass", Num(f.firstDownsPass)},
                             {"penalty", Num(f.firstDownsPenalty)}});
    xml.Empty("penalties", {{"no", Num(f.penalties)}, {"yds", Num(f.penaltyYards)}});
    xml.Empty("conversions", {{"thirdconv", Num(f.thirdDownMade)},
                              {"thirdatt", Num(f.thirdDownAttempts)},
                              {"thirdpct", Avg(f.thirdDownEfficiency)},
                              {"fourthconv", Num(f.fourthDownMade)},
                              {"fourthatt", Num(f.fourthDownAttempts)},
                              {"fourthpct", Avg(f.fourthDownEfficiency)}});
    xml.Empty("fumbles", {{"no", Num(f.fumbles)}, {"lost", Num(f.fumblesLost)}});
    xml.Empty("misc", {{"top", f.possessionText.str()}, {"turnovers", Num(f.turnovers)}});
    xml.Empty("rush", {{"att", Num(f.rushAttempts)},
                       {"yds", Num(f.rushYards)},
                       {"td", Num(f.touchdownsRush)},
                       {"avg", Avg(f.yardsPerRush)}});
    xml.Empty("pass", {{"comp", Num(f.completions)},
                       {"att", Num(f.passAttempts)},
                       {"int", Num(f.interceptions)},
                       {"yds", Num(f.passYards)},
                       {"td", Num(f.touchdownsPass)},
                       {"avg", Avg(f.yardsPerPass)}});
    xml.Empty("punt", {{"no", Num(f.punts)},
                       {"yds", Num(f.puntYards)},
                       {"blkd", Num(f.puntsBlocked)},
                       {"avg", Avg(f.puntAverage)}});
    xml.Empty("pr", {{"no", Num(f.puntReturns)},
                     {"yds", Num(f.puntReturnYards)},
                     {"avg", Avg(f.puntReturnAverage)}});
    xml.Empty("kr", {{"no", Num(f.kickOffReturns)},
                     {"yds", Num(f.kickOffReturnYards)},
                     {"avg", Avg(f.kickOffReturnAverage)}});
    xml.Empty("fg", {{"made", Num(f.fieldGoalsMade)}, {"att", Num(f.fieldGoalAttempts)}});
    xml.Empty("defense", {{"sacks", Num(f.sacks)}, {"sackyds", Num(f.sackYards)}});
    xml.Empty("scoring", {{"td", Num(f.touchdowns)}, {"points", Num(f.points)}});
    xml.Close("totals");
}

template <class Row>
const Row* RowNamed(const StatTable<Row>& table, const NameText& name) {
    for (const Row& row : table.playerRows()) {
        if (row.name == name) {
            return &row;
        }
    }
    return nullptr;
}

// The player's lines, one element for each category that has his row.
void WritePlayerLines(XmlOut& xml, const Stat& stat, const NameText& name) {
    if (const PasserRow* r = RowNamed(stat.passers(), name)) {
        xml.Empty("pass", {{"comp", Num(r->completions)},
                           {"att", Num(r->attempts)},
                           {"int", Num(r->interceptions)},
                           {"yds", Num(r->yards)},
                           {"td", Num(r->touchdowns)},
                           {"long", Num(r->longest)},
                           {"pct", Avg(r->completionPercentage)},
                           {"avg", Avg(r->yardsPerCompletion)}});
    }
    if (const RusherRow* r = RowNamed(stat.rushers(), name)) {
        xml.Empty("rush", {{"att", Num(r->attempts)},
                           {"yds", Num(r->netYards)},
                           {"gain", Num(r->yardsGained)},
                           {"loss", Num(r->yardsLost)},
                           {"td", Num(r->touchdowns)},
                           {"long", Num(r->longest)},
                           {"avg", Avg(r->average)}});
    }
    if (const ReceiverRow* r = RowNamed(stat.receivers(), name)) {
        xml.Empty("rcv", {{"no", Num(r->receptions)},
                          {"yds", Num(r->yards)},
                          {"td", Num(r->touchdowns)},
                          {"long", Num(r->longest)},
                          {"avg", Avg(r->average)}});
    }
    if (const PunterRow* r = RowNamed(stat.punters(), name)) {
        xml.Empty("punt", {{"no", Num(r->punts)},
                           {"yds", Num(r->yards)},
                           {"long", Num(r->longest)},
                           {"blkd", Num(r->blocked)},
                           {"tb", Num(r->touchbacks)},
                           {"inside20", Num(r->inside20)},
                           {"avg", Avg(r->average)}});
    }
    if (const KickerRow* r = RowNamed(stat.kickers(), name)) {
        xml.Empty("fg", {{"made", Num(r->fieldGoalsGood)},
                         {"att", Num(r->fieldGoalAttempts)},
                         {"long", Num(r->longestFieldGoal)},
                         {"blkd", Num(r->fieldGoalsBlocked)},
                         {"pct", Avg(r->fieldGoalPercentage)}});
        xml.Empty("pat", {{"kickatt", Num(r->extraPointAttempts)},
                          {"kickmade", Num(r->extraPointsGood)},
                          {"kickblkd", Num(r->extraPointsBlocked)},
                          {"kickpct", Avg(r->extraPointPercentage)}});
    }
    if (const ReturnerRow* r = RowNamed(stat.returners(), name)) {
        xml.Empty("pr", {{"no", Num(r->puntReturns)},
                         {"yds", Num(r->puntReturnYards)},
                         {"td", Num(r->puntReturnTouchdowns)},
                         {"long", Num(r->longestPuntReturn)},
                         {"avg", Avg(r->puntReturnAverage)}});
        xml.Empty("kr", {{"no", Num(r->kickOffReturns)},
                         {"yds", Num(r->kickOffReturnYards)},
                         {"td", Num(r->kickOffReturnTouchdowns)},
                         {"long", Num(r->longestKickOffReturn)},
                         {"avg", Avg(r->kickOffReturnAverage)}});
    }
    if (const DefenderRow* r = RowNamed(stat.defenders(), name)) {
        xml.Empty("defense", {{"tackua", Num(r->tackles)},
                              {"tacka", Num(r->assists)},
                              {"sacks", Num(r->sacks)},
                              {"int", Num(r->interceptions)},
                              {"inttd", Num(r->interceptionTouchdowns)},
                              {"fr", Num(r->fumbleRecoveries)},
                              {"blkd", Num(r->blockedFieldGoals)}});
    }
}

// Everyone with a row in any category, by uniform number (00 first), players
// of one number in the order the tables first name them.
std::vector<StatRowHead> PlayersOf(const Stat& stat) {
    std::vector<StatRowHead> players;
    const auto gather = [&](const auto& table) {
        for (const auto& row : table.playerRows()) {
            const auto same = [&](const StatRowHead& p) { return p.name == row.name; };
            if (std::none_of(players.begin(), players.end(), same)) {
                players.push_back(row);
            }
        }
        return 0;
    };
    for (std::int32_t c = 0; c < stat_category::kCount; ++c) {
        VisitCategory(stat, c, gather, 0);
    }
    std::stable_sort(players.begin(), players.end(),
                     [](const auto& a, const auto& b) { return a.number < b.number; });
    return players;
}

void WriteTeam(XmlOut& xml, const Game& game, Side side, const ScoreByQuarter& byQuarter,
               const LeagueOptions& options) {
    const Team& team = game.TeamOf(side);
    xml.Open("team", {{"vh", Vh(side)}, {"id", team.name.str()}, {"name", team.name.str()}});
    WriteLineScore(xml, IsHome(side) ? byQuarter.home : byQuarter.visitor);
    WriteTotals(xml, ComputeTeamFigures(game, IsHome(side), Period::WholeGame(), options));

    Stat stat;
    stat.teamName = team.name;
    stat.Compute(game, options);
    for (const StatRowHead& player : PlayersOf(stat)) {
        XmlAttributes attributes{{"name", player.name.str()}, {"uni", Uniform(player.number)}};
        if (const std::optional<std::size_t> listed =
                FindLastPlayerNamed(team, player.name.view())) {
            attributes.push_back(
                {"pos", std::string(PositionAbbreviation(ShownPosition(team[*listed])))});
        }
        attributes.push_back({"gp", "1"});
        xml.Open("player", attributes);
        WritePlayerLines(xml, stat, player.name);
        xml.Close("player");
    }
    xml.Close("team");
}

// The score's kind as the exchanged files name it; a try by its play type.
const char* ScoreKind(const Play& play) {
    switch (play.playType) {
        case play_type::kExtraPoint:
            return "PAT";
        case play_type::kTwoPointRush:
        case play_type::kTwoPointPass:
            return play.scoreType == score_type::kDefensiveTwoPointConversion ? "D2P" : "2PT";
        default:
            break;
    }
    switch (play.scoreType) {
        case score_type::kFieldGoal:
            return "FG";
        case score_type::kSafety:
        case score_type::kSafetyOnRunback:
            return "SAF";
        default:
            return "TD";
    }
}

void WriteScores(XmlOut& xml, const Game& game, const LeagueOptions& options) {
    xml.Open("scores");
    for (const ScoringLine& line : ComputeScoringLines(game, options)) {
        const Play& play = game.plays[line.play];
        std::int32_t home = 0;
        std::int32_t visitor = 0;
        for (std::size_t i = 0; i <= line.play; ++i) {
            home += PointsFor(game.plays[i], Side::kHome, options);
            visitor += PointsFor(game.plays[i], Side::kVisitor, options);
        }
        XmlAttributes attributes{{"vh", Vh(line.side)},
                                 {"team", line.team},
                                 {"qtr", Num(play.quarter + 1)},
                                 {"type", ScoreKind(play)}};
        if (line.kind == ScoringLine::Kind::kScore) {
            attributes.push_back({"clock", ClockAttr(line.clockMinutes, line.clockSeconds)});
            attributes.push_back({"plays", Num(line.plays)});
            attributes.push_back({"drive", Num(line.yards)});
        } else {
            attributes.push_back({"good", play.scoreType == score_type::kNoScore ? "N" : "Y"});
        }
        attributes.push_back({"vscore", Num(visitor)});
        attributes.push_back({"hscore", Num(home)});
        attributes.push_back({"text", line.playLine});
        xml.Empty("score", attributes);
    }
    xml.Close("scores");
}

void WriteDrives(XmlOut& xml, const Game& game, const LeagueOptions& options) {
    xml.Open("drives");
    for (const DriveLine& line : ComputeDriveLines(game, options)) {
        xml.Empty("drive", {{"vh", Vh(line.side)},
                            {"team", line.team},
                            {"end_qtr", Num(game.plays[line.play].quarter + 1)},
                            {"plays", Num(line.plays)},
                            {"yards", Num(line.yards)},
                            {"top", line.durationText},
                            {"result", line.result}});
    }
    xml.Close("drives");
}

void WritePlays(XmlOut& xml, const Game& game, const LeagueOptions& options) {
    const std::vector<std::string> lines = PlayByPlayLines(game, options);
    xml.Open("plays", {{"format", "summary"}});
    std::optional<std::int32_t> quarter;
    for (std::size_t i = 0; i < game.plays.size(); ++i) {
        const Play& play = game.plays[i];
        if (quarter != play.quarter) {
            if (quarter) {
                xml.Close("qtr");
            }
            quarter = play.quarter;
            xml.Open("qtr", {{"number", Num(play.quarter + 1)},
                             {"text", std::string(PeriodName(play.quarter))}});
        }
        const Side offense = SideOf(play.HomeHasBall());
        XmlAttributes attributes{{"hasball", game.TeamOf(offense).name.str()},
                                 {"vh", Vh(offense)},
                                 {"down", Num(play.downBefore + 1)},
                                 {"togo", Num(play.toGoBefore)},
                                 {"spot", SpotText(play.spotBefore)}};
        if (HasRecordedClock(play)) {
            attributes.push_back({"clock", ClockAttr(play.clockMinutes, play.clockSeconds)});
        }
        if (play.scoreType != score_type::kNoScore) {
            attributes.push_back({"score", "Y"});
        }
        attributes.push_back({"text", lines[i]});
        xml.Empty("play", attributes);
    }
    if (quarter) {
        xml.Close("qtr");
    }
    xml.Close("plays");
}

}  // namespace

std::string GameXml(const Game& game, const LeagueOptions& options) {
    XmlOut xml;
    xml.Open("fbgame", {{"source", kProgramName}, {"version", kVersionText}});
    WriteVenue(xml, game, options);
    const ScoreByQuarter byQuarter = ComputeScoreByQuarter(game, options);
    // Visitors first, as the exchanged files list them.
    WriteTeam(xml, game, Side::kVisitor, byQuarter, options);
    WriteTeam(xml, game, Side::kHome, byQuarter, options);
    WriteScores(xml, game, options);
    WriteDrives(xml, game, options);
    WritePlays(xml, game, options);
    xml.Close("fbgame");
    return xml.text();
}

}  // namespace tally
