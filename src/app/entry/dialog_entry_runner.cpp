#include "app/entry/dialog_entry_runner.h"

#include <memory>

#include "app/entry/kick_dialogs.h"
#include "app/entry/pass_dialog.h"
#include "app/entry/penalty_dialog.h"
#include "app/entry/rush_dialog.h"
#include "app/widgets/dialog_result.h"
#include "core/log/log_entries.h"

namespace tally::app {

namespace {

std::unique_ptr<EntryDialog> MakeEntryDialog(PlayKind kind, Scorebook& book,
                                             const DialogServices& services, ClockRecorder& clock,
                                             QWidget* parent) {
    switch (kind) {
        case PlayKind::kKickOff:
            return std::make_unique<KickOffDialog>(book, services, clock, parent);
        case PlayKind::kPunt:
            return std::make_unique<PuntDialog>(book, services, clock, parent);
        case PlayKind::kFieldGoal:
            return std::make_unique<FieldGoalDialog>(book, services, clock, parent);
        case PlayKind::kRush:
            return std::make_unique<RushDialog>(book, services, clock, parent);
        case PlayKind::kPass:
            return std::make_unique<PassDialog>(book, services, clock, parent);
        case PlayKind::kOffensivePenalty:
            return std::make_unique<PenaltyDialog>(PenaltyDialog::Kind::kOffensive, book, services,
                                                   clock, parent);
        case PlayKind::kDefensivePenalty:
            return std::make_unique<PenaltyDialog>(PenaltyDialog::Kind::kDefensive, book, services,
                                                   clock, parent);
    }
    return nullptr;
}

}  // namespace

EntryResult DialogEntryRunner::RunEntry(PlayKind kind, Scorebook& book) {
    if (listener_.opens)
        listener_.opens();
    const char* verb = EntryVerb(kind, book.conversionPending());
    const std::unique_ptr<EntryDialog> dialog =
        MakeEntryDialog(kind, book, services_, clock_, parent_);
    if (dialog->exec() != result::kOk) {
        if (listener_.cancelled)
            listener_.cancelled(verb);
        return EntryResult::kCancel;
    }
    if (listener_.accepted && dialog->Accepted())
        listener_.accepted(*dialog->Accepted());
    return EntryResult::kOk;
}

}  // namespace tally::app
