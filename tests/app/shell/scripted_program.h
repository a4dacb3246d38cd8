// The program as a test drives it: its main window over a program folder of
// its own, the message boxes answered by a script and the sound recorded; and
// a game started as the scorer starts one.
#pragma once

#include <QTest>
#include <memory>

#include "app/scoring/scoring_form.h"
#include "app/shell/main_window.h"
#include "scripted_prompter.h"
#include "shell/shell_fixture.h"
#include "support/modal_answerer.h"

namespace tally::testing {

struct ScriptedProgram {
    explicit ScriptedProgram(const ProgramFolder& folder)
        : window(folder.paths(), std::make_unique<RecordingOutput>(&played), &prompter) {}

    // File > Game > Edit on `path`, then Start Game: the scoring form, shown,
    // or null when it did not open.
    app::ScoringForm* StartGame(const QString& path) {
        ModalAnswerer answerer;
        answerer.acceptFileDialog(path).pressButton("tally::app::GameEdit", "startGame");
        window.RunCommand(app::Command::kEditGame);
        auto* form = window.findChild<app::ScoringForm*>("scoringForm");
        return answerer.allAnswered() && form != nullptr && QTest::qWaitForWindowExposed(form)
                   ? form
                   : nullptr;
    }

    QVector<qsizetype> played;
    ScriptedPrompter prompter;
    app::MainWindow window;
};

}  // namespace tally::testing
