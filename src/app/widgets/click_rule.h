// The click rule, written once: a dialog's buttons play the click cue before
// they act. The one exception is an entry dialog's OK: the core's entry
// function plays that click itself, so a replayed scorer's log clicks alike;
// the kit plays the click for every other button (KitDialog's OK and Cancel,
// and each button a dialog connects with OnClick). The entry dialogs' Clear
// controls, fumble boxes and spot radios act without a click.
#pragma once

#include <QAbstractButton>
#include <QObject>
#include <utility>

#include "core/engine/sound_player.h"

namespace tally::app {

inline void PlayClick(SoundPlayer& sound) {
    sound.PlayCue(sound_cue::kClick);
}

// Connects `button` so that a click plays the click cue, then runs `act`
// (in `context`'s lifetime).
template <typename Action>
void OnClick(QAbstractButton* button, SoundPlayer& sound, QObject* context, Action act) {
    QObject::connect(button, &QAbstractButton::clicked, context, [&sound, act = std::move(act)] {
        PlayClick(sound);
        act();
    });
}

}  // namespace tally::app
