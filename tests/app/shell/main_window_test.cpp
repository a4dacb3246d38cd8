// The main window: its menu, the enabling rule, start-up, the settings at close,
// the sound switch and the wallpaper orientation.
#include "app/shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeySequence>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "app/shell/command_table.h"
#include "core/model/game_file.h"
#include "core/reports/game_xml.h"
#include "scripted_prompter.h"
#include "shell_fixture.h"
#include "support/modal_answerer.h"

using namespace tally;
using namespace tally::app;
using tally::testing::ModalAnswerer;
using tally::testing::ProgramFolder;
using tally::testing::RecordingOutput;
using tally::testing::ScriptedPrompter;

namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The captions of a popup's items from top to bottom, "-" for a separator.
QStringList Layout(const QMenu* popup) {
    QStringList items;
    for (const QAction* action : popup->actions()) {
        items << (action->isSeparator() ? QString("-") : action->text());
    }
    return items;
}

QMenu* Popup(const MainWindow& window, const QString& name) {
    return window.findChild<QMenu*>("menu_" + name);
}

QMenu* PopupOf(const QAction* action) {
    const auto widgets = action->associatedObjects();
    for (QObject* object : widgets) {
        if (auto* menu = qobject_cast<QMenu*>(object)) {
            return menu;
        }
    }
    return nullptr;
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void popupsHoldTheirItemsInOrder_data() {
        QTest::addColumn<QString>("popup");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("File") << "File"
                              << QStringList{"&Team",  "&Game",          "-",
                                             "&Print", "Print Pre&view", "Printer &Setup...",
                                             "E&xit"};
        QTest::newRow("Team") << "File_Team"
                              << QStringList{"&New...", "&Edit...", "-", "&Import..."};
        QTest::newRow("Game") << "File_Game" << QStringList{"&New...",
                                                            "&Edit...",
                                                            "-",
                                                            "&Save...",
                                                            "Save &As...",
                                                            "-",
                                                            "Export Game as &XML..."};
        QTest::newRow("Print") << "File_Print" << QStringList{"&Game Summary...",
                                                              "&Scoring Summary...",
                                                              "&Drive Summary...",
                                                              "&Play By Play",
                                                              "-",
                                                              "R&oster...",
                                                              "Starters..."};
        QTest::newRow("Print Preview") << "File_Print Preview" << QStringList{"&Game Summary...",
                                                                              "&Scoring Summary...",
                                                                              "&Drive Summary...",
                                                                              "&Play By Play",
                                                                              "-",
                                                                              "R&oster...",
                                                                              "Starters..."};
        QTest::newRow("Players") << "Players" << QStringList{"&Add Player...", "&Modify Player..."};
        QTest::newRow("Statistics")
            << "Statistics"
            << QStringList{"&Game Summary...", "&Scoring Summary...", "&Drive Summary...",
                           "&Individual Statistics...", "&Team Statistics..."};
        QTest::newRow("Options") << "Options"
                                 << QStringList{"&Use Sound Effects", "&League Options",
                                                "Live &Page...", "&Wallpaper"};
        QTest::newRow("Wallpaper") << "Options_Wallpaper"
                                   << QStringList{"&Change ...", "-", "&Fit to Window",
                                                  "&Tile in Window", "C&enter in Window"};
        QTest::newRow("Help") << "Help" << QStringList{"&Contents", "&About..."};
    }
    void popupsHoldTheirItemsInOrder() {
        QFETCH(QString, popup);
        QFETCH(QStringList, items);
        ProgramFolder folder;
        QVector<qsizetype> played;
        MainWindow window(folder.paths(), std::make_unique<RecordingOutput>(&played));
        QMenu* menu = Popup(window, popup);
        QVERIFY2(menu != nullptr, qPrintable(popup));
        QStringList layout = Layout(menu);
        // Sub-popups show as their titles.
        QCOMPARE(layout, items);
    }

    // A letter pressed in an open popup runs its item at once only when no
    // other item of that popup has it: two alike would only be stepped through.
    void noTwoItemsOfAPopupShareALetter() {
        ProgramFolder folder;
        QVector<qsizetype> played;
        MainWindow window(folder.paths(), std::make_unique<RecordingOutput>(&played));
        const auto popups = window.findChildren<QMenu*>();
        QVERIFY(!popups.isEmpty());
        QStringList clashes;
        for (const QMenu* menu : popups) {
            QMap<QString, QStringList> byKey;
            for (const QAction* action : menu->actions()) {
                const QKeySequence key = QKeySequence::mnemonic(action->text());
                if (!key.isEmpty())
                    byKey[key.toString()] << action->text();
            }
            for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
                if (it.value().size() > 1)
                    clashes << menu->objectName() + ": " + it.value().join(" and ");
            }
        }
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join("; ")));
    }

    void menuBarHasFourPopupsAndHelpAtTheRight() {
        ProgramFolder folder;
        QVector<qsizetype> played;
        MainWindow window(folder.paths(), std::make_unique<RecordingOutput>(&played));
        QStringList titles;
        for (const QAction* action : window.menuBar()->actions()) {
            titles << action->text();
        }
        QCOMPARE(titles, (QStringList{"&File", "&Players", "&Statistics", "&Options"}));
        auto* corner = qobject_cast<QMenuBar*>(window.menuBar()->cornerWidget(Qt::TopRightCorner));
        QVERIFY(corner != nullptr);
        QCOMPARE(corner->actions().size(), 1);
        QCOMPARE(corner->actions()[0]->text(), QString("&Help"));
    }

    void menuMnemonicsOpenThePopups_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("popup");
        QTest::newRow("Alt+F") << int(Qt::Key_F) << "File";
        QTest::newRow("Alt+O") << int(Qt::Key_O) << "Options";
        QTest::newRow("Alt+H, on the corner bar") << int(Qt::Key_H) << "Help";
    }
    void menuMnemonicsOpenThePopups() {
        QFETCH(int, key);
        QFETCH(QString, popup);
        ProgramFolder folder;
        QVector<qsizetype> played;
        MainWindow window(folder.paths(), std::make_unique<RecordingOutput>(&played));
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key(key), Qt::AltModifier);
        QTRY_VERIFY(Popup(window, popup)->isVisible());
        Popup(window, popup)->hide();
    }

    void itemsAreEnabledByTheirRule_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("idle");
        QTest::addColumn<bool>("inProgress");
        // Always-enabled items and those only for an idle program.
        const Command always[] = {
            Command::kNewTeam,         Command::kEditTeam,      Command::kImportTeam,
            Command::kPrintRoster,     Command::kPrintStarters, Command::kPreviewRoster,
            Command::kPreviewStarters, Command::kPrinterSetup,  Command::kUseSound,
            Command::kLeagueOptions,   Command::kLivePage,      Command::kChangeWallpaper,
            Command::kFitWallpaper,    Command::kTileWallpaper, Command::kCentreWallpaper,
            Command::kHelpContents,    Command::kAbout};
        for (Command c : always) {
            QTest::addRow("%d always", CommandNumber(c)) << CommandNumber(c) << true << true;
        }
        QTest::addRow("Exit idle only") << CommandNumber(Command::kExit) << true << false;
        // The printouts of the game being scored.
        const Command scoring[] = {Command::kPrintGameSummary,    Command::kPrintScoringSummary,
                                   Command::kPrintDriveSummary,   Command::kPrintPlayByPlay,
                                   Command::kPreviewGameSummary,  Command::kPreviewScoringSummary,
                                   Command::kPreviewDriveSummary, Command::kPreviewPlayByPlay,
                                   Command::kGameSummary,         Command::kScoringSummary,
                                   Command::kDriveSummary};
        for (Command c : scoring) {
            QTest::addRow("%d in progress", CommandNumber(c)) << CommandNumber(c) << false << true;
        }
        for (Command c : {Command::kNewGame, Command::kEditGame}) {
            QTest::addRow("%d idle only", CommandNumber(c)) << CommandNumber(c) << true << false;
        }
        for (Command c : {Command::kSaveGame, Command::kSaveGameAs, Command::kAddPlayer,
                          Command::kModifyPlayer}) {
            QTest::addRow("%d in progress only", CommandNumber(c))
                << CommandNumber(c) << false << true;
        }
        // The statistics of the game being scored or of saved games, as many as asked for.
        for (Command c : {Command::kIndividualStatistics, Command::kTeamStatistics}) {
            QTest::addRow("%d always", CommandNumber(c)) << CommandNumber(c) << true << true;
        }
    }
    void itemsAreEnabledByTheirRule() {
        QFETCH(int, command);
        QFETCH(bool, idle);
        QFETCH(bool, inProgress);
        ProgramFolder folder;
        QVector<qsizetype> played;
        MainWindow window(folder.paths(), std::make_unique<RecordingOutput>(&played));
        QAction* action = window.action(Command(command));
        QVERIFY(action != nullptr);
        QMenu* popup = PopupOf(action);
        QVERIFY(popup != nullptr);

        window.session().OpenGame(Game{});
        emit popup->aboutToShow();
        QCOMPARE(action->isEnabled(), inProgress);
        window.session().CloseGame();
        emit popup->aboutToShow();
        QCOMPARE(action->isEnabled(), idle);
    }

    void theRuleItselfCoversBothStates() {
        // The rule as later commands will meet it, apart from which are built.
        ProgramFolder folder;
        QVector<qsizetype> played;
        MainWindow window(folder.paths(), std::make_unique<RecordingOutput>(&played));
        AppSession& idle = window.session();
        QVERIFY(enable::Idle(idle) && !enable::InProgress(idle));
        idle.OpenGame(Game{});
        const AppSession& scoring = idle;
        QVERIFY(!enable::Idle(scoring) && enable::InProgress(scoring));
    }

    void startsAtTheDefaultsWithoutASettingsFile_data() {
        QTest::addColumn<bool>("withSoundFile");
        QTest::newRow("sound file") << true;
        QTest::newRow("no sound file") << false;
    }
    void startsAtTheDefaultsWithoutASettingsFile() {
        QFETCH(bool, withSoundFile);
        ProgramFolder folder(withSoundFile ? QStringList{"football.wav", "logo.bmp"}
                                           : QStringList{"logo.bmp"});
        QVector<qsizetype> played;
        MainWindow window(folder.paths(), std::make_unique<RecordingOutput>(&played));
        // Only what the first paint needs comes before it: no wallpaper, no
        // sound file read, no cue.
        QVERIFY(window.wallpaper().picture().isNull());
        QVERIFY(!window.sound().isOpen());
        QVERIFY(played.isEmpty());
        QCOMPARE(window.geometry(), QRect(0, 0, 640, 480));
        bool pictureWhenFinished = false;
        qsizetype cuesWhenFinished = -1;
        connect(&window, &MainWindow::startUpFinished, this, [&] {
            pictureWhenFinished = !window.wallpaper().picture().isNull();
            cuesWhenFinished = played.size();
        });
        window.show();
        QTRY_VERIFY(window.startedUp());
        // The remembered corner is the frame's: at the screen's top the title
        // bar is on the screen, not above it.
        QCOMPARE(window.frameGeometry().topLeft(), QPoint(0, 0));
        QCOMPARE(window.size(), QSize(640, 480));
        // What waits for the start-up (the recovery question) finds it done.
        QVERIFY(pictureWhenFinished);
        QCOMPARE(cuesWhenFinished, played.size());
        QCOMPARE(window.windowTitle(), QString("Football Tallyfold"));
        QVERIFY(!QApplication::windowIcon().isNull());
        QCOMPARE(window.sound().on(), withSoundFile);
        QCOMPARE(window.action(Command::kUseSound)->isChecked(), withSoundFile);
        QVERIFY(window.action(Command::kFitWallpaper)->isChecked());
        QVERIFY(!window.action(Command::kTileWallpaper)->isChecked());
        QVERIFY(!window.wallpaper().picture().isNull());
        // The start-up cue is the stretch 32462..49691.
        QCOMPARE(played,
                 withSoundFile ? QVector<qsizetype>{49691 - 32462 + 1} : QVector<qsizetype>{});
        QCOMPARE(window.leagueOptions(), LeagueOptions{});
    }

    void aMissingWallpaperIsReportedTwiceAndTheWindowStaysBlank() {
        ProgramFolder folder({"football.wav"});
        ScriptedPrompter prompter;
        QVector<qsizetype> played;
        MainWindow window(folder.paths(), std::make_unique<RecordingOutput>(&played), &prompter);
        window.FinishStartUp();
        QCOMPARE(prompter.asked().size(), 2u);
        for (const auto& seen : prompter.asked()) {
            QCOMPARE(Q(seen.text), QString("Cannot open bitmap file, logo.bmp"));
            QCOMPARE(Q(seen.title), QString("Brenmoor Football Tallyfold"));
        }
        QVERIFY(window.wallpaper().picture().isNull());
    }

    void aStoredWallpaperThatFailsFallsBackToTheLogo() {
        ProgramFolder folder;
        folder.write("football.ini",
                     "Top, Left       : 20,10\nBottom, Right   : 400,610\nSound is        : 0\n"
                     "Indoor Field    : 1\nTime Outs/Half  : 4\nMins Per Quarter: 12\n"
                     "Kick Off From   : 20\nSafety Kick From: 15\nWallpaper Orient: 2\n"
                     "Wallpaper BMP   : /gone/away.bmp\n");
        ScriptedPrompter prompter;
        QVector<qsizetype> played;
        MainWindow window(folder.paths(), std::make_unique<RecordingOutput>(&played), &prompter);
        window.FinishStartUp();
        QCOMPARE(prompter.messages(),
                 std::vector<std::string>{"Cannot open bitmap file, /gone/away.bmp"});
        QVERIFY(!window.wallpaper().picture().isNull());
        QCOMPARE(window.settings().wallpaperPath, std::string("logo.bmp"));
        QCOMPARE(window.geometry(), QRect(10, 20, 600, 380));
        QVERIFY(!window.sound().on());
        QVERIFY(played.isEmpty());  // sound off: the start-up cue is silent
        QVERIFY(window.action(Command::kCentreWallpaper)->isChecked());
        QCOMPARE(window.leagueOptions().halfLength(), 25);
        QCOMPARE(window.leagueOptions().timeOutsPerHalf, 4);
    }

    void closingWritesTheSettingsWithTheWindowsRectangle() {
        ProgramFolder folder;
        {
            QVector<qsizetype> played;
            MainWindow window(folder.paths(), std::make_unique<RecordingOutput>(&played));
            window.show();
            window.move(30, 40);  // the frame's corner
            window.resize(500, 300);
            window.RunCommand(Command::kTileWallpaper);
            window.leagueOptions().minutesPerQuarter = 12;
            window.RunCommand(Command::kExit);
        }
        const QByteArray written = folder.read("football.ini");
        QVERIFY(written.startsWith("Top, Left       : 40,30\nBottom, Right   : 340,530\n"));
        QVERIFY(written.contains("Sound is        : 1\n"));
        QVERIFY(written.contains("Mins Per Quarter: 12\n"));
        QVERIFY(written.contains("Wallpaper Orient: 1\n"));
        QVERIFY(written.contains("Wallpaper BMP   : logo.bmp\n"));
        QVERIFY(written.contains("Touch Back To   : 20\nRule Set        : classic\n"));
    }

    void aDamagedSettingsFileCannotHideTheWindowOrItsWallpaper() {
        ProgramFolder folder;
        folder.write("football.ini",
                     "Top, Left       : 50,900\nBottom, Right   : 40,100\nSound is        : 1\n"
                     "Indoor Field    : 0\nTime Outs/Half  : 3\nMins Per Quarter: 15\n"
                     "Kick Off From   : 35\nSafety Kick From: 25\nWallpaper Orient: 7\n"
                     "Wallpaper BMP   : logo.bmp\n");
        QVector<qsizetype> played;
        MainWindow window(folder.paths(), std::make_unique<RecordingOutput>(&played));
        QVERIFY(window.geometry().width() >= 160);
        QVERIFY(window.geometry().height() >= 120);
        QCOMPARE(window.settings().wallpaperOrientation, 0);
        QVERIFY(window.action(Command::kFitWallpaper)->isChecked());
    }

    void settingsThatCannotBeWrittenAreReportedAtClose() {
        ProgramFolder folder;
        ShellPaths paths = folder.paths();
        paths.settingsFile = folder.path("gone/football.ini");
        ScriptedPrompter prompter;
        QVector<qsizetype> played;
        MainWindow window(paths, std::make_unique<RecordingOutput>(&played), &prompter);
        window.show();
        QVERIFY(window.close());
        QCOMPARE(prompter.asked().size(), 1u);
        QVERIFY(Q(prompter.asked()[0].text).startsWith("The settings could not be saved."));
        QVERIFY(prompter.asked()[0].icon == MessageIcon::kWarning);
    }

    void soundTogglesWithItsCheckMark() {
        ProgramFolder folder;
        QVector<qsizetype> played;
        MainWindow window(folder.paths(), std::make_unique<RecordingOutput>(&played));
        window.FinishStartUp();
        played.clear();
        window.action(Command::kUseSound)->trigger();
        QVERIFY(!window.sound().on());
        QVERIFY(!window.action(Command::kUseSound)->isChecked());
        QVERIFY(played.isEmpty());
        window.action(Command::kUseSound)->trigger();
        QVERIFY(window.sound().on());
        QVERIFY(window.action(Command::kUseSound)->isChecked());
        QCOMPARE(played, QVector<qsizetype>{51});  // the click
    }

    void soundCannotBeCheckedWithoutAPlayableDevice() {
        ProgramFolder folder;
        QVector<qsizetype> played;
        MainWindow window(folder.paths(), std::make_unique<RecordingOutput>(&played, false));
        window.FinishStartUp();
        // The start-up cue failed and turned sound off.
        QVERIFY(!window.sound().on());
        QVERIFY(!window.action(Command::kUseSound)->isChecked());
        window.action(Command::kUseSound)->trigger();
        QVERIFY(!window.action(Command::kUseSound)->isChecked());
        QVERIFY(!window.sound().on());
    }

    void orientationItemsMoveTheCheckMark() {
        ProgramFolder folder;
        QVector<qsizetype> played;
        MainWindow window(folder.paths(), std::make_unique<RecordingOutput>(&played));
        window.action(Command::kCentreWallpaper)->trigger();
        QVERIFY(window.action(Command::kCentreWallpaper)->isChecked());
        QVERIFY(!window.action(Command::kFitWallpaper)->isChecked());
        QCOMPARE(window.settings().wallpaperOrientation, 2);
        window.action(Command::kTileWallpaper)->trigger();
        QVERIFY(!window.action(Command::kCentreWallpaper)->isChecked());
        QCOMPARE(window.settings().wallpaperOrientation, 1);
    }

    void changeWallpaperKeepsAChoiceThatCannotBeShown() {
        ProgramFolder folder;
        folder.write("broken.bmp", "not a bitmap");
        ScriptedPrompter prompter;
        QVector<qsizetype> played;
        MainWindow window(folder.paths(), std::make_unique<RecordingOutput>(&played), &prompter);
        window.FinishStartUp();
        const QImage before = window.wallpaper().picture();
        ModalAnswerer answerer;
        answerer.acceptFileDialog(folder.path("broken.bmp"));
        window.RunCommand(Command::kChangeWallpaper);
        QVERIFY(answerer.allAnswered());
        QCOMPARE(prompter.asked().size(), 1u);
        QCOMPARE(Q(prompter.asked()[0].text),
                 "Cannot open bitmap file, " + folder.path("broken.bmp"));
        QCOMPARE(window.settings().wallpaperPath, folder.path("broken.bmp").toStdString());
        QCOMPARE(window.wallpaper().picture(), before);
    }

    // File > Game > Export Game as XML writes what the core's writer writes
    // for the chosen game file, under the name the save dialog gives.
    void exportGameAsXmlWritesTheCoresFile() {
        ProgramFolder folder;
        QFile sample(QStringLiteral(TALLYFOLD_SOURCE_DIR "/examples/sample-game.gam"));
        QVERIFY(sample.open(QIODevice::ReadOnly));
        folder.write("game.gam", sample.readAll());
        ScriptedPrompter prompter;
        QVector<qsizetype> played;
        MainWindow window(folder.paths(), std::make_unique<RecordingOutput>(&played), &prompter);
        ModalAnswerer answerer;
        answerer.acceptFileDialog(folder.path("game.gam"))
            .acceptFileDialog(folder.path("game.xml"));
        window.RunCommand(Command::kExportGameXml);
        QVERIFY(answerer.allAnswered());
        QVERIFY(prompter.asked().empty());

        Game game = Game::New();
        QVERIFY(Load(game, folder.path("game.gam").toStdString()));
        QFile written(folder.path("game.xml"));
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll().toStdString(), GameXml(game, window.settings().league));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
