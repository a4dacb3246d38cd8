#include "core/entry/rederive_state.h"

namespace tally {

void RederiveStateForEdit(Scorebook& book) {
    if (book.game().plays.empty())
        return;
    const Play last = book.game().plays.back();  // a copy: PostPlayAdjust reads it only
    book.state.down = last.downAfter;
    book.state.spot = last.spotAfter;
    book.state.toGo = last.toGoAfter;
    PostPlayAdjust(book, last);
}

void RederiveStateForInsert(Scorebook& book) {
    if (book.game().plays.empty())
        return;
    const Play last = book.game().plays.back();
    PostPlayAdjust(book, last);
    book.state.down = last.downAfter;
    book.state.toGo = last.toGoAfter;
    book.state.spot = last.spotAfter;
    book.state.quarter = last.quarter;
}

void StateAfterPlay(Scorebook& book, const Play& play) {
    const Play reference = play;  // `play` may live in the game the adjustment reads
    book.state.down = reference.downAfter;
    book.state.toGo = reference.toGoAfter;
    book.state.spot = reference.spotAfter;
    book.state.quarter = reference.quarter;
    PostPlayAdjust(book, reference);
}

}  // namespace tally
