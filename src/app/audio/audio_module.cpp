// The audio module's entry: the one symbol the program looks up in it.
#include "app/audio/audio_module.h"

#include <QtGlobal>

#include "app/audio/qt_audio_output.h"

extern "C" Q_DECL_EXPORT void tallyfold_audio_output_v1(std::unique_ptr<tally::AudioOutput>& made) {
    made = std::make_unique<tally::app::QtAudioOutput>();
}
