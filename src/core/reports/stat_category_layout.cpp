#include "core/reports/stat_category_layout.h"

#include "core/model/format.h"

namespace tally {

namespace {

using namespace std::string_view_literals;

constexpr std::array kPasserHeadings = {
    "No      Name                 Att Com Com% Int Yards Long TDs Avg "sv};
constexpr std::array kRusherHeadings = {
    "No      Name                 Att  Yds  Lost Net Long Tds Avg "sv};
constexpr std::array kReceiverHeadings = {"No      Name                 Rec  Yards Long TDs Avg"sv};
constexpr std::array kPunterHeadings = {
    "No      Name                 Punts Yards Long  Avg TBs 20 Blkd"sv};
constexpr std::array kKickerHeadings = {
    "                                 Field Goals       Extra Points"sv,
    "                             |------------------| |-------------|"sv,
    "No      Name                 Att Gd Long Blkd FG% Att Gd Blkd EP%"sv};
constexpr std::array kReturnerHeadings = {
    "                                Punt Returns     Kickoff Returns"sv,
    "                             |-----------------||----------------|"sv,
    "No      Name                 Ret Yds Ln Avg TDs Ret Yds Ln Avg TDs"sv};
constexpr std::array kDefenderHeadings = {
    "No      Name                 Ta TPG As Sa SPG Int ITD FR BP BFG"sv};

const std::array<StatCategoryLayout, stat_category::kCount> kLayouts = {{
    {{"****************", "* Passer Stats *", "****************"},
     kPasserHeadings,
     65,
     "No,Passer,Att,Com,Com%,Int,Yds,Lng,TDs,YPP"},
    {{"****************", "* Rusher Stats *", "****************"},
     kRusherHeadings,
     61,
     "No,Rusher,Att,Yds,Lost,Net,Long,TDs,Avg"},
    {{"******************", "* Receiver Stats *", "******************"},
     kReceiverHeadings,
     54,
     "No,Receiver,Rec,Yds,Long,TDs,Avg"},
    {{"****************", "* Punter Stats *", "****************"},
     kPunterHeadings,
     63,
     "No,Punter,Punts,Yds,Long,Avg,TBs,20,Blkd"},
    {{"**********************************", "* Field Goal / Extra Point Stats *",
      "**********************************"},
     kKickerHeadings,
     66,
     "No,FG Kicker,FG Att,Gd,Long,Blkd,FG%,EPAtt,Gd,Blkd,EP%"},
    {{"**************************", "* Punt / Kickoff Returns *", "**************************"},
     kReturnerHeadings,
     66,
     "No,Returner,P Rets,Yds,Long,Avg,TDs,K Rets,Yds,Long,Avg,TDs"},
    {{"******************", "* Defender Stats *", "******************"},
     kDefenderHeadings,
     64,
     "No,Defender,Ta,TPG,As,Sa,SPG,Int,ITD,FR,BP,BFG"},
}};

double D(float value) {
    return static_cast<double>(value);
}

// Each category's export cells and window line, from one row. `no` is the
// number text, `name` the player's name.
struct RowFields {
    const char* no;
    std::string name;
};

StatRowText Text(const PasserRow& r, const RowFields& f) {
    const char* n = f.name.c_str();
    return {false,
            {Format("%2s", f.no), Format("%-25s", n), Format("%3lld", r.attempts),
             Format("%3lld", r.completions), Format("%3.0f", D(r.completionPercentage)),
             Format("%2lld", r.interceptions), Format("%4lld", r.yards), Format("%2lld", r.longest),
             Format("%3lld", r.touchdowns), Format("%2.1f", D(r.yardsPerCompletion))},
            Format("%2s %-25s %3lld %3lld %3.0f  %2lld  %4lld   %2lld  %3lld %2.1f", f.no, n, r.attempts,
                   r.completions, D(r.completionPercentage), r.interceptions, r.yards, r.longest,
                   r.touchdowns, D(r.yardsPerCompletion))};
}

StatRowText Text(const RusherRow& r, const RowFields& f) {
    const char* n = f.name.c_str();
    return {false,
            {Format("%2s", f.no), Format("%-25s", n), Format("%3lld", r.attempts),
             Format("%4lld", r.yardsGained), Format("%3lld", r.yardsLost), Format("%4lld", r.netYards),
             Format("%3lld", r.longest), Format("%2lld", r.touchdowns), Format("%2.1f", D(r.average))},
            Format("%2s %-25s %3lld %4lld  %3lld %4lld %3lld  %2lld  %2.1f", f.no, n, r.attempts, r.yardsGained,
                   r.yardsLost, r.netYards, r.longest, r.touchdowns, D(r.average))};
}

StatRowText Text(const ReceiverRow& r, const RowFields& f) {
    const char* n = f.name.c_str();
    return {false,
            {Format("%2s", f.no), Format("%-25s", n), Format("%3lld", r.receptions),
             Format("%4lld", r.yards), Format("%3lld", r.longest), Format("%2lld", r.touchdowns),
             Format("%2.1f", D(r.average))},
            Format("%2s %-25s %3lld  %4lld  %3lld  %2lld  %2.1f", f.no, n, r.receptions, r.yards, r.longest,
                   r.touchdowns, D(r.average))};
}

StatRowText Text(const PunterRow& r, const RowFields& f) {
    const char* n = f.name.c_str();
    return {false,
            {Format("%2s", f.no), Format("%-25s", n), Format("%3lld", r.punts),
             Format("%4lld", r.yards), Format("%2lld", r.longest), Format("%2.1f", D(r.average)),
             Format("%2lld", r.touchbacks), Format("%2lld", r.inside20), Format("%2lld", r.blocked)},
            Format("%2s %-25s %3lld   %4lld   %2lld  %2.1f %2lld  %2lld  %2lld ", f.no, n, r.punts, r.yards,
                   r.longest, D(r.average), r.touchbacks, r.inside20, r.blocked)};
}

StatRowText Text(const KickerRow& r, const RowFields& f) {
    const char* n = f.name.c_str();
    return {false,
            {Format("%2s", f.no), Format("%-25s", n), Format("%3lld", r.fieldGoalAttempts),
             Format("%2lld", r.fieldGoalsGood), Format("%2lld", r.longestFieldGoal),
             Format("%2lld", r.fieldGoalsBlocked), Format("%3.0f", D(r.fieldGoalPercentage)),
             Format("%3lld", r.extraPointAttempts), Format("%3lld", r.extraPointsGood),
             Format("%3lld", r.extraPointsBlocked), Format("%3.0f", D(r.extraPointPercentage))},
            Format("%2s %-25s %3lld %2lld  %2lld   %2lld %3.0f %3lld %3lld %3lld  %3.0f", f.no, n,
                   r.fieldGoalAttempts, r.fieldGoalsGood, r.longestFieldGoal, r.fieldGoalsBlocked,
                   D(r.fieldGoalPercentage), r.extraPointAttempts, r.extraPointsGood,
                   r.extraPointsBlocked, D(r.extraPointPercentage))};
}

StatRowText Text(const ReturnerRow& r, const RowFields& f) {
    const char* n = f.name.c_str();
    return {false,
            {Format("%2s", f.no), Format("%-25s", n), Format("%2lld", r.puntReturns),
             Format("%4lld", r.puntReturnYards), Format("%2lld", r.longestPuntReturn),
             Format("%3.0f", D(r.puntReturnAverage)), Format("%2lld", r.puntReturnTouchdowns),
             Format("%2lld", r.kickOffReturns), Format("%4lld", r.kickOffReturnYards),
             Format("%2lld", r.longestKickOffReturn), Format("%3.0f", D(r.kickOffReturnAverage)),
             Format("%2lld", r.kickOffReturnTouchdowns)},
            Format("%2s %-25s %2lld %4lld %2lld %3.0f %2lld  %2lld %4lld %2lld %3.0f %2lld", f.no, n, r.puntReturns,
                   r.puntReturnYards, r.longestPuntReturn, D(r.puntReturnAverage),
                   r.puntReturnTouchdowns, r.kickOffReturns, r.kickOffReturnYards,
                   r.longestKickOffReturn, D(r.kickOffReturnAverage), r.kickOffReturnTouchdowns)};
}

StatRowText Text(const DefenderRow& r, const RowFields& f) {
    const char* n = f.name.c_str();
    return {
        false,
        {Format("%2s", f.no), Format("%-25s", n), Format("%2lld", r.tackles),
         Format("%3.1f", D(r.tacklesPerGame)), Format("%2lld", r.assists), Format("%2lld", r.sacks),
         Format("%3.1f", D(r.sacksPerGame)), Format("%2lld", r.interceptions),
         Format("%2lld", r.interceptionTouchdowns), Format("%2lld", r.fumbleRecoveries),
         Format("%2lld", r.blockedPunts), Format("%2lld", r.blockedFieldGoals)},
        Format("%2s %-25s %2lld %3.1f %2lld %2lld %3.1f %2lld  %2lld  %2lld %2lld %2lld", f.no, n, r.tackles,
               D(r.tacklesPerGame), r.assists, r.sacks, D(r.sacksPerGame), r.interceptions,
               r.interceptionTouchdowns, r.fumbleRecoveries, r.blockedPunts, r.blockedFieldGoals)};
}

template <class Row>
std::vector<StatRowText> Texts(const StatTable<Row>& table) {
    std::vector<StatRowText> texts;
    const std::span<const Row> rows = table.rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The last row of two or more is the totals row: no number.
        const bool totals = rows.size() >= 2 && i + 1 == rows.size();
        const std::string number = totals ? std::string() : Format("%2d", rows[i].number);
        StatRowText text = Text(rows[i], RowFields{number.c_str(), rows[i].name.str()});
        text.totals = totals;
        texts.push_back(std::move(text));
    }
    return texts;
}

}  // namespace

const StatCategoryLayout* CategoryLayout(std::int32_t category) {
    if (category < 0 || category >= stat_category::kCount) {
        return nullptr;
    }
    return &kLayouts[static_cast<std::size_t>(category)];
}

std::vector<StatRowText> CategoryRowTexts(const Stat& stat, std::int32_t category) {
    return VisitCategory(
        stat, category, [](const auto& rows) { return Texts(rows); }, std::vector<StatRowText>());
}

}  // namespace tally
