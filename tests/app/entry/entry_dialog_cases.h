// Every entry and edit dialog, made over the sample game's teams with the home
// team on its own 30, for the tests that go over them all (keys, fit).
#pragma once

#include <QDialog>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

#include "app/entry/kick_dialogs.h"
#include "app/entry/pass_dialog.h"
#include "app/entry/penalty_dialog.h"
#include "app/entry/play_edit_dialogs.h"
#include "app/entry/rush_dialog.h"
#include "app/entry/situation_dialogs.h"
#include "core/log/log_parser.h"
#include "core/log/log_setup.h"
#include "core/model/codes.h"
#include "engine_fakes.h"
#include "scripted_prompter.h"

namespace tally::app::testing_cases {

// Pairs a named list of dialog factories with the world each one needs. A test loops over
// EntryAndEditDialogs, makes a new Fixture for each case and passes it to that case's make, which
// hands back ownership of the dialog. The dialogs work on the fixture's book and services, so
// declare the Fixture before the dialog and let it outlive it. Some makers alter the book before
// they build, so a Fixture should serve one case: reused after the kick off, it would still have
// that kick off pending.
inline Game SampleTeamsGame() {
    const auto examples = std::filesystem::path(TALLYFOLD_SOURCE_DIR) / "examples";
    std::ifstream in(examples / "sample-game.log");
    std::stringstream text;
    text << in.rdbuf();
    return SetUpLoggedGame(ParseScorersLog(text.str()), examples);
}

struct Fixture {
    // Members are initialised in the order they are declared: game must stay above book, and
    // prompter and sound above services, because the later ones are built from them.
    Game game = SampleTeamsGame();
    Scorebook book{game, LeagueOptions{}};
    testing::ScriptedPrompter prompter;
    testing::RecordingSound sound;
    NoClockRecorder clock;
    DialogServices services{prompter, sound};

    Fixture() {
        book.state.homeHasBall = true;
        book.state.spot = YardLine{30, YardLine::kHomeHalf};
        // Comes after the possession and spot are set, so that the new play starts from them. A
        // test that changes the state later and needs the play to match must call this again.
        NewPlayTemplate(book);
    }
};

using Make = std::function<std::unique_ptr<QDialog>(Fixture&)>;

struct DialogCase {
    // Also a lookup key: the keys test finds its Tab chain and its dialog by this text, so a new
    // or renamed case needs its chain there too.
    const char* name;
    Make make;
};

// In the order of the scoring form's buttons, then the corrections.
inline std::vector<DialogCase> EntryAndEditDialogs() {
    return {
        {"rush",
         [](Fixture& f) { return std::make_unique<RushDialog>(f.book, f.services, f.clock); }},
        {"pass",
         [](Fixture& f) { return std::make_unique<PassDialog>(f.book, f.services, f.clock); }},
        {"kick off",
         [](Fixture& f) {
             // Set before the dialog is constructed, so that it opens with a kick off due.
             f.book.SetKickOffPending(true);
             return std::make_unique<KickOffDialog>(f.book, f.services, f.clock);
         }},
        {"punt",
         [](Fixture& f) { return std::make_unique<PuntDialog>(f.book, f.services, f.clock); }},
        {"field goal",
         [](Fixture& f) { return std::make_unique<FieldGoalDialog>(f.book, f.services, f.clock); }},
        {"offensive penalty",
         [](Fixture& f) {
             return std::make_unique<PenaltyDialog>(PenaltyDialog::Kind::kOffensive, f.book,
                                                    f.services, f.clock);
         }},
        {"defensive penalty",
         [](Fixture& f) {
             return std::make_unique<PenaltyDialog>(PenaltyDialog::Kind::kDefensive, f.book,
                                                    f.services, f.clock);
         }},
        {"edit play",
         [](Fixture& f) {
             f.book.play.playType = play_type::kRush;
             return std::make_unique<EditPlayWindow>(f.book, f.services);
         }},
        {"insert play", [](Fixture& f) { return std::make_unique<InsertPlayWindow>(f.services); }},
        {"ball on", [](Fixture& f) { return std::make_unique<BallOnDialog>(f.book, f.services); }},
        {"to go", [](Fixture& f) { return std::make_unique<ToGoDialog>(f.book, f.services); }},
        {"record time", [](Fixture&) { return std::make_unique<RecordTimeDialog>(); }},
    };
}

}  // namespace tally::app::testing_cases
