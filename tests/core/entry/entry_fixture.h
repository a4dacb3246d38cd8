// A game between two small rosters, scored through the engine's RecordPlay
// with scripted surroundings, for the tests of the rush and pass entries.
#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "clock_recorder_fake.h"
#include "core/engine/game_flow.h"
#include "core/entry/entry_services.h"
#include "engine_fakes.h"

namespace tally::testing {

inline Player RosterPlayer(const char* name, std::int32_t number) {
    Player p;
    p.name.Set(name);
    p.number = number;
    p.offensivePosition = 1;
    p.starterStatus = 1;
    return p;
}

class EntryFixture : public ::testing::Test {
  protected:
    EntryFixture() {
        game.home.name.Set("Hawks");
        game.home.Add(RosterPlayer("Hal Home", 12));  // 0, starting quarterback
        game.home.Add(RosterPlayer("Rex Runner", 22));
        game.home.Add(RosterPlayer("Dee One", 5));
        game.home.Add(RosterPlayer("Dee Two", 5));
        game.home.Add(RosterPlayer("Oz Zero", -1));
        game.home.starterQuarterback.Set("Hal Home");
        game.visitor.name.Set("Vikings");
        game.visitor.Add(RosterPlayer("Vic Visitor", 50));  // 0
        game.visitor.Add(RosterPlayer("Val Visitor", 51));
        game.visitor.Add(RosterPlayer("Vip Passer", 12));
        game.visitor.starterQuarterback.Set("Vip Passer");
    }

    // Puts the offense in possession on `spot` with `down` (0-based) and `toGo`.
    void Situation(bool homeBall, std::int32_t down, std::int32_t toGo, YardLine spot) {
        book.state.homeHasBall = homeBall;
        book.state.down = down;
        book.state.toGo = toGo;
        book.state.spot = spot;
    }

    // The entry of `kind` runs `entry` on the play being built; the entry tells
    // whether its OK went through.
    RecordResult Record(PlayKind kind, std::function<bool(Scorebook&)> entry) {
        fakes.entries.Expect(kind, [entry](Scorebook& b) {
            return entry(b) ? EntryResult::kOk : EntryResult::kCancel;
        });
        return RecordPlay(book, fakes.world, kind);
    }

    const Play& LastPlay() const { return game.plays.back(); }

    Game game;
    Scorebook book{game};
    FakeSurroundings fakes;
    ScriptedClock clock;
    EntryServices services{fakes.prompter, fakes.sound, clock};
};

}  // namespace tally::testing
