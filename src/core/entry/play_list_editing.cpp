#include "core/entry/play_list_editing.h"

#include "core/entry/rederive_state.h"
#include "core/model/codes.h"

namespace tally {

bool ScoresOrTries(const Play& play) {
    return ScoredTouchdown(play) || LeadsToKickOff(play);
}

ListEdit DeletePlay(Scorebook& book, Surroundings& world, PlaySelection selected) {
    Game& game = book.game();
    if (!selected || *selected >= game.plays.size()) {
        world.prompter.ShowMessage(play_list_text::kSelectPlayToDelete,
                                   play_list_text::kNoPlaySelected);
        return {};
    }
    if (!world.prompter.AskYesNo(play_list_text::kSureToDelete, play_list_text::kDeletePlayTitle)) {
        return {ListEditResult::kCancelled, std::nullopt};
    }
    const std::size_t index = *selected;
    if (index + 1 == game.plays.size() && ScoresOrTries(game.plays[index])) {
        book.SetKickOffPending(false);
        book.SetConversionPending(false);
    }
    game.plays[index].playType = play_type::kNoPlay;
    game.PurgeDeletedPlays();
    if (!game.plays.empty())
        RederiveStateForEdit(book);
    Refresh(book, world);
    return {ListEditResult::kChanged, std::nullopt};
}

}  // namespace tally
