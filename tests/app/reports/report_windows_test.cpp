// The report windows on the sample game: each shows the core's texts for the
// same game and period, the statistics windows follow the game being scored,
// and Export writes the file type chosen in the save dialog.
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTest>
#include <filesystem>

#include "app/reports/game_summary_window.h"
#include "app/reports/score_box_window.h"
#include "app/reports/show_stats_window.h"
#include "app/reports/team_stat_window.h"
#include "app/scoring/scoring_form.h"
#include "app/shell/main_window.h"
#include "core/model/game_file.h"
#include "core/model/vocabulary.h"
#include "core/reports/figures_panel.h"
#include "core/reports/individual_stats_lines.h"
#include "core/reports/summary_lines.h"
#include "core/stats/team_versus_opponents.h"
#include "engine_fakes.h"
#include "scripted_prompter.h"
#include "shell/shell_fixture.h"
#include "support/examples.h"
#include "support/modal_answerer.h"

using namespace tally;
using namespace tally::app;
using tally::testing::ExamplePath;
using tally::testing::ModalAnswerer;
using tally::testing::ProgramFolder;
using tally::testing::RecordingOutput;
using tally::testing::SampleGame;

namespace {

// The sample game as it stood before quarter `quarter` (0-based) began.
Game GameBefore(std::int32_t quarter) {
    Game game = SampleGame();
    // Play quarters count from 0, so GameBefore(2) keeps the plays of quarters 0 and 1 and drops
    // those of 2 and later.
    std::erase_if(game.plays, [&](const Play& p) { return p.quarter >= quarter; });
    // The clock has to agree with the plays that are left: GameBefore(2) stands in quarter 1 and
    // GameBefore(1) in quarter 0.
    game.quarter = quarter - 1;
    return game;
}

// Turns the core's lines into the type that Column and Rows return, so that both sides of a
// QCOMPARE match and a failure can be printed.
QStringList Lines(const std::vector<std::string>& lines) {
    QStringList out;
    for (const std::string& line : lines) {
        out << QString::fromStdString(line);
    }
    return out;
}

// A column is one label with a line break after each figure, so "7\n0\n" splits into "7", "0" and
// an empty last piece. The name must belong to a QLabel in the window, because the result of
// findChild is used straight away.
QStringList Column(const QWidget& window, const char* name) {
    QStringList lines = window.findChild<QLabel*>(name)->text().split('\n');
    lines.removeLast();  // each line ends with a line break
    return lines;
}

QStringList Rows(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) {
        out << list->item(i)->text();
    }
    return out;
}

// A QCOMPARE that fails here returns from this function only. The test is marked as failed, but
// its caller carries on with the next statement.
void ComparePanel(const QWidget& window, const FiguresPanel& panel) {
    QCOMPARE(window.findChild<QLabel*>("leftHeading")->text(),
             QString::fromStdString(panel.leftHeading));
    QCOMPARE(window.findChild<QLabel*>("rightHeading")->text(),
             QString::fromStdString(panel.rightHeading));
    QCOMPARE(Column(window, "labels"), Lines(panel.labels));
    QCOMPARE(Column(window, "leftFigures"), Lines(panel.left));
    QCOMPARE(Column(window, "rightFigures"), Lines(panel.right));
}

// Indexed by the number of the period's radio button, so the order must stay that of ChoosePeriod
// and of the row names in the data function below. Index 2 is the second half and index 3 is the
// first quarter, Quarter(0).
const Period kPeriods[] = {Period::WholeGame(), Period::FirstHalf(), Period::SecondHalf(),
                           Period::Quarter(0),  Period::Quarter(1),  Period::Quarter(2),
                           Period::Quarter(3)};

// Member order matters: the window is built from the folder's paths, the address of played and the
// address of prompter, so it comes last. Members are destroyed in reverse, which takes the window
// down while the others still exist.
struct Session {
    ProgramFolder folder;
    QVector<qsizetype> played;
    tally::testing::ScriptedPrompter prompter;
    MainWindow window{folder.paths(), std::make_unique<RecordingOutput>(&played), &prompter};
    AppSession& session() { return window.session(); }
};

}  // namespace

