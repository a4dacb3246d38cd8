// Statistics of a season from the desktop program's side: the game selection
// dialog's Select All over a folder of 1000 generated games, then the
// individual statistics window on the chosen games. The target is under a
// second for the whole.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QWidget>
#include <memory>

#include "app/reports/show_stats_window.h"
#include "app/reports/stat_files_dialog.h"
#include "app/session/app_session.h"
#include "bench_data.h"

namespace tally::bench {
namespace {

using namespace tally::app;

constexpr int kGames = 1000;

class SilentOutput final : public AudioOutput {
  public:
    bool Play(const WaveFormat&, std::span<const std::uint8_t>) override { return true; }
};

QApplication& Application() {
    static int argc = 1;
    static char name[] = "selection_bench";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

void BM_SelectAllAndShowStatistics(benchmark::State& state) {
    Application();
    const BenchSeason& season = Season(kGames);
    const QString folder =
        QFileInfo(QString::fromStdString(season.gameFiles.front())).absolutePath();
    QWidget window;
    AppSession session({folder, {}}, window, std::make_unique<SilentOutput>());
    for (auto _ : state) {
        StatFilesDialog dialog(session.services(), folder, &window);
        dialog.SelectAll();
        dialog.findChild<QComboBox*>("teamToAnalyze")->setCurrentIndex(0);
        dialog.accept();
        Stat stat = dialog.stat();
        if (stat.gameFiles.size() != season.gameFiles.size() ||
            !stat.Compute(session.leagueOptions()).allRead()) {
            state.SkipWithError("the games were not all chosen and read");
        }
        ShowStatsWindow shown(session, std::move(stat), &window);
        benchmark::DoNotOptimize(shown.stat().passers().rows().data());
    }
}

BENCHMARK(BM_SelectAllAndShowStatistics)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tally::bench
