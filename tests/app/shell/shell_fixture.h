// A program folder of its own for each shell test: the generated sound file and
// pictures copied in, the current folder set to it, and an audio output that
// records what it is asked to play.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QVector>

#include "app/session/shell_paths.h"
#include "core/sound/sound_cues.h"

namespace tally::testing {

class RecordingOutput final : public AudioOutput {
  public:
    explicit RecordingOutput(QVector<qsizetype>* played, bool works = true)
        : played_(played), works_(works) {}
    bool Play(const WaveFormat& format, std::span<const std::uint8_t> samples) override {
        played_->append(qsizetype(samples.size()) / format.blockAlign);  // frames
        return works_;
    }

  private:
    QVector<qsizetype>* played_;
    bool works_;
};

class ProgramFolder {
  public:
    // Copies the named files of the built program's folder into a fresh one.
    explicit ProgramFolder(const QStringList& files = {"football.wav", "logo.bmp", "default.bmp"})
        : previous_(QDir::currentPath()) {
        for (const QString& name : files) {
            QFile::copy(QDir(TALLYFOLD_PROGRAM_DIR).filePath(name), path(name));
        }
        QDir::setCurrent(dir_.path());
    }
    ~ProgramFolder() { QDir::setCurrent(previous_); }

    QString path(const QString& name) const { return QDir(dir_.path()).filePath(name); }
    // The modules are the built program's.
    app::ShellPaths paths() const {
        return {dir_.path(), path("football.ini"), TALLYFOLD_PROGRAM_DIR};
    }

    QByteArray read(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }

  private:
    QTemporaryDir dir_;
    QString previous_;
};

}  // namespace tally::testing