// Expected texts come mostly from calling the core's own functions on the same game, period and
// options. A change to the core's wording therefore passes here, while a window that shows
// something else fails. Literals are kept for things such as window titles, dashes and zero
// figures.
class ReportWindowsTest : public QObject {
    Q_OBJECT
  private slots:
    void figureWindowsShowTheCorePanelForEachPeriod_data() {
        QTest::addColumn<int>("radio");
        const char* names[] = {"game", "1st half", "2nd half", "q1", "q2", "q3", "q4"};
        // The row's value is the radio index itself. The count has to stay equal to the lengths of
        // names and kPeriods, since the test uses the value to index kPeriods.
        for (int i = 0; i < 7; ++i) {
            QTest::newRow(names[i]) << i;
        }
    }
    void figureWindowsShowTheCorePanelForEachPeriod() {
        QFETCH(int, radio);
        Session s;
        const Game game = SampleGame();
        const LeagueOptions& options = s.session().leagueOptions();
        const Period period = kPeriods[radio];

        GameSummaryWindow summary(s.session(), game);
        // The same number picks the radio button here and the Period for the expected panel, so a
        // button wired to the wrong period shows up as differing figures.
        summary.ChoosePeriod(radio);
        QCOMPARE(summary.windowTitle(), "Game Summary");
        ComparePanel(summary, GameSummaryPanel(game.header.homeName.view(),
                                               ComputeTeamFigures(game, true, period, options),
                                               game.header.visitorName.view(),
                                               ComputeTeamFigures(game, false, period, options)));

        // TeamStatWindow is given no game. The Stat names no files either, so the figures are
        // those of the game open in the session, which has to be opened before the window is
        // built.
        s.session().OpenGame(game);
        Stat stat;
        // The visitor is the team analysed here, which puts its name in the title and its figures
        // in the left column, whichever side it played on.
        stat.teamName.Set(game.header.visitorName.view());
        TeamStatWindow team(s.session(), stat);
        team.ChoosePeriod(radio);
        QCOMPARE(team.windowTitle(),
                 QString::fromStdString(game.header.visitorName.str() + " Versus Opponents"));
        TeamStat expected;
        // One call fills both halves of expected: the team's own figures and those of its
        // opponents.
        ComputeTeamVersusOpponents(expected, stat, game, period, options);
        ComparePanel(team, TeamStatsPanel(stat.teamName.view(), expected.team, expected.opponents));
    }

    // No game is opened in this session. The figures come from the files listed in the Stat, and a
    // path listed twice is counted twice.
    void teamStatisticsOverSavedGames() {
        Session s;
        const Game game = SampleGame();
        Stat stat;
        stat.teamName.Set(game.header.homeName.view());
        stat.gameFiles = {ExamplePath("sample-game.gam").toStdString(),
                          ExamplePath("sample-game.gam").toStdString()};
        TeamStatWindow window(s.session(), stat);
        TeamStat once;
        ComputeTeamVersusOpponents(once, stat, game, Period::WholeGame(),
                                   s.session().leagueOptions());
        // Two copies of one game: the points scored are twice that game's.
        QCOMPARE(Column(window, "leftFigures").front().toInt(),
                 2 * QString::fromStdString(TeamFigureColumn(once.team).front()).toInt());
        // Both reads have to succeed; a file left out would be named in this list.
        QVERIFY(window.lastRead().skipped.empty());
    }

    // GameBefore(2) has no play in quarters 2 and 3, so the second half (button 2) has nothing to
    // add up. The panel must still show figures: the first row is a count and reads "0", the last
    // is a time and reads "0:00".
    void secondHalfNotBegunShowsZeros() {
        Session s;
        const Game game = GameBefore(2);
        GameSummaryWindow window(s.session(), game);
        window.ChoosePeriod(2);
        for (const char* column : {"leftFigures", "rightFigures"}) {
            const QStringList figures = Column(window, column);
            QCOMPARE(figures.front(), "0");
            QCOMPARE(figures.back(), "0:00");
        }
    }

