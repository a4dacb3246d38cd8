// The sample game's first quarter scored through the window as a scorer at a
// game would: File > Game > Edit, Start Game, then every play by the scoring
// form's buttons and the entry dialogs they open, typed from the scorer's log
// (support/log_typing.h), the questions answered in the program's own message
// boxes. Every window that opens (the form, each dialog, each question) must
// fit the screen, and each question and Record Time must stand over the window
// it is about: the entry dialog whose OK asked it, never the main window. The plays must be
// those of examples/sample-game.gam.
#include <QComboBox>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/entry/play_edit_dialogs.h"
#include "app/entry/situation_dialogs.h"
#include "app/scoring/scoring_form.h"
#include "app/shell/main_window.h"
#include "core/log/log_parser.h"
#include "core/log/log_setup.h"
#include "core/model/game_file.h"
#include "core/model/game_save.h"
#include "read_text.h"
#include "shell/shell_fixture.h"
#include "support/log_typing.h"
#include "support/modal_answerer.h"
#include "support/window_fit.h"

namespace tally::app {
namespace {

using testing::FitProblems;
using testing::ModalAnswerer;
using testing::PressOkLater;
using testing::ReadText;

const std::filesystem::path kExamples = std::filesystem::path(TALLYFOLD_SOURCE_DIR) / "examples";

// The scoring form's button for an entry verb.
const char* EntryButton(const std::string& verb) {
    return verb == "rush"                ? "rush"
           : verb == "pass"              ? "pass"
           : verb == "kick-off"          ? "kickOff"
           : verb == "punt"              ? "punt"
           : verb == "offensive-penalty" ? "offensivePenalty"
           : verb == "defensive-penalty" ? "defensivePenalty"
           : verb == "field-goal"        ? "fieldGoal"
                                         : nullptr;
}

// The entry dialog an entry verb opens.
const char* EntryDialog(const std::string& verb) {
    return verb == "rush"       ? "tally::app::RushDialog"
           : verb == "pass"     ? "tally::app::PassDialog"
           : verb == "kick-off" ? "tally::app::KickOffDialog"
           : verb == "punt"     ? "tally::app::PuntDialog"
           : verb == "offensive-penalty" || verb == "defensive-penalty"
               ? "tally::app::PenaltyDialog"
               : "tally::app::FieldGoalDialog";
}

class FirstQuarter {
  public:
    FirstQuarter(const ScorersLog& log, const testing::ProgramFolder& folder)
        : log_(log), window_(folder.paths(), std::make_unique<testing::RecordingOutput>(&played_)) {
        window_.show();
    }

    // The game file the log sets up, with no plays yet.
    static bool WriteSetUp(const ScorersLog& log, const std::string& path) {
        Game game = SetUpLoggedGame(log, kExamples);
        return !SaveGameFile(game, path, "Save Game").has_value();
    }

    // Edit and Start Game on `path`, then the log's lines to the first
    // "quarter up"; the form, or null when it did not open.
    ScoringForm* Score(const QString& path) {
        std::size_t next = 0;
        while (next < log_.actions.size() && log_.actions[next].verb != "start") {
            ++next;
        }
        const LogLine& start = log_.actions.at(next++);
        answerer_.acceptFileDialog(path).pressButton("tally::app::GameEdit", "startGame");
        // Start Game asks who kicks off, then the kick off is entered.
        answerer_.then("tally::app::PickTeam", QString::fromStdString(start.text),
                       [this, &start](QWidget* modal) {
                           Check(modal, form());
                           const bool home = start.Value("kicking") == "home";
                           modal->findChild<QRadioButton*>(home ? "first" : "second")->click();
                           PressOkLater(modal);
                       });
        ExpectEntry(log_.actions.at(next++));
        window_.RunCommand(Command::kEditGame);
        ScoringForm* scoring = form();
        if (scoring == nullptr) {
            return nullptr;
        }
        for (; next < log_.actions.size() && !QTest::currentTestFailed(); ++next) {
            const LogLine& line = log_.actions[next];
            Act(*scoring, line);
            if (line.verb == "quarter") {
                break;
            }
        }
        return scoring;
    }

    ModalAnswerer& answerer() { return answerer_; }
    MainWindow& window() { return window_; }
    ScoringForm* form() { return window_.findChild<ScoringForm*>("scoringForm"); }

