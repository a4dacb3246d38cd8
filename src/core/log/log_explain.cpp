#include "core/log/log_explain.h"

#include "core/engine/play_line.h"
#include "core/model/format.h"
#include "core/model/vocabulary.h"

namespace tally {

std::string DescribeSituation(const Scorebook& book) {
    const Game& game = book.game();
    const GameState& s = book.state;
    const std::string offense = (s.homeHasBall ? game.home : game.visitor).name.str();
    const char side = s.spot.InHomeHalf() ? 'H' : 'V';
    const std::string spot =
        s.spot.yard == 0 ? Format("%cG", side) : Format("%c%d", side, s.spot.yard);
    const std::string quarter = s.quarter < 4 ? std::string(PeriodName(s.quarter)) + " quarter"
                                              : std::string(PeriodName(s.quarter));
    std::string text =
        Format("%s ball on %s, %s and %d, %s, %s %d %s %d", offense.c_str(), spot.c_str(),
               PeriodName(s.down).data(), s.toGo, quarter.c_str(), game.home.name.str().c_str(),
               game.homeScore, game.visitor.name.str().c_str(), game.visitorScore);
    if (book.conversionPending())
        text += ", try due";
    if (book.kickOffPending())
        text += ", kick off due";
    return text;
}

std::string ExplainLogLine(const LogLine& line, const Scorebook& book,
                           std::optional<std::size_t> play) {
    const Game& game = book.game();
    std::string text = Format("%d: %s\n", line.number, line.text.c_str());
    if (play && *play < game.plays.size()) {
        text += Format("    play %zu: %s\n", *play + 1,
                       ComposePlayLine(game.plays[*play], game.header.homeName.view(),
                                       game.header.visitorName.view(), book.options())
                           .c_str());
    }
    text += "    " + DescribeSituation(book) + "\n";
    return text;
}

}  // namespace tally