    void scoreBoxWindowsShowTheCoreLines_data() {
        QTest::addColumn<bool>("drives");
        QTest::newRow("scoring summary") << false;
        QTest::newRow("drive summary") << true;
    }
    void scoreBoxWindowsShowTheCoreLines() {
        QFETCH(bool, drives);
        Session s;
        const LeagueOptions& options = s.session().leagueOptions();
        // The second game holds only first-quarter plays, so both kinds of window are also checked
        // while a game is still in progress.
        for (const Game& game : {SampleGame(), GameBefore(1)}) {
            ScoreBoxWindow window(s.session(), game,
                                  drives ? ScoreBoxWindow::Kind::kDriveSummary
                                         : ScoreBoxWindow::Kind::kScoringSummary);
            QCOMPARE(window.windowTitle(), drives ? "Drive Summary" : "Scoring Summary");
            QCOMPARE(Rows(window.findChild<QListWidget*>("reportLines")),
                     Lines(drives ? DriveSummaryLines(game, options)
                                  : ScoringSummaryLines(game, options)));
            const ScoreBoxText box = ScoreBoxFor(game, options);
            // Row 0 is the home team and row 1 the visitor. Column 0 is the first quarter, columns
            // 1 to 3 are the later quarters and column 4 is overtime.
            for (int c = 0; c < 6; ++c) {
                QCOMPARE(window.cell(0, c), QString::fromStdString(box.cells.home[std::size_t(c)]));
                QCOMPARE(window.cell(1, c),
                         QString::fromStdString(box.cells.visitor[std::size_t(c)]));
            }
        }
        // Still in the first quarter: the later quarters and overtime are not reached.
        ScoreBoxWindow early(s.session(), GameBefore(1), ScoreBoxWindow::Kind::kScoringSummary);
        for (int c = 1; c <= 4; ++c) {
            QCOMPARE(early.cell(0, c), "-");
            QCOMPARE(early.cell(1, c), "-");
        }
        // The quarter being played has been reached, so it must not carry the dash of the columns
        // after it.
        QVERIFY(early.cell(0, 0) != "-");
    }

    void individualStatisticsShowTheCoreLines() {
        Session s;
        const Game game = SampleGame();
        Stat stat;
        stat.teamName.Set(game.header.homeName.view());
        // The window is handed figures that are already computed; the expected lines below are
        // taken from this same Stat.
        stat.Compute(game, s.session().leagueOptions());
        ShowStatsWindow window(s.session(), stat);
        auto* types = window.findChild<QComboBox*>("statType");
        auto* keys = window.findChild<QComboBox*>("sortBy");
        auto* lines = window.findChild<QListWidget*>("statLines");
        // QFontInfo reports the font that was really matched, while QFont alone would only repeat
        // the family asked for. The check therefore fails if the font is not available to the
        // program.
        QCOMPARE(QFontInfo(lines->font()).family(), "Liberation Mono");
        QCOMPARE(types->count(), stat_category::kCount);
        QCOMPARE(types->itemText(6).toStdString(), StatCategoryName(6));
        // Nothing has been chosen yet, so this is the category the window opens on: passers, in
        // the order they were computed.
        QCOMPARE(Rows(lines), Lines(IndividualStatsLines(stat, stat_category::kPasser)));

        for (std::int32_t category = 0; category < stat_category::kCount; ++category) {
            // Changing the index in code fires the combo box's signal just as the scorer's choice
            // does, so the sort keys and the rows are both refilled before the next line reads
            // them.
            types->setCurrentIndex(category);
            QCOMPARE(keys->itemText(0).toStdString(), SortKeyNames(category)[0]);
            QCOMPARE(Rows(lines), Lines(IndividualStatsLines(stat, category)));
        }
        // Each category above showed its rows as computed; sorted rushers stay sorted
        // when the scorer comes back to them, with the first key shown.
        types->setCurrentIndex(stat_category::kRusher);
        // Key 0 is already the current one after a change of category, so the second key is chosen
        // to cause a real change.
        keys->setCurrentIndex(1);
        // Sorting a copy leaves stat in its computed order, which the inequality below needs for
        // comparison.
        Stat sorted = stat;
        sorted.Sort(stat_category::kRusher, 1);
        QCOMPARE(Rows(lines), Lines(IndividualStatsLines(sorted, stat_category::kRusher)));
        // Guards the test itself: if the rushers were already in this order as computed, the match
        // above would prove nothing about sorting.
        QVERIFY(Rows(lines) != Lines(IndividualStatsLines(stat, stat_category::kRusher)));
        types->setCurrentIndex(stat_category::kReceiver);
        types->setCurrentIndex(stat_category::kRusher);
        // The box goes back to key 0 while the rows keep the order of key 1, so after a return to
        // a category the key shown is not the one the rows were sorted by.
        QCOMPARE(keys->currentText(), "Uniform Number");
        QCOMPARE(Rows(lines), Lines(IndividualStatsLines(sorted, stat_category::kRusher)));
    }

