// Starts the desktop program, on the game or team file named when there is one.
// "--print REPORT GAME.gam --pdf OUT.pdf" prints a report of a saved game into
// a PDF file without a window.
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "app/print/print_command_line.h"
#include "app/session/font_warm_up.h"
#include "app/session/session_bus_warm_up.h"
#include "app/session/shell_paths.h"
#include "app/shell/command_table.h"
#include "app/shell/main_window.h"
#include "app/widgets/app_texts.h"

namespace {

int PrintFromCommandLine(const QCommandLineParser& parser, const tally::LeagueOptions& league) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList games;
    for (const QString& game : parser.positionalArguments()) {
        games << QDir::current().absoluteFilePath(game);
    }
    const auto optional = [&](const QString& name) {
        return parser.isSet(name) ? std::optional<QString>(parser.value(name)) : std::nullopt;
    };
    const tally::app::PrintRequest request{
        parser.value("print"),
        games,
        optional("files-from"),
        parser.isSet("pdf") ? QDir::current().absoluteFilePath(parser.value("pdf")) : QString(),
        optional("team"),
        optional("category")};
    return tally::app::RunPrintCommand(request, league, out, err);
}

// "--print" given, even without the report its value needs.
bool AsksToPrint(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strcmp(arg, "--print") == 0 || std::strcmp(arg, "-print") == 0 ||
            std::strncmp(arg, "--print=", 8) == 0) {
            return true;
        }
    }
    return false;
}

void NameTheProgram() {
    QCoreApplication::setApplicationName(tally::app::kApplicationName);
    QCoreApplication::setOrganizationName("Brenmoor Software");
    QCoreApplication::setApplicationVersion(tally::kVersionText);
}

// The options QApplication itself takes (X11's and the common ones), which the
// window's parse reads once the display is open.
bool IsQtOption(const QString& name) {
    static const QStringList kQtOptions = {"platform",
                                           "platformpluginpath",
                                           "platformtheme",
                                           "plugin",
                                           "qwindowgeometry",
                                           "qwindowtitle",
                                           "qwindowicon",
                                           "reverse",
                                           "session",
                                           "style",
                                           "stylesheet",
                                           "widgetcount",
                                           "display",
                                           "geometry",
                                           "title",
                                           "name",
                                           "visual",
                                           "ncols",
                                           "cmap",
                                           "im",
                                           "inputstyle",
                                           "nograb",
                                           "dograb",
                                           "sync",
                                           "fn",
                                           "font",
                                           "bg",
                                           "background",
                                           "fg",
                                           "foreground",
                                           "btn",
                                           "button",
                                           "qmljsdebugger"};
    return kQtOptions.contains(name);
}

// --help, --version and a mistaken option are answered before anything needs a
// display, so that a typing slip says so instead of failing to find one.
void AnswerHelpAndVersion(int argc, char* argv[], QCommandLineParser& parser) {
    QCoreApplication names(argc, argv);
    NameTheProgram();
    // Qt's options are written with one dash (-platform): read as words here,
    // as QApplication reads them, and the window's parse never sees them.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const bool parsed = parser.parse(QCoreApplication::arguments());
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    // A print command line answers its own mistakes, as a print usage error.
    if (!parser.isSet("print") && !AsksToPrint(argc, argv)) {
        const QStringList unknown = parser.unknownOptionNames();
        for (const QString& name : unknown) {
            if (!IsQtOption(name)) {
                QTextStream(stderr)
                    << "tallyfold: unknown option '" << name << "' (tallyfold --help lists them)\n";
                std::exit(2);
            }
        }
        if (!parsed && unknown.isEmpty()) {
            QTextStream(stderr) << "tallyfold: " << parser.errorText() << '\n';
            std::exit(2);
        }
    }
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
    parser.addOption(
        {"team", "With --print: the team of individual, team, roster or starters.", "name"});
    parser.addOption({"print",
                      "Prints REPORT of saved games into the PDF file named by --pdf, without a "
                      "window: summary, scoring, drives, playbyplay, roster or starters of one "
                      "game; individual, team, standings or leaders over the games named (a "
                      "folder stands for its .gam files).",
                      "report"});
    parser.addOption({"files-from",
                      "With --print: also the game files FILE names, one a line (- for "
                      "standard input).",
                      "file"});
    parser.addOption({"pdf", "With --print: the PDF file to write.", "file"});
    parser.addOption({"category",
                      "With --print individual: passer, rusher, receiver, punter, fieldgoal, "
                      "returns, defender or all.",
                      "category"});
    parser.addPositionalArgument("file",
                                 "A game file (.gam) to open as File > Game > Edit does, or a "
                                 "team file (.tem) to open in the team dialog; with --print, "
                                 "the game files to print.",
                                 "[file]");
    parser.addHelpOption();
    parser.addVersionOption();
    AnswerHelpAndVersion(argc, argv, parser);
    tally::app::FontWarmUp fonts;

    // Printing from the command line needs no display, nor does the help that
    // lists Qt's own options (which only the window's parse knows).
    const bool printing = parser.isSet("print") || AsksToPrint(argc, argv);
    if ((printing || parser.isSet("help-all")) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The menu bar stays in the window, as the guide and its pictures show it,
    // on desktops with a global menu too; Qt then does not ask the session bus
    // for one while the window is made.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    NameTheProgram();
    // A mistaken print command line is a usage error (2) in one line, not
    // Qt's exit 1 with its own text.
    if (printing && !parser.parse(QCoreApplication::arguments())) {
        QTextStream(stderr) << "print: " << parser.errorText() << '\n';
        return tally::app::kPrintExitUsage;
    }
    if (!printing) {
        parser.process(app);
    }
    // Nothing exits on its own from here: Qt's font database is filled on the
    // font thread beside the settings and the making of the window, and is
    // done before `app` goes.
    const tally::app::FontWarmUp::Filling filling = fonts.FillFontDatabase();

    // The settings file is read here, once: the printout takes its league
    // options, so its lines read as the program shows them; the window the rest.
    const tally::app::ShellPaths paths = tally::app::DefaultShellPaths();
    const std::optional<tally::Settings> stored = tally::app::ReadStoredSettings(paths);
    if (printing) {
        // Paths are the caller's: read before the program's folder becomes current.
        return PrintFromCommandLine(parser, stored.value_or(tally::Settings{}).league);
    }

    // A file named to open is the caller's, resolved before the folder changes.
    const QStringList named = parser.positionalArguments();
    if (named.size() > 1) {
        QTextStream(stderr) << "tallyfold: name one game or team file\n";
        return 2;
    }
    const QString openFile =
        named.isEmpty() ? QString() : QDir::current().absoluteFilePath(named.first());

    // Team logos and the wallpaper are named relative to the program's folder
    // ("default.bmp", "logo.bmp"), so that folder is the current one.
    QDir::setCurrent(paths.programDir);
    tally::app::MainWindow window(paths, stored);
    // The recovery question and the named file wait for the window's start-up.
    QObject::connect(&window, &tally::app::MainWindow::startUpFinished, &window,
                     [&window, openFile] {
                         tally::app::OfferRecoveryAtStart(window.session());
                         if (!openFile.isEmpty()) {
                             tally::app::OpenFileAtStart(window.session(), openFile);
                         }
                     });
    // Accessibility asks for the session bus when the window shows: opened
    // beside the wait for the fonts, once the window is made, because looking
    // for a bus may fork the process, which slows the making of the window.
    const tally::app::SessionBusWarmUp bus;
    fonts.Wait();
    window.show();
    return app.exec();
}
