#include "core/entry/rederive_state.h"

namespace tally {

void RederiveStateForEdit(Scorebook& book) {
    if (book.game().plays.empty())
        return;
    const std::int32_t quarter = book.state.quarter;
    StateBeforePlay(book, book.game().plays.size());
    book.state.quarter = quarter;
}

}  // namespace tally
