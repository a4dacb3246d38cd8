// tallyfold-screenshots DIR [--team FILE] [--game FILE]: writes pictures of the
// desktop program's windows into DIR, for the documentation and for checking the
// look by eye. It shows the defaults and reads and writes no settings.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QIcon>
#include <memory>

#include "app/shell/main_window.h"
#include "app/widgets/app_texts.h"
#include "tools/screenshots/screenshots.h"

namespace {

// Screenshots show the look, not the machine: sound "on" but silent.
class SilentOutput final : public tally::AudioOutput {
  public:
    bool Play(const tally::WaveFormat&, std::span<const std::uint8_t>) override { return true; }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(tally::app::kApplicationName);
    QApplication::setOrganizationName("Brenmoor Software");
    QApplication::setApplicationVersion(tally::kVersionText);
    QApplication::setWindowIcon(QIcon(":/art/tallyfold.png"));

    QCommandLineParser parser;
    parser.addPositionalArgument("folder", "The folder the pictures are written into.");
    parser.addOption({"team", "The team file the team dialog shows.", "file"});
    parser.addOption({"game", "The game file the previews, the setup and the chart show.", "file"});
    parser.addHelpOption();
    parser.process(app);
    if (parser.positionalArguments().size() != 1) {
        parser.showHelp(2);
    }
    // Paths on the command line are the caller's, resolved before the folder changes.
    const auto absolute = [&](const QString& name) {
        return parser.isSet(name) ? QDir::current().absoluteFilePath(parser.value(name))
                                  : QString();
    };
    const QString folder = QDir::current().absoluteFilePath(parser.positionalArguments()[0]);
    const QString teamFile = absolute("team");
    const QString gameFile = absolute("game");

    // The desktop program's folder holds the sound file and the pictures that
    // team logos and the wallpaper are named relative to.
    const tally::app::ShellPaths paths{TALLYFOLD_PROGRAM_DIR, {}};
    QDir::setCurrent(paths.programDir);
    tally::app::MainWindow window(paths, std::make_unique<SilentOutput>());
    return tally::app::TakeScreenshots(window, folder, teamFile, gameFile) == 0 ? 0 : 1;
}
