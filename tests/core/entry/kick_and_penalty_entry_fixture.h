// The game the kick and penalty entry tests play on: two small rosters, each
// with a number carried twice, a Scorebook, the scripted surroundings, and a
// way to record a play through RecordPlay with the entry's own OK as its dialog.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "clock_recorder_fake.h"
#include "core/engine/game_flow.h"
#include "core/entry/defensive_penalty_entry.h"
#include "core/entry/entry_services.h"
#include "core/entry/field_goal_entry.h"
#include "core/entry/kick_off_entry.h"
#include "core/entry/offensive_penalty_entry.h"
#include "core/entry/punt_entry.h"
#include "core/model/game.h"
#include "engine_fakes.h"

namespace tally::testing {

inline constexpr std::uint8_t H = YardLine::kHomeHalf;
inline constexpr std::uint8_t V = YardLine::kVisitorHalf;

inline Player RosterPlayer(const char* name, std::int32_t number) {
    Player p;
    p.name.Set(name);
    p.number = number;
    return p;
}

class KickAndPenaltyEntryTest : public ::testing::Test {
  protected:
    KickAndPenaltyEntryTest() {
        game.home.name.Set("Brenmoor");
        game.visitor.name.Set("Ashford");
        // Home: 22 twice, one 00.
        for (const Player& p :
             {RosterPlayer("Hal Quill", 1), RosterPlayer("Kit Boone", 3),
              RosterPlayer("Pat Rowe", 4), RosterPlayer("Dee Marsh", 22),
              RosterPlayer("Dan Marsh", 22), RosterPlayer("Ozzie Nil", Player::kDoubleZero),
              RosterPlayer("Ned Ames", 9)}) {
            game.home.Add(p);
        }
        // Visitor: 44 twice.
        for (const Player& p : {RosterPlayer("Vic Lane", 8), RosterPlayer("Ray Cole", 12),
                                RosterPlayer("Tom Fry", 30), RosterPlayer("Lou Baxter", 44),
                                RosterPlayer("Lars Baxter", 44)}) {
            game.visitor.Add(p);
        }
    }

    const Player& Home(std::size_t i) const { return game.home[i]; }
    const Player& Visitor(std::size_t i) const { return game.visitor[i]; }

    // The situation at the snap (or the kick).
    void Situation(bool homeBall, std::int32_t down, std::int32_t toGo, YardLine spot) {
        book.state.homeHasBall = homeBall;
        book.state.down = down;
        book.state.toGo = toGo;
        book.state.spot = spot;
    }

    // The kind's command on the scoring form: its dialog opens its form with
    // `open`, the scorer does `fill`, and OK is pressed once.
    template <typename Open, typename Ok, typename Fill>
    RecordResult Record(PlayKind kind, Open open, Ok ok, Fill fill) {
        fakes.entries.Expect(kind, [this, open, ok, fill](Scorebook& b) {
            auto form = open(b);
            fill(form);
            return ok(b, services, form) ? EntryResult::kOk : EntryResult::kCancel;
        });
        return RecordPlay(book, fakes.world, kind);
    }
    template <typename Fill>
    RecordResult RecordKickOff(Fill fill) {
        return Record(PlayKind::kKickOff, OpenKickOffEntry, KickOffEntryOk, fill);
    }
    template <typename Fill>
    RecordResult RecordPunt(Fill fill) {
        return Record(PlayKind::kPunt, OpenPuntEntry, PuntEntryOk, fill);
    }
    template <typename Fill>
    RecordResult RecordFieldGoal(Fill fill) {
        return Record(PlayKind::kFieldGoal, OpenFieldGoalEntry, FieldGoalEntryOk, fill);
    }
    template <typename Fill>
    RecordResult RecordOffensivePenalty(Fill fill) {
        return Record(PlayKind::kOffensivePenalty, OpenOffensivePenaltyEntry,
                      OffensivePenaltyEntryOk, fill);
    }
    template <typename Fill>
    RecordResult RecordDefensivePenalty(Fill fill) {
        return Record(PlayKind::kDefensivePenalty, OpenDefensivePenaltyEntry,
                      DefensivePenaltyEntryOk, fill);
    }

    const Play& Last() const { return game.plays.back(); }

    Game game = Game::New(GameDate{2026, 9, 12});
    Scorebook book{game};
    FakeSurroundings fakes;
    ScriptedClock clock;
    EntryServices services{fakes.prompter, fakes.sound, clock};
};

}  // namespace tally::testing
