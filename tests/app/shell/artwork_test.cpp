// The generated files beside the program: the sound file holds every cue, and
// the pictures load as the windows expect them.
#include <QDir>
#include <QIcon>
#include <QImage>
#include <QTest>
#include <cmath>

#include "core/sound/sound_cues.h"

using namespace tally;

namespace {

QString Beside(const char* name) {
    return QDir(TALLYFOLD_PROGRAM_DIR).filePath(name);
}

double Loudness(std::span<const std::uint8_t> samples) {
    double sum = 0;
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        const auto v = static_cast<std::int16_t>(samples[i] | samples[i + 1] << 8);
        sum += double(v) * v;
    }
    return samples.empty() ? 0 : std::sqrt(sum / double(samples.size() / 2));
}

}  // namespace

class ArtworkTest : public QObject {
    Q_OBJECT
  private slots:
    void everyCueIsAWholeAudibleStretch() {
        WaveFile wave;
        std::string error;
        QVERIFY2(ReadWaveFile(Beside("football.wav").toStdString(), wave, error), error.c_str());
        QCOMPARE(wave.format.bitsPerSample, 16);
        for (int cue : {601, 603, 604, 606, 607}) {
            const CueStretch stretch = *StretchOfCue(cue);
            QVERIFY2(stretch.to < std::int64_t(wave.frameCount()),
                     qPrintable(QString::number(cue)));
            const auto samples = SampleStretch(wave, stretch.from, stretch.to);
            QCOMPARE(qsizetype(samples.size()), qsizetype(stretch.to - stretch.from + 1) * 2);
            QVERIFY2(Loudness(samples) > 1000, qPrintable(QString::number(cue)));
        }
        // Between the cues the file is silent, so no cue carries a neighbour's tail.
        QCOMPARE(Loudness(SampleStretch(wave, 15561, 32461)), 0.0);
        QCOMPARE(Loudness(SampleStretch(wave, 49692, 56816)), 0.0);
    }

    void picturesLoad() {
        const QImage wallpaper(Beside("logo.bmp"));
        QVERIFY(!wallpaper.isNull());
        const QImage logo(Beside("default.bmp"));
        QVERIFY(!logo.isNull());
        // A team logo with a colour table shows without the default-palette notice.
        QVERIFY(logo.colorCount() > 0 && logo.colorCount() <= 256);
        QVERIFY(!QImage(":/art/tallyfold.png").isNull());
        QVERIFY(!QImage(":/art/football.png").isNull());
        // The scoring form's pictures, at the sizes its layout and chart assume.
        const std::pair<const char*, QSize> sized[] = {
            {":/art/field.png", {363, 169}},    {":/art/field-indoor.png", {203, 169}},
            {":/art/possession.png", {30, 19}}, {":/art/ball.png", {14, 10}},
            {":/art/digit0.png", {24, 30}},     {":/art/digit9.png", {24, 30}},
        };
        for (const auto& [name, size] : sized) {
            QCOMPARE(QImage(name).size(), size);
        }
    }
};

QTEST_MAIN(ArtworkTest)
#include "artwork_test.moc"
