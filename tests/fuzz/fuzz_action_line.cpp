// Any text as a quick-entry line on the sample game at points along its log:
// a line that is refused leaves the game, the situation and the play being
// built exactly as they were.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

#include "core/engine/game_flow.h"
#include "core/log/log_error.h"
#include "core/log/log_parser.h"
#include "core/log/log_replay.h"
#include "core/log/log_setup.h"
#include "core/model/game_file.h"

namespace {

// Answers what a line leaves open as a scorer might, never refusing.
class Scorer final : public tally::Prompter,
                     public tally::EntryRunner,
                     public tally::ClockRecorder {
  public:
    void ShowMessage(std::string_view, std::string_view, tally::MessageIcon) override {}
    bool AskYesNo(std::string_view, std::string_view, tally::MessageIcon) override {
        return (++asked_ & 1) != 0;
    }
    tally::Answer AskYesNoCancel(std::string_view, std::string_view, tally::MessageIcon) override {
        return tally::Answer::kNo;
    }
    tally::TeamChoice ChooseTeam(std::string_view, tally::Side) override {
        return tally::TeamChoice::kHome;
    }
    tally::EntryResult RunEntry(tally::PlayKind, tally::Scorebook&) override {
        return tally::EntryResult::kCancel;
    }
    std::optional<tally::RecordTimeForm> RecordTime(const tally::RecordTimeForm&) override {
        return std::nullopt;
    }

  private:
    int asked_ = 0;
};

// The sample game after some of its actions, opened as the scoring form opens it.
struct InProgress {
    tally::Game game;
    tally::LeagueOptions options;
    tally::GameState state;
    tally::Play play;
};

std::vector<InProgress> GamesInProgress() {
    std::ifstream in(std::string(TALLYFOLD_EXAMPLES_DIR) + "/sample-game.log");
    std::stringstream text;
    text << in.rdbuf();
    const tally::ScorersLog log = tally::ParseScorersLog(text.str());
    std::vector<InProgress> games;
    for (std::size_t actions = 2; actions <= log.actions.size(); actions += 13) {
        tally::ScorersLog prefix = log;
        prefix.actions.resize(actions);
        tally::ReplayedGame replayed;
        try {
            replayed = tally::ReplayScorersLog(prefix, TALLYFOLD_EXAMPLES_DIR);
        } catch (const tally::LogError&) {
            continue;  // a cut inside an open entry
        }
        InProgress g{std::move(replayed.game), replayed.options, {}, {}};
        tally::Scorebook book(g.game, g.options);
        Scorer scorer;
        tally::NoSound sound;
        tally::NoScoringView view;
        tally::Surroundings world{scorer, sound, scorer, view};
        tally::ResumeGame(book, world);
        g.state = book.state;
        g.play = book.play;
        games.push_back(std::move(g));
    }
    return games;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<InProgress> games = GamesInProgress();
    if (size < 1 || games.empty())
        return 0;
    const InProgress& start = games[data[0] % games.size()];
    tally::LogLine line;
    try {
        line = tally::ParseActionLine({reinterpret_cast<const char*>(data + 1), size - 1});
    } catch (const tally::LogError&) {
        return 0;
    }
    tally::Game game = start.game;
    tally::Scorebook book(game, start.options);
    book.state = start.state;
    book.play = start.play;
    const std::vector<std::uint8_t> before = tally::EncodeGame(game);
    Scorer scorer;
    tally::NoSound sound;
    tally::NoScoringView view;
    try {
        tally::ReplayActionLine(line, book, sound, view, {scorer, scorer, scorer});
    } catch (const tally::LogError&) {
        if (tally::EncodeGame(game) != before || !(book.state == start.state) ||
            !(book.play == start.play)) {
            std::abort();  // a refused line changed something
        }
    }
    return 0;
}