    void statisticsFollowTheGameBeingScored() {
        Session s;
        Game game = SampleGame();
        // This has to be a copy, because pop_back destroys the element that a reference would
        // point to. Holding the last play back gives the test a real play to record later.
        const Play last = game.plays.back();
        game.plays.pop_back();
        // Later changes are made through this reference, since the session's game is the one the
        // statistics windows read.
        ScoredGame& scored = s.session().OpenGame(game);
        const std::string team = game.header.homeName.str();

        // The answer is set up before the command runs. The team dialog is modal and keeps
        // RunCommand from returning until it is closed, so nothing after that line could answer
        // it.
        ModalAnswerer answerer;
        answerer.pressButton("Choose A Team", "OK");
        s.window.RunCommand(Command::kTeamStatistics);
        QVERIFY(answerer.allAnswered());
        // QPointer turns null when the window is destroyed, which the check after closing relies
        // on; a plain pointer would be left dangling.
        QPointer<TeamStatWindow> window = s.window.findChild<TeamStatWindow*>();
        QVERIFY(window && window->isVisible() && !window->isModal());
        QCOMPARE(window->windowTitle(), QString::fromStdString(team) + " Versus Opponents");
        QVERIFY(s.session().statisticsWindowOpen());

        // A play recorded on the form, then the form's refresh.
        scored.game.plays.push_back(last);
        s.window.RunCommand(Command::kRefreshStatisticsWindows);
        // Worked out afresh from the game that now includes the last play, so a window still
        // showing the figures from before the refresh fails.
        Stat stat;
        stat.teamName.Set(team);
        TeamStat expected;
        ComputeTeamVersusOpponents(expected, stat, scored.game, Period::WholeGame(),
                                   s.session().leagueOptions());
        QCOMPARE(Column(*window, "leftFigures"), Lines(TeamFigureColumn(expected.team)));
        QCOMPARE(Column(*window, "rightFigures"), Lines(TeamFigureColumn(expected.opponents)));

        // The form closes.
        s.window.RunCommand(Command::kCloseStatisticsWindows);
        // QTRY_VERIFY keeps the event loop running while it waits, so a window that is deleted
        // later by an event still passes.
        QTRY_VERIFY(window.isNull());
        QVERIFY(!s.session().statisticsWindowOpen());
    }

    void individualStatisticsFollowTheGameBeingScored() {
        Session s;
        // Starting from the first quarter alone leaves three quarters of plays to arrive with the
        // refresh.
        Game game = GameBefore(1);
        ScoredGame& scored = s.session().OpenGame(game);
        ModalAnswerer answerer;
        answerer.pressButton("Choose A Team", "OK");
        s.window.RunCommand(Command::kIndividualStatistics);
        QVERIFY(answerer.allAnswered());
        ShowStatsWindow* window = s.window.findChild<ShowStatsWindow*>();
        QVERIFY(window);
        auto* lines = window->findChild<QListWidget*>("statLines");
        window->findChild<QComboBox*>("statType")->setCurrentIndex(stat_category::kRusher);
        const QStringList before = Rows(lines);

        // Replaces the game's contents in place, so the reference and the session's game remain
        // the same object.
        scored.game = SampleGame();
        s.window.RunCommand(Command::kRefreshStatisticsWindows);
        Stat expected;
        // The name is taken from the window because the dialog decided the team, not this test.
        expected.teamName = window->stat().teamName;
        expected.Compute(scored.game, s.session().leagueOptions());
        // The category was set to rushers before the refresh. Comparing with rushers again also
        // checks that a refresh keeps the chosen category.
        QCOMPARE(Rows(lines), Lines(IndividualStatsLines(expected, stat_category::kRusher)));
        // Shows that the added quarters really alter these rows; otherwise a window that never
        // refreshed could pass.
        QVERIFY(Rows(lines) != before);
        s.window.RunCommand(Command::kCloseStatisticsWindows);
    }

