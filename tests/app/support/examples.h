// The examples the program ships (examples/ in the source tree), as the app's
// tests read and copy them.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include "core/model/game.h"
#include "core/model/game_file.h"

namespace tally::testing {

// The path of the example `name`.
inline QString ExamplePath(const char* name) {
    return QDir(TALLYFOLD_SOURCE_DIR "/examples").filePath(name);
}

// The sample game as it was shipped.
inline Game SampleGame() {
    Game game = Game::New();
    Load(game, ExamplePath("sample-game.gam").toStdString());
    return game;
}

// A copy of the sample game at `path`, for a test that scores on; returns `path`.
inline QString CopyOfSampleGame(const QString& path) {
    QFile::copy(ExamplePath("sample-game.gam"), path);
    return path;
}

}  // namespace tally::testing
