// The desktop program's EntryRunner: the scoring form's entry buttons open the
// entry dialog of their kind, modal, through the core's RecordPlay; each
// accepted entry is told to whoever keeps the game's journal.
#pragma once

#include <functional>

#include "app/widgets/dialog_services.h"
#include "core/engine/entry_runner.h"
#include "core/entry/clock_recorder.h"
#include "core/log/log_writer.h"

class QWidget;

namespace tally::app {

class DialogEntryRunner final : public EntryRunner {
  public:
    // Told as an entry dialog opens, and as it closes with OK (the forms) or
    // otherwise (the entry's log verb).
    struct Listener {
        std::function<void()> opens;
        std::function<void(const AcceptedEntry&)> accepted;
        std::function<void(const char* verb)> cancelled;
    };

    DialogEntryRunner(const DialogServices& services, ClockRecorder& clock, QWidget* parent)
        : services_(services), clock_(clock), parent_(parent) {}

    void SetListener(Listener listener) { listener_ = std::move(listener); }

    EntryResult RunEntry(PlayKind kind, Scorebook& book) override;

  private:
    DialogServices services_;
    ClockRecorder& clock_;
    QWidget* parent_;
    Listener listener_;
};

}  // namespace tally::app
