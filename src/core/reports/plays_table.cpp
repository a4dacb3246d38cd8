#include "core/reports/plays_table.h"

#include <array>
#include <string_view>

#include "core/engine/field_arithmetic.h"
#include "core/model/format.h"
#include "core/model/vocabulary.h"
#include "core/stats/clock_time.h"

namespace tally {

namespace {

// The slots in PlayerSlot order, by what they hold on most plays.
constexpr std::array<std::string_view, kPlayerSlots> kSlotColumns = {
    "passer", "ball_carrier", "tackler", "interceptor", "assist", "recovery"};

std::string DateText(const GameDate& date) {
    return Format("%04d-%02d-%02d", date.year, date.month, date.day);
}

ReportValue Text(std::string_view text) {
    return std::string(text);
}

}  // namespace

const std::vector<std::string>& PlayColumns() {
    static const std::vector<std::string> columns = [] {
        std::vector<std::string> c = {"date",
                                      "home",
                                      "visitor",
                                      "play",
                                      "quarter",
                                      "offense",
                                      "offense_side",
                                      "play_type",
                                      "down",
                                      "to_go",
                                      "spot_before",
                                      "spot_after",
                                      "net_gain",
                                      "rush_type",
                                      "pass_result",
                                      "kick_result",
                                      "first_down",
                                      "turnover",
                                      "fumble",
                                      "offensive_penalty",
                                      "defensive_penalty"};
        for (const std::string_view slot : kSlotColumns) {
            c.push_back(std::string(slot) + "_number");
            c.push_back(std::string(slot));
        }
        c.push_back("score_type");
        c.push_back("clock");
        return c;
    }();
    return columns;
}

std::vector<std::vector<ReportValue>> PlayRows(const Game& game, const LeagueOptions& options) {
    std::vector<std::vector<ReportValue>> rows;
    rows.reserve(game.plays.size());
    const ReportValue date = DateText(game.header.gameDate);
    const ReportValue home = Text(game.header.homeName.view());
    const ReportValue visitor = Text(game.header.visitorName.view());
    for (std::size_t i = 0; i < game.plays.size(); ++i) {
        const Play& p = game.plays[i];
        const Side offense = SideOf(p.HomeHasBall());
        std::vector<ReportValue> row = {
            date,
            home,
            visitor,
            Whole(static_cast<std::int64_t>(i) + 1),
            Whole(std::int64_t{p.quarter} + 1),
            Text(game.TeamOf(offense).name.view()),
            Text(IsHome(offense) ? "home" : "visitor"),
            Text(PlayTypeName(p.playType)),
            Whole(std::int64_t{p.downBefore} + 1),
            Whole(p.toGoBefore),
            Whole(OwnGoalCoordinate(offense, p.spotBefore, options)),
            Whole(OwnGoalCoordinate(offense, p.spotAfter, options)),
            Whole(NetGain(p, options)),
            Text(RushTypeName(p.rushType)),
            Text(PassResultName(p.passResult)),
            Text(KickResultName(p.kickResult)),
            Text(FirstDownName(p.firstDownType)),
            Text(TurnoverName(p.turnoverType)),
            Text(FumbleName(p.fumbleType)),
            Text(OffensivePenaltyName(p.offPenalty)),
            Text(DefensivePenaltyName(p.defPenalty)),
        };
        for (const Player& slot : p.players) {
            if (slot.IsEmptySlot()) {
                row.emplace_back();
                row.emplace_back();
            } else {
                row.push_back(slot.number == Player::kDoubleZero
                                  ? Text("00")
                                  : Text(std::to_string(slot.number)));
                row.push_back(Text(slot.name.view()));
            }
        }
        row.push_back(Text(ScoreTypeName(p.scoreType)));
        // A clock the scorer never recorded is no time at all, not 0:00.
        if (HasRecordedClock(p)) {
            row.push_back(ClockText(HeldClock(p.clockMinutes, p.clockSeconds)));
        } else {
            row.emplace_back();
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace tally
