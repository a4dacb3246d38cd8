#include "core/entry/insert_play.h"

#include "core/entry/rederive_state.h"
#include "core/model/codes.h"

namespace tally {

namespace {

std::optional<PlayKind> EntryFor(InsertChoice choice) {
    switch (choice) {
        case InsertChoice::kKickOff:
            return PlayKind::kKickOff;
        case InsertChoice::kPunt:
            return PlayKind::kPunt;
        case InsertChoice::kFieldGoal:
        case InsertChoice::kExtraPoint:
            return PlayKind::kFieldGoal;
        case InsertChoice::kRush:
            return PlayKind::kRush;
        case InsertChoice::kPass:
            return PlayKind::kPass;
        case InsertChoice::kOffensivePenalty:
            return PlayKind::kOffensivePenalty;
        case InsertChoice::kDefensivePenalty:
            return PlayKind::kDefensivePenalty;
        case InsertChoice::kNothing:
        case InsertChoice::kHomeTimeOut:
        case InsertChoice::kVisitorTimeOut:
            break;
    }
    return std::nullopt;
}

// Runs the chooser and its entry on the play being built, which is to stand at
// `at`. True when a play is to be inserted.
bool RunChosenEntry(Scorebook& book, Surroundings& world, InsertPlayChooser& chooser,
                    std::size_t at) {
    const std::optional<InsertChoice> choice = chooser.Choose();
    world.sound.PlayCue(sound_cue::kClick);
    if (!choice)
        return false;
    if (*choice == InsertChoice::kHomeTimeOut || *choice == InsertChoice::kVisitorTimeOut) {
        book.play.playType = *choice == InsertChoice::kHomeTimeOut ? play_type::kHomeTimeOut
                                                                   : play_type::kVisitorTimeOut;
        // A time-out carries the end of the play before it, as when recorded
        // after the last play.
        if (at > 0) {
            const Play& before = book.game().plays[at - 1];
            book.play.downAfter = before.downAfter;
            book.play.toGoAfter = before.toGoAfter;
            book.play.spotAfter = before.spotAfter;
        }
        return true;
    }
    const std::optional<PlayKind> kind = EntryFor(*choice);
    if (!kind)
        return true;  // nothing ticked: the template goes in as a "No Play"
    Game& game = book.game();
    const std::uint8_t conversion = game.conversionPending;
    // The field goal entry records an extra point while a try is pending; the
    // byte is set directly so that the form's captions stay as they are.
    if (*choice == InsertChoice::kExtraPoint)
        game.conversionPending = 1;
    const EntryResult result = world.entries.RunEntry(*kind, book);
    if (*choice == InsertChoice::kExtraPoint)
        game.conversionPending = conversion;
    return result == EntryResult::kOk;
}

}  // namespace

ListEdit InsertPlay(Scorebook& book, Surroundings& world, InsertPlayChooser& chooser,
                    PlaySelection selected) {
    Game& game = book.game();
    if (!selected || *selected >= game.plays.size()) {
        world.prompter.ShowMessage(play_list_text::kSelectPlayToInsertAfter,
                                   play_list_text::kNoPlaySelected);
        return {};
    }
    if (*selected + 1 == game.plays.size()) {
        world.prompter.ShowMessage(play_list_text::kNoNeedAfterLast,
                                   play_list_text::kLastPlaySelected);
        return {};
    }
    const bool before =
        world.prompter.AskYesNo(play_list_text::kInsertBefore, play_list_text::kInsertBeforeTitle);
    // The new play will stand at `at`, right after the reference play.
    const std::size_t at = before ? *selected : *selected + 1;

    // The insert changes no play after the new one, so the situation at the
    // end of the game is put back as it was, the scorer's own corrections too.
    const GameState end = book.state;
    const PendingKicks endPending{book.kickOffPending(), book.conversionPending()};

    StateBeforePlay(book, at);
    NewPlayTemplate(book);
    const bool inserted = RunChosenEntry(book, world, chooser, at);
    if (inserted) {
        game.plays.insert(game.plays.begin() + static_cast<std::ptrdiff_t>(at), book.play);
    }

    book.state = end;
    book.SetKickOffPending(endPending.kickOff);
    book.SetConversionPending(endPending.conversion);
    Refresh(book, world);
    return {inserted ? ListEditResult::kChanged : ListEditResult::kCancelled, at};
}

}  // namespace tally