    // The game, scoring and drive summaries and both statistics windows open
    // beside the scoring form at once; a field goal typed on the form shows in
    // every one of them as the core works each report out.
    void allFiveReportWindowsFollowTheFormAtOnce() {
        Session s;
        const std::string path = s.folder.path("sample.gam").toStdString();
        std::filesystem::copy_file(ExamplePath("sample-game.gam").toStdString(), path);
        Game game = SampleGame();
        // The game's path is the copy in the test's own folder, so a save would not land on the
        // shared example file.
        game.path = path;
        s.session().OpenGame(game);
        tally::testing::RecordingSound sound;
        // The form and the main window share one prompter, so the answer given near the end
        // reaches the question the form asks on closing.
        ScoringForm form(s.session(), DialogServices{s.prompter, sound},
                         ScoringForm::Template::kFull);
        form.Start();
        form.show();
        ModalAnswerer answerer;
        // Two answers, one for each statistics command in the loop below. The three summaries ask
        // for no team.
        answerer.pressButton("Choose A Team", "OK").pressButton("Choose A Team", "OK");
        for (Command c : {Command::kGameSummary, Command::kScoringSummary, Command::kDriveSummary,
                          Command::kIndividualStatistics, Command::kTeamStatistics})
            s.window.RunCommand(c);
        QVERIFY(answerer.allAnswered());

        auto* summary = s.window.findChild<GameSummaryWindow*>();
        ScoreBoxWindow* scoring = nullptr;
        ScoreBoxWindow* drives = nullptr;
        // Both summaries are the same class and are told apart by title: "Drive Summary" goes to
        // drives and any other title to scoring.
        for (ScoreBoxWindow* box : s.window.findChildren<ScoreBoxWindow*>())
            (box->windowTitle() == "Drive Summary" ? drives : scoring) = box;
        auto* individual = s.window.findChild<ShowStatsWindow*>();
        auto* team = s.window.findChild<TeamStatWindow*>();
        const QList<QWidget*> windows = {summary, scoring, drives, individual, team};
        for (QWidget* w : windows) {
            QVERIFY(w != nullptr && w->isVisible());
            QVERIFY(!w->isModal());
        }
        // The session has to list all five windows; the same list is checked for being empty once
        // the form has closed.
        QCOMPARE(s.session().reportWindows().size(), 5);
        auto* kicks = individual->findChild<QComboBox*>("statType");
        // A field goal shows in the individual statistics only under its own category, so that
        // category is chosen before the first snapshot.
        kicks->setCurrentIndex(stat_category::kFieldGoal);

        // Refers to the session's game, which the form records into. The local game is not used
        // for the expected figures.
        const Game& scored = s.session().game()->game;
        const LeagueOptions& options = s.session().leagueOptions();
        // Reads the windows anew at each call, so one lambda serves for the snapshots before and
        // after the play. Its five entries must stay in the order of expected and names, which are
        // compared with it index by index.
        const auto shown = [&] {
            return QList<QStringList>{
                Column(*summary, "leftFigures") + Column(*summary, "rightFigures"),
                Rows(scoring->findChild<QListWidget*>("reportLines")) << scoring->cell(1, 5),
                Rows(drives->findChild<QListWidget*>("reportLines")),
                Rows(individual->findChild<QListWidget*>("statLines")),
                Column(*team, "leftFigures")};
        };
        const QList<QStringList> before = shown();
        form.quickEntry()->setText("fg 46 result=good");
        // A refused line would leave all the reports unchanged, so the form's status text is
        // printed as the reason at once.
        QVERIFY2(form.EnterQuickLine(), qPrintable(form.status()->text()));

        Stat stat;
        stat.teamName = individual->stat().teamName;
        QCOMPARE(stat.teamName.str(), scored.header.visitorName.str());  // the side with the ball
        stat.Compute(scored, options);
        TeamStat versus;
        ComputeTeamVersusOpponents(versus, stat, scored, Period::WholeGame(), options);
        const ScoreBoxText box = ScoreBoxFor(scored, options);
        // Built from the game after the field goal went in. For the game summary the home column
        // comes first and the visitor's follows, as in shown.
        const QList<QStringList> expected = {
            Lines(
                TeamFigureColumn(ComputeTeamFigures(scored, true, Period::WholeGame(), options))) +
                Lines(TeamFigureColumn(
                    ComputeTeamFigures(scored, false, Period::WholeGame(), options))),
            Lines(ScoringSummaryLines(scored, options))
                << QString::fromStdString(box.cells.visitor[5]),
            Lines(DriveSummaryLines(scored, options)),
            Lines(IndividualStatsLines(stat, stat_category::kFieldGoal)),
            Lines(TeamFigureColumn(versus.team))};
        const QList<QStringList> after = shown();
        const char* names[] = {"game summary", "scoring summary", "drive summary",
                               "individual statistics", "team statistics"};
        for (int i = 0; i < 5; ++i) {
            // Every report must both change and match the core. The change shows that the play
            // matters to that report, so the match is not one that held before it.
            QVERIFY2(after[i] != before[i], names[i]);
            QVERIFY2(after[i] == expected[i], names[i]);
        }

        // The form closes, and every window over its game with it.
        s.prompter.AnswerYesNo(false, "Save changes to game?");
        form.close();
        // No event loop runs between close() and this check, so the windows must be off the
        // session's list by the time close() returns.
        QVERIFY(s.session().reportWindows().isEmpty());
    }