  private:
    // A window that opened: on the screen, whole, and over `owner`.
    void Check(QWidget* modal, const QWidget* owner) {
        const QStringList problems = FitProblems(*modal);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join("\n")));
        QVERIFY2(modal->parentWidget() != nullptr && modal->parentWidget()->window() == owner,
                 qPrintable(modal->windowTitle() + " stands over " +
                            (modal->parentWidget() ? modal->parentWidget()->window()->windowTitle()
                                                   : QString("nothing"))));
    }

    // The dialog the entry `line` opens, typed and OK'd; then its questions in
    // message boxes over that dialog, then the clock.
    void ExpectEntry(const LogLine& line) {
        answerer_.then(EntryDialog(line.verb), QString::fromStdString(line.text),
                       [this, &line](QWidget* modal) {
                           Check(modal, form());
                           dialog_ = modal;
                           testing::TypeEntry(modal, line);
                           PressOkLater(modal);
                       });
        if (auto answer = line.Value("first-down")) {
            answerer_.then("QMessageBox", "first down: " + QString::fromStdString(*answer),
                           [this, yes = *answer == "yes"](QWidget* modal) {
                               Check(modal, dialog_);
                               ++questions_;
                               auto* box = qobject_cast<QMessageBox*>(modal);
                               box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
                           });
        }
        if (auto clock = line.Value("clock")) {
            answerer_.then("Record Time", "the clock " + QString::fromStdString(*clock),
                           [this, clock = *clock](QWidget* modal) {
                               Check(modal, dialog_);
                               auto* time = qobject_cast<RecordTimeDialog*>(modal);
                               const std::size_t colon = clock.find(':');
                               testing::TypeEdit(time->minutes(), clock.substr(0, colon));
                               testing::TypeEdit(time->seconds(), clock.substr(colon + 1));
                               PressOkLater(time);
                           });
        }
    }

    void Act(ScoringForm& scoring, const LogLine& line) {
        if (const char* button = EntryButton(line.verb)) {
            ExpectEntry(line);
            scoring.button(button)->click();
        } else if (line.verb == "edit") {
            answerer_.then("Edit Play", QString::fromStdString(line.text),
                           [this, &line](QWidget* modal) {
                               Check(modal, form());
                               testing::TypeEdit(qobject_cast<EditPlayWindow*>(modal), line);
                               PressOkLater(modal);
                           });
            scoring.playList()->setCurrentIndex(std::stoi(line.words.at(0)) - 1);
            scoring.button("editPlay")->click();
        } else if (line.verb == "quarter" && line.words.at(0) == "up") {
            scoring.button("quarterUp")->click();
        } else {
            QFAIL(("the first quarter has no " + line.text).c_str());
        }
    }

    const ScorersLog& log_;
    QVector<qsizetype> played_;
    MainWindow window_;
    ModalAnswerer answerer_;
    QPointer<QWidget> dialog_;  // the entry dialog open now
    int questions_ = 0;

  public:
    int questions() const { return questions_; }
};

class FirstQuarterFitTest : public QObject {
    Q_OBJECT

  private slots:
    void firstQuarterThroughTheWindow() {
        const ScorersLog log = ParseScorersLog(ReadText(kExamples / "sample-game.log"));
        testing::ProgramFolder folder;
        const std::string path = folder.path("sample.gam").toStdString();
        QVERIFY(FirstQuarter::WriteSetUp(log, path));

        FirstQuarter scorer(log, folder);
        ScoringForm* form = scorer.Score(QString::fromStdString(path));
        QVERIFY(form != nullptr);
        QVERIFY(scorer.answerer().allAnswered());
        QVERIFY(scorer.questions() > 0);
        QVERIFY_FITS(*form);

        Game shipped;
        QVERIFY(Load(shipped, (kExamples / "sample-game.gam").string()));
        std::erase_if(shipped.plays, [](const Play& p) { return p.quarter > 0; });
        const Game& scored = scorer.window().session().game()->game;
        QCOMPARE(scored.plays.size(), shipped.plays.size());
        for (std::size_t i = 0; i < scored.plays.size(); ++i) {
            if (!(scored.plays[i] == shipped.plays[i])) {
                QFAIL(("play " + std::to_string(i + 1) + " differs").c_str());
            }
        }
        QCOMPARE(form->DisplayValue("quarter"), 2);
    }
};

}  // namespace
}  // namespace tally::app

QTEST_MAIN(tally::app::FirstQuarterFitTest)
#include "first_quarter_fit_test.moc"
