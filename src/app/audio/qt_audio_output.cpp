#include "app/audio/qt_audio_output.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QTimer>

namespace tally::app {

bool QtAudioOutput::Play(const WaveFormat& format, std::span<const std::uint8_t> samples) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        return false;
    }
    QAudioFormat audio;
    audio.setSampleRate(format.sampleRate);
    audio.setChannelCount(format.channels);
    audio.setSampleFormat(format.bitsPerSample == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    if (!device.isFormatSupported(audio)) {
        return false;
    }

    QByteArray bytes(reinterpret_cast<const char*>(samples.data()),
                     static_cast<qsizetype>(samples.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QAudioSink sink(device, audio);
    QEventLoop loop;
    QObject::connect(&sink, &QAudioSink::stateChanged, &loop, [&loop](QAudio::State state) {
        if (state == QAudio::IdleState || state == QAudio::StoppedState) {
            loop.quit();
        }
    });
    // A device that never reports the end must not hang the program.
    const qint64 millis =
        qint64(samples.size()) * 1000 / (qint64(format.sampleRate) * format.blockAlign) + 1000;
    QTimer::singleShot(millis, &loop, &QEventLoop::quit);

    sink.start(&buffer);
    if (sink.error() != QAudio::NoError) {
        return false;
    }
    if (sink.state() == QAudio::ActiveState) {
        // The cue plays to its end before the caller goes on; the scorer's clicks wait.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    const QAudio::Error error = sink.error();
    sink.stop();
    return error == QAudio::NoError || error == QAudio::UnderrunError;
}

}  // namespace tally::app