    void exportWritesTheChosenFileType_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("starts");
        QTest::newRow("text") << "Text Files (*.txt)"
                              << "summary"
                              << "Team Name,Points Scored";
        QTest::newRow("csv") << "CSV Files (*.csv)"
                             << "summary"
                             << "";
        QTest::newRow("html") << "HTML Files (*.htm)"
                              << "summary"
                              << "<HTML><HEAD><meta charset=\"utf-8\"><TITLE>Brenmoor Football "
                                 "Tallyfold Game Summary";
    }
    void exportWritesTheChosenFileType() {
        QFETCH(QString, filter);
        QFETCH(QString, name);
        QFETCH(QString, starts);
        Session s;
        const Game game = SampleGame();
        GameSummaryWindow window(s.session(), game);
        window.show();
        ModalAnswerer answerer;
        // The step runs while the click on Export below is still waiting inside the modal dialog.
        // The captured locals are alive then, since the test function has not returned.
        answerer.then("Select file name to save as", "choose the type and a name", [&](QWidget* w) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            dialog->selectNameFilter(filter);
            // Typed into the name edit: selectFile() is lost when the folder's
            // listing loads after it (seen on a loaded machine).
            dialog->setDirectory(s.folder.path(""));
            // The typed name has no extension, so the one on the written file has to come from the
            // chosen filter. If the dialog has no such edit, selectFile is used instead.
            if (auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit"))
                edit->setText(s.folder.path(name));
            else
                dialog->selectFile(s.folder.path(name));
            // QFileDialog declares accept() protected, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QTest::mouseClick(ModalAnswerer::findButton(&window, "Export"), Qt::LeftButton);
        QVERIFY(answerer.allAnswered());
        const QDir dir(s.folder.path(""));
        const QStringList written = dir.entryList({name + ".*"}, QDir::Files);
        // Exactly one file may carry the name, whatever its extension, so an export that wrote a
        // second type as well would fail.
        QCOMPARE(written.size(), 1);
        const QByteArray content = s.folder.read(written.front());
        QVERIFY2(content.startsWith(starts.toUtf8()), content.left(80).constData());
        // CSV gets two further checks: the extension, "summary.csv", and the visitor's name
        // somewhere in the content.
        if (filter.startsWith("CSV")) {
            QCOMPARE(written.front(), name + ".csv");
            QVERIFY(content.contains(game.header.visitorName.str().c_str()));
        }
    }
};

QTEST_MAIN(ReportWindowsTest)
#include "report_windows_test.moc"
