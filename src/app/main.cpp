// Starts the desktop program. "--print REPORT GAME.gam --pdf OUT.pdf" prints a
// report of a saved game into a PDF file without a window; the hidden option
// "--screenshot DIR [--team FILE] [--game FILE]" writes pictures of the windows
// into DIR.
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QTextStream>
#include <QTimer>
#include <cstdlib>
#include <memory>

#include "app/print/print_command_line.h"
#include "app/shell/app_texts.h"
#include "app/shell/command_table.h"
#include "app/shell/main_window.h"
#include "app/shell/screenshots.h"
#include "app/shell/shell_paths.h"
#include "core/settings/settings_file.h"

namespace {

// Screenshots show the look, not the machine: sound "on" but silent.
class SilentOutput final : public tally::AudioOutput {
  public:
    bool Play(const tally::WaveFormat&, std::span<const std::uint8_t>) override { return true; }
};

int PrintFromCommandLine(const QCommandLineParser& parser, const tally::app::ShellPaths& paths) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList games = parser.positionalArguments();
    if (games.size() != 1) {
        err << "print: name one game file\n";
        return tally::app::kPrintExitUsage;
    }
    const auto optional = [&](const QString& name) {
        return parser.isSet(name) ? std::optional<QString>(parser.value(name)) : std::nullopt;
    };
    const tally::app::PrintRequest request{
        parser.value("print"), QDir::current().absoluteFilePath(games[0]),
        parser.isSet("pdf") ? QDir::current().absoluteFilePath(parser.value("pdf")) : QString(),
        optional("team"), optional("category")};
    // The league options of the settings file, so the lines read as the program shows them.
    tally::Settings settings;
    if (!paths.settingsFile.isEmpty()) {
        tally::ReadSettingsFile(paths.settingsFile.toStdString(), settings);
    }
    return tally::app::RunPrintCommand(request, settings.league, out, err);
}

void NameTheProgram() {
    QCoreApplication::setApplicationName(tally::app::kApplicationName);
    QCoreApplication::setOrganizationName("Brenmoor Software");
    QCoreApplication::setApplicationVersion(tally::kVersionText);
}

// --help and --version are answered before anything needs a display. Qt's own
// options (-platform, -style) are unknown here; the window's parse reads them.
void AnswerHelpAndVersion(int argc, char* argv[], QCommandLineParser& parser) {
    QCoreApplication names(argc, argv);
    NameTheProgram();
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet("help")) {
        parser.showHelp(0);
    }
    if (parser.isSet("version")) {
        QTextStream(stdout) << "tallyfold " << tally::kVersionText << '\n';
        std::exit(0);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Brenmoor Football Tallyfold " + QString(tally::kVersionText) +
                                     ": keeps the play-by-play record of American football "
                                     "games and prints their statistics.");
    QCommandLineOption screenshot("screenshot", "", "folder");
    screenshot.setFlags(QCommandLineOption::HiddenFromHelp);
    QCommandLineOption team(
        "team", "With --print: the team of individual, team, roster or starters.", "name");
    QCommandLineOption gameShot("game", "", "file");
    gameShot.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(screenshot);
    parser.addOption(gameShot);
    parser.addOption(team);
    parser.addOption({"print",
                      "Prints REPORT of a saved game into the PDF file named by --pdf, without a "
                      "window: summary, scoring, drives, playbyplay, individual, team, roster or "
                      "starters.",
                      "report"});
    parser.addOption({"pdf", "With --print: the PDF file to write.", "file"});
    parser.addOption({"category",
                      "With --print individual: passer, rusher, receiver, punter, fieldgoal, "
                      "returns, defender or all.",
                      "category"});
    parser.addPositionalArgument("game", "With --print: the game file (.gam).");
    parser.addHelpOption();
    parser.addVersionOption();
    AnswerHelpAndVersion(argc, argv, parser);

    // Printing from the command line needs no display.
    if (parser.isSet("print") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    NameTheProgram();
    QApplication::setWindowIcon(QIcon(":/art/tallyfold.png"));
    parser.process(app);
    if (parser.isSet("print")) {
        // Paths are the caller's: read before the program's folder becomes current.
        return PrintFromCommandLine(parser, tally::app::DefaultShellPaths());
    }

    // Paths on the command line are the caller's, resolved before the folder changes.
    const QString folder = QDir::current().absoluteFilePath(parser.value(screenshot));
    const QString teamFile =
        parser.isSet(team) ? QDir::current().absoluteFilePath(parser.value(team)) : QString();
    const QString gameFile = parser.isSet(gameShot)
                                 ? QDir::current().absoluteFilePath(parser.value(gameShot))
                                 : QString();

    tally::app::ShellPaths paths = tally::app::DefaultShellPaths();
    // Team logos and the wallpaper are named relative to the program's folder
    // ("default.bmp", "logo.bmp"), so that folder is the current one.
    QDir::setCurrent(paths.programDir);

    if (parser.isSet(screenshot)) {
        paths.settingsFile.clear();  // the pictures show the defaults and touch no settings
        tally::app::MainWindow window(paths, std::make_unique<SilentOutput>());
        return tally::app::TakeScreenshots(window, folder, teamFile, gameFile) == 0 ? 0 : 1;
    }

    tally::app::MainWindow window(paths);
    window.show();
    QTimer::singleShot(0, &window,
                       [&window] { tally::app::OfferRecoveryAtStart(window.session()); });
    return app.exec();
}
