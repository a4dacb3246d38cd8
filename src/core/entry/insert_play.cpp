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

// Before the first play there is no play to start from: the new play starts
// from the opening kick off, kicked by the side that had the ball at the first
// play, with a kick off due.
void OpeningKickOffState(Scorebook& book) {
    const Play& first = book.game().plays.front();
    GameState& s = book.state;
    s.quarter = 0;
    s.down = 0;
    s.toGo = 10;
    s.homeHasBall = first.HomeHasBall();
    s.spot = YardLine{book.options().kickOffFrom, first.homeHasBall};
    book.SetKickOffPending(true);
    book.SetConversionPending(false);
}

// Runs the chooser and its entry on the play being built. True when a play is
// to be inserted.
bool RunChosenEntry(Scorebook& book, Surroundings& world, InsertPlayChooser& chooser) {
    const std::optional<InsertChoice> choice = chooser.Choose();
    world.sound.PlayCue(sound_cue::kClick);
    if (!choice)
        return false;
    if (*choice == InsertChoice::kHomeTimeOut || *choice == InsertChoice::kVisitorTimeOut) {
        book.play.playType = *choice == InsertChoice::kHomeTimeOut ? play_type::kHomeTimeOut
                                                                   : play_type::kVisitorTimeOut;
        const Play& last = book.game().plays.back();
        book.play.downAfter = last.downAfter;
        book.play.toGoAfter = last.toGoAfter;
        book.play.spotAfter = last.spotAfter;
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

    // The situation after the last play, which the insert must not disturb:
    // the reference play's adjustment may set a pending flag or hand the ball
    // over, and re-deriving from a last play that neither scored nor changed
    // possession would not undo that.
    const bool kickOffPending = book.kickOffPending();
    const bool conversionPending = book.conversionPending();
    const bool homeHasBall = book.state.homeHasBall;

    if (at == 0) {
        OpeningKickOffState(book);
    } else {
        StateAfterPlay(book, game.plays[at - 1]);
    }
    NewPlayTemplate(book);
    const bool inserted = RunChosenEntry(book, world, chooser);
    if (inserted) {
        game.plays.insert(game.plays.begin() + static_cast<std::ptrdiff_t>(at), book.play);
    }

    book.SetKickOffPending(kickOffPending);
    book.SetConversionPending(conversionPending);
    book.state.homeHasBall = homeHasBall;
    RederiveStateForInsert(book);
    Refresh(book, world);
    return {inserted ? ListEditResult::kChanged : ListEditResult::kCancelled, at};
}

}  // namespace tally
