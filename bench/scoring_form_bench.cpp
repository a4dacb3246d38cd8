// The scoring form after a play of a 250-play game: its Refresh (the play list and
// the displays) plus one paint of the whole form into an
// offscreen image at 100% and 200% scale, beside the core's refresh alone.
// The targets for refresh and paint together are 1 ms at 100% and 2 ms at 200%.
// `--pictures=DIR` first writes the form as painted at 100%, 150% and 200%
// (form-100.png, ...) and as its screen shows it (form-screen.png, at the
// screen's QT_SCALE_FACTOR), to compare the pictures of two builds pixel by pixel.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBackingStore>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/scoring/scoring_form.h"
#include "app/shell/main_window.h"
#include "bench_data.h"
#include "core/engine/game_flow.h"
#include "core/model/game_file.h"
#include "tools/generate/bench_work.h"

namespace tally::bench {
namespace {

// Sounds go nowhere: the benchmark measures drawing, not the audio device.
class Silence : public AudioOutput {
  public:
    bool Play(const WaveFormat&, std::span<const std::uint8_t>) override { return true; }
};

// Any question the form asks as it opens (who kicks off) has a quiet answer.
class Quiet : public Prompter {
  public:
    void ShowMessage(std::string_view, std::string_view, MessageIcon) override {}
    bool AskYesNo(std::string_view, std::string_view, MessageIcon) override { return false; }
    Answer AskYesNoCancel(std::string_view, std::string_view, MessageIcon) override {
        return Answer::kNo;
    }
    TeamChoice ChooseTeam(std::string_view, Side) override { return TeamChoice::kHome; }
};

Game LongGame() {
    Game game;
    Load(game, LongGameFile());
    return game;
}

// A main window with the long game in progress and its form open on a copy
// of the game file in a folder of its own (the form keeps a journal beside it).
struct OpenForm {
    QTemporaryDir folder;
    Quiet quiet;  // the main window's own messages too (no wallpaper in this folder)
    app::MainWindow window{app::ShellPaths{folder.path(), QString()}, std::make_unique<Silence>(),
                           &quiet};
    NoSound silence;
    struct NoEntries final : EntryRunner {
        EntryResult RunEntry(PlayKind, Scorebook&) override { return EntryResult::kCancel; }
    } noEntries;
    std::unique_ptr<app::ScoringForm> form;

    OpenForm() {
        Game game = LongGame();
        game.path = QDir(folder.path()).filePath("long.gam").toStdString();
        Save(game, game.path);
        app::ScoredGame& scored = window.session().OpenGame(std::move(game));
        // Resumed as the form resumes it, but a kick off the game ends on is not
        // opened: its dialog would wait for a scorer.
        NoScoringView view;
        Surroundings world{quiet, silence, noEntries, view};
        ResumeGame(scored.book, world);
        form = std::make_unique<app::ScoringForm>(window.session(),
                                                  app::DialogServices{quiet, silence},
                                                  app::ScoringForm::Template::kFull);
        form->resize(700, 800);
    }
};

// The whole form after a refresh, painted at `percent` % into a picture of its size.
QImage PaintForm(OpenForm& open, int percent, QImage image = QImage()) {
    const qreal scale = percent / 100.0;
    if (image.isNull()) {
        image = QImage(open.form->size() * scale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
    }
    open.form->Refresh();
    open.form->render(&image);
    return image;
}

// The form as its screen shows it: shown, painted into its window's backing
// store and read from there.
QImage OnScreen(OpenForm& open) {
    open.form->Refresh();
    open.form->show();
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    QPaintDevice* store = open.form->backingStore()->paintDevice();
    return store->devType() == QInternal::Image ? static_cast<QImage*>(store)->copy() : QImage();
}

void BM_FormRefreshAndPaint(benchmark::State& state) {
    OpenForm open;
    QImage image = PaintForm(open, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        image = PaintForm(open, static_cast<int>(state.range(0)), std::move(image));
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["plays"] = static_cast<double>(open.window.session().game()->game.plays.size());
    state.counters["width"] = image.width();
}

void BM_CoreRefresh(benchmark::State& state) {
    Game game = LongGame();
    const LeagueOptions options;
    for (auto _ : state) {
        RefreshResults results = ComputeRefresh(game, options);
        benchmark::DoNotOptimize(results.playLines.data());
    }
}

BENCHMARK(BM_FormRefreshAndPaint)
    ->Arg(100)
    ->Arg(200)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoreRefresh)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tally::bench

int main(int argc, char** argv) {
    // Offscreen unless told otherwise: no display is needed to paint into an image.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString picturesFlag = "--pictures=";
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (!arg.startsWith(picturesFlag))
            continue;
        const QDir folder(arg.mid(picturesFlag.size()));
        tally::bench::OpenForm open;
        for (const int percent : {100, 150, 200, 0}) {
            const QString file = folder.filePath(percent != 0 ? QString("form-%1.png").arg(percent)
                                                              : QString("form-screen.png"));
            const QImage picture = percent != 0 ? tally::bench::PaintForm(open, percent)
                                                : tally::bench::OnScreen(open);
            if (!picture.save(file)) {
                fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return 1;
            }
        }
        std::copy(argv + i + 1, argv + argc + 1, argv + i);
        --argc;
        break;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
