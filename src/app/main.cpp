// Starts the desktop program. The hidden option "--screenshot DIR [--team FILE]"
// writes pictures of the windows into DIR instead of running.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QIcon>
#include <memory>

#include "app/shell/app_texts.h"
#include "app/shell/main_window.h"
#include "app/shell/screenshots.h"
#include "app/shell/shell_paths.h"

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
    QApplication::setApplicationVersion(tally::app::kVersionText);
    QApplication::setWindowIcon(QIcon(":/art/tallyfold.png"));

    QCommandLineParser parser;
    QCommandLineOption screenshot("screenshot", "", "folder");
    screenshot.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption team("team", "", "file");
    team.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(screenshot);
    parser.addOption(team);
    parser.addHelpOption();
    parser.process(app);

    // Paths on the command line are the caller's, resolved before the folder changes.
    const QString folder = QDir::current().absoluteFilePath(parser.value(screenshot));
    const QString teamFile =
        parser.isSet(team) ? QDir::current().absoluteFilePath(parser.value(team)) : QString();

    tally::app::ShellPaths paths = tally::app::DefaultShellPaths();
    // Team logos and the wallpaper are named relative to the program's folder
    // ("default.bmp", "logo.bmp"), so that folder is the current one.
    QDir::setCurrent(paths.programDir);

    if (parser.isSet(screenshot)) {
        paths.settingsFile.clear();  // the pictures show the defaults and touch no settings
        tally::app::MainWindow window(paths, std::make_unique<SilentOutput>());
        return tally::app::TakeScreenshots(window, folder, teamFile) == 0 ? 0 : 1;
    }

    tally::app::MainWindow window(paths);
    window.show();
    return app.exec();
}
