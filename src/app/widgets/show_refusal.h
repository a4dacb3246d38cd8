// How every window shows a refusal of the core: one OK message box with the
// refusal's text and title, a warning unless the refusal's own box has no icon.
#pragma once

#include "core/engine/prompter.h"
#include "core/model/refusal.h"

namespace tally::app {

inline void ShowRefusal(Prompter& prompter, const Refusal& refusal,
                        MessageIcon icon = MessageIcon::kWarning) {
    prompter.ShowMessage(refusal.text, refusal.title, icon);
}

}  // namespace tally::app
