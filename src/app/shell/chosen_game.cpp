#include "app/shell/chosen_game.h"

#include "app/session/app_session.h"
#include "app/session/file_prompts.h"
#include "core/model/game_file.h"

namespace tally::app {

const Game* ScoredOrChosenGame(AppSession& session, std::optional<Game>& read) {
    if (const ScoredGame* scored = session.game()) {
        return &scored->game;
    }
    const QString path =
        AskOpenFile(&session.window(), "Game Files (*.gam)", "gam", &session.places());
    if (path.isEmpty()) {
        return nullptr;
    }
    read = Game::New();
    if (!Load(*read, path.toStdString())) {
        session.prompter().ShowMessage("Can't load game !", "File corrupt ?");
        return nullptr;
    }
    return &*read;
}

}  // namespace tally::app
