// Insert Play: a new play recorded before or after the selected one through the
// small chooser and the ordinary entries, without their guards.
#pragma once

#include <optional>

#include "core/entry/play_list_editing.h"

namespace tally {

// The ten radio buttons of the chooser, and OK with none of them ticked.
enum class InsertChoice {
    kNothing,  // OK with no button ticked: a "No Play" is inserted
    kKickOff,
    kPunt,
    kFieldGoal,
    kExtraPoint,  // the field goal entry with a try pending for its time
    kRush,
    kPass,
    kOffensivePenalty,
    kDefensivePenalty,
    kHomeTimeOut,
    kVisitorTimeOut,
};

// The "Insert Play" chooser; none for its Cancel.
class InsertPlayChooser {
  public:
    virtual ~InsertPlayChooser() = default;
    virtual std::optional<InsertChoice> Choose() = 0;
};

// The whole command. The play list selects `select` afterwards: the play that
// stands right after the reference play.
ListEdit InsertPlay(Scorebook& book, Surroundings& world, InsertPlayChooser& chooser,
                    PlaySelection selected);

}  // namespace tally
