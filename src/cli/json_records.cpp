#include "json_records.h"

namespace tally::cli {

namespace {

using Json = nlohmann::ordered_json;

Json ToJson(const YardLine& spot) {
    return Json{{"yard", spot.yard}, {"side", spot.side}};
}

Json ToJson(const Player& p) {
    return Json{{"name", p.name.str()},
                {"number", p.number},
                {"offensivePosition", p.offensivePosition},
                {"defensivePosition", p.defensivePosition},
                {"starterStatus", p.starterStatus}};
}

}  // namespace

Json ToJson(const Play& p) {
    Json players = Json::array();
    for (const Player& player : p.players) {
        players.push_back(ToJson(player));
    }
    return Json{{"homeHasBall", p.homeHasBall},
                {"playType", p.playType},
                {"quarter", p.quarter},
                {"clockMinutes", p.clockMinutes},
                {"clockSeconds", p.clockSeconds},
                {"downBefore", p.downBefore},
                {"downAfter", p.downAfter},
                {"toGoBefore", p.toGoBefore},
                {"toGoAfter", p.toGoAfter},
                {"rushType", p.rushType},
                {"passResult", p.passResult},
                {"scoreType", p.scoreType},
                {"turnoverType", p.turnoverType},
                {"fumbleType", p.fumbleType},
                {"spareFlag", p.spareFlag},
                {"kickResult", p.kickResult},
                {"firstDownType", p.firstDownType},
                {"spotBefore", ToJson(p.spotBefore)},
                {"spotAfter", ToJson(p.spotAfter)},
                {"kickSpot", ToJson(p.kickSpot)},
                {"offPenalty", p.offPenalty},
                {"offPenaltyYards", p.offPenaltyYards},
                {"defPenalty", p.defPenalty},
                {"defPenaltyYards", p.defPenaltyYards},
                {"players", players},
                {"reservedWord", p.reservedWord}};
}

Json ToJson(const Team& t) {
    Json players = Json::array();
    for (const Player& player : t.players()) {
        players.push_back(ToJson(player));
    }
    return Json{{"path", t.path},
                {"name", t.name.str()},
                {"coach", t.coach.str()},
                {"assistant", t.assistant.str()},
                {"logoPath", t.logoPath.str()},
                {"reserved", Json::array({t.reserved1, t.reserved2})},
                {"starterQuarterback", t.starterQuarterback.str()},
                {"starterKicker", t.starterKicker.str()},
                {"starterFieldGoalKicker", t.starterFieldGoalKicker.str()},
                {"starterPunter", t.starterPunter.str()},
                {"playerCount", t.playerCount()},
                {"players", players}};
}

Json ToJson(const Game& g) {
    Json json = GameJsonWithoutPlays(g);
    Json& plays = json["plays"];
    for (const Play& play : g.plays) {
        plays.push_back(ToJson(play));
    }
    return json;
}

Json GameJsonWithoutPlays(const Game& g) {
    const GameHeader& h = g.header;
    return Json{
        {"site", h.site.str()},
        {"referee", h.referee.str()},
        {"umpire", h.umpire.str()},
        {"headLinesman", h.headLinesman.str()},
        {"lineJudge", h.lineJudge.str()},
        {"fieldJudge", h.fieldJudge.str()},
        {"sideJudge", h.sideJudge.str()},
        {"backJudge", h.backJudge.str()},
        {"homeName", h.homeName.str()},
        {"visitorName", h.visitorName.str()},
        {"gameDate",
         Json{{"year", h.gameDate.year}, {"month", h.gameDate.month}, {"day", h.gameDate.day}}},
        {"minute", h.minute},
        {"hour", h.hour},
        {"season", h.season},
        {"home", ToJson(g.home)},
        {"visitor", ToJson(g.visitor)},
        {"path", g.path},
        {"playCount", g.playCount()},
        {"plays", Json::array()},
        {"homeScore", g.homeScore},
        {"visitorScore", g.visitorScore},
        {"quarter", g.quarter},
        {"isNew", g.isNew},
        {"conversionPending", g.conversionPending},
        {"kickOffPending", g.kickOffPending},
        {"savedSpot", ToJson(g.savedSpot)}};
}

}  // namespace tally::cli
