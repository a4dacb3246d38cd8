// The sample game scored through the real entry dialogs: a driver reads the
// scorer's log with the core's parser and, for every action, runs the command
// the scoring form's button runs and types into the dialog's own widgets what
// the line says (support/log_typing.h: numbers, list lines, radios, boxes,
// yard lines), answering the questions and the Record Time dialog as the
// line's answers say. The game
// saved at the end must be byte for byte examples/sample-game.gam: the
// window, the scorer's log and the engine are one program.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/entry/dialog_entry_runner.h"
#include "app/entry/kick_dialogs.h"
#include "app/entry/pass_dialog.h"
#include "app/entry/penalty_dialog.h"
#include "app/entry/play_edit_dialogs.h"
#include "app/entry/rush_dialog.h"
#include "app/entry/situation_dialogs.h"
#include "core/engine/game_flow.h"
#include "core/entry/insert_play.h"
#include "core/entry/kick_off_entry.h"
#include "core/entry/play_edit.h"
#include "core/entry/play_list_editing.h"
#include "core/log/log_grammar.h"
#include "core/log/log_parser.h"
#include "core/log/log_setup.h"
#include "core/model/game_file.h"
#include "read_text.h"
#include "support/log_typing.h"
#include "support/modal_answerer.h"

namespace tally::app {
namespace {

using testing::PressOkLater;
using testing::ReadText;
using testing::TypeEdit;
using testing::TypeEntry;

// Built from the source folder given at compile time, so the test finds the log and the game
// whatever folder it is run from.
const std::filesystem::path kExamples = std::filesystem::path(TALLYFOLD_SOURCE_DIR) / "examples";

// The scorer at the dialogs: answers every question from the line being
// entered, as the log's replay does, and fails on one the line does not answer.
class LinePrompter final : public Prompter {
  public:
    // Not owned: points into the log's actions. It must be set before a question is asked, as the
    // answers below read it without a null check.
    const LogLine* line = nullptr;
    // Good for one question: AskYesNo takes it first and clears it.
    std::optional<bool> verbAnswer;  // delete: Yes; insert: before or after

    // The failure is recorded and control returns to the engine; the loop in Play stops once the
    // current action is done.
    void ShowMessage(std::string_view text, std::string_view, MessageIcon) override {
        QFAIL(("unexpected message: " + std::string(text)).c_str());
    }
    bool AskYesNo(std::string_view text, std::string_view, MessageIcon) override {
        if (verbAnswer) {
            const bool yes = *verbAnswer;
            // Cleared so that it does not answer the next question too. After "insert before" with
            // a rush, the first question gets Yes from here, and a first down question gets its
            // answer from the rush line.
            verbAnswer.reset();
            return yes;
        }
        // Any question but the five yard penalty is looked up as "first-down", so a new kind of
        // question needs its own key here.
        const char* key = text == kTakeFiveYardPenalty ? "rekick" : "first-down";
        const auto answer = line->Value(key);
        // A missing answer ends the whole test program, since there is no value to return that the
        // log bears out. A value other than "yes" counts as No.
        if (!answer)
            qFatal("line %d: unanswered question %s", line->number, std::string(text).c_str());
        return *answer == "yes";
    }
    Answer AskYesNoCancel(std::string_view text, std::string_view, MessageIcon) override {
        qFatal("unexpected question %s", std::string(text).c_str());
    }
    TeamChoice ChooseTeam(std::string_view, Side) override {
        // A line without "kicking" compares unequal to both sides and so gives cancel, like any
        // other word.
        const auto answer = line->Value("kicking");
        return answer == "home"      ? TeamChoice::kHome
               : answer == "visitor" ? TeamChoice::kVisitor
                                     : TeamChoice::kCancel;
    }
};

// ------------------------------------------------------------ the driver

// The scoring form's side of the engine, without its window: it shows the
// score, so the engine recounts it after every play as it does for the form.
class ScoreboardView final : public ScoringView {
  public:
    // The repaint calls do nothing because there is no window to draw.
    void Refresh() override {}
    void RepaintDown() override {}
    void ShowPossession() override {}
};

// Plays the log through the engine's commands. For an action that opens modal windows, the typing
// is queued with the answerer first and the command run second, since the command waits inside the
// dialog. The log and the answerer are held by reference and must outlive this object.
class WindowScorer {
  public:
    // Members are built in the order they are declared, not the order written here: the game
    // before the book over it, and the prompter and sound before the services that the runners
    // take. Reordering the declarations would hand out objects not yet built.
    WindowScorer(const ScorersLog& log, testing::ModalAnswerer& answerer)
        : log_(log),
          answerer_(answerer),
          game_(SetUpLoggedGame(log, kExamples)),
          book_(game_, LoggedLeagueOptions(log)),
          clock_(nullptr),
          entries_(services_, clock_, nullptr),
          edits_(services_, nullptr),
          inserts_(services_, nullptr) {}

    Game Play() {
        // The loop header has no increment because an action may use up two lines. A "start" at
        // index 0 followed by its kick-off at index 1 leaves next_ at 2.
        for (next_ = 0; next_ < log_.actions.size();) {
            // Advanced before Act, so that ExpectFollowingEntry finds the line after this one.
            const LogLine& line = log_.actions[next_++];
            prompter_.line = &line;
            Act(line);
            // A failed check in a helper or an answer leaves only that function, so the loop has
            // to look for the failure itself.
            if (QTest::currentTestFailed())
                break;
        }
        PrepareSave(book_);
        // back() needs at least one play; a game without plays skips the adjustment.
        if (!game_.plays.empty())
            PostPlayAdjust(book_, game_.plays.back());
        return game_;
    }

  private:
    // Queues the typing of the entry line that fills the dialog `line` opens
    // (the line itself, or for start, quarter and insert the next one).
    void ExpectEntry(const LogLine& line) {
        // Both penalty verbs open the same class, and a verb not named here falls through to the
        // field goal dialog. A new entry verb has to be added here and in the matching choice of
        // PlayKind in Act.
        const char* dialog = nullptr;
        const std::string& verb = line.verb;
        dialog = verb == "rush"                ? "tally::app::RushDialog"
                 : verb == "pass"              ? "tally::app::PassDialog"
                 : verb == "kick-off"          ? "tally::app::KickOffDialog"
                 : verb == "punt"              ? "tally::app::PuntDialog"
                 : verb == "offensive-penalty" ? "tally::app::PenaltyDialog"
                 : verb == "defensive-penalty" ? "tally::app::PenaltyDialog"
                                               : "tally::app::FieldGoalDialog";
        // A cancelled entry queues neither typing nor a clock.
        if (!line.words.empty()) {  // "cancel"
            answerer_.rejectDialog(dialog);
            return;
        }
        // The reference may be captured because the line lives in the log, not in the caller's
        // frame.
        answerer_.then(dialog, QString::fromStdString(line.text), [this, &line](QWidget* modal) {
            // Switched when the dialog opens, not when its answer is queued. A "start" line thus
            // still answers who kicks off, and the kick-off line answers the questions asked from
            // its own dialog.
            prompter_.line = &line;
            TypeEntry(modal, line);
            PressOkLater(modal);
        });
        // Queued after the entry dialog, in the order the two windows appear. A line without a
        // clock expects no Record Time dialog.
        if (auto clock = line.Value("clock")) {
            answerer_.then("Record Time", "the clock " + QString::fromStdString(*clock),
                           [clock = *clock](QWidget* modal) {
                               // The clock text was copied into the lambda, as the local value is
                               // gone by the time the dialog opens.
                               auto* time = qobject_cast<RecordTimeDialog*>(modal);
                               QVERIFY(time != nullptr);
                               // A dash stands for a scorer who closes the dialog without giving a
                               // time.
                               if (clock == "-") {
                                   time->reject();
                                   return;
                               }
                               // "12:05" gives "12" for the minutes and "05" for the seconds; the
                               // text must hold a colon.
                               const std::size_t colon = clock.find(':');
                               TypeEdit(time->minutes(), clock.substr(0, colon));
                               TypeEdit(time->seconds(), clock.substr(colon + 1));
                               PressOkLater(time);
                           });
        }
    }

    // The line after an opener, whose dialog the opener opens.
    void ExpectFollowingEntry() { ExpectEntry(log_.actions.at(next_++)); }

    // The log counts plays from 1 and the selection from 0, so "3" selects index 2. A word that is
    // not a number throws.
    static PlaySelection Selected(const std::string& word) { return std::stoul(word) - 1; }

    // Turns one log line into the command for its verb. Whatever modal windows the command will
    // open must be queued before it is called, or they would find no answer waiting.
    void Act(const LogLine& line) {
        Surroundings world{prompter_, sound_, entries_, view_};
        const std::string& verb = line.verb;
        // Evaluated only by the verbs that name a team: at(0) throws on a line without words.
        const auto side = [&] { return line.words.at(0) == "home" ? Side::kHome : Side::kVisitor; };
        if (const VerbRule* rule = FindVerbRule(verb); rule != nullptr && rule->entry) {
            ExpectEntry(line);
            const PlayKind kind = verb == "rush"                ? PlayKind::kRush
                                  : verb == "pass"              ? PlayKind::kPass
                                  : verb == "kick-off"          ? PlayKind::kKickOff
                                  : verb == "punt"              ? PlayKind::kPunt
                                  : verb == "offensive-penalty" ? PlayKind::kOffensivePenalty
                                  : verb == "defensive-penalty" ? PlayKind::kDefensivePenalty
                                                                : PlayKind::kFieldGoal;
            RecordPlay(book_, world, kind);
        } else if (verb == "start") {
            // With a kicking team chosen, the kick-off dialog follows at once and takes the next
            // line. Otherwise that line stays for the loop in Play.
            if (line.Value("kicking") && line.Value("kicking") != "cancel")
                ExpectFollowingEntry();
            ResumeGame(book_, world);
        } else if (verb == "quarter") {
            if (line.Value("kicking") && line.Value("kicking") != "cancel")
                ExpectFollowingEntry();
            line.words.at(0) == "up" ? QuarterUp(book_, world) : QuarterDown(book_, world);
        } else if (verb == "time-out") {
            RecordTimeOut(book_, world, side());
        } else if (verb == "down") {
            line.words.at(0) == "up" ? DownUp(book_, world) : DownDown(book_, world);
        } else if (verb == "possession") {
            SetPossession(book_, world, side());
        } else if (verb == "ball-on") {
            // This dialog is filled in and confirmed directly, without being run as a modal
            // window, so nothing is queued for it.
            BallOnDialog dialog(book_, services_);
            const std::string& word = line.words.at(0);
            std::string yard = word;
            // "H30" clicks the home radio and types "30"; "50" leaves the radios as they are; a
            // lone letter changes the side and leaves the number alone.
            if (!yard.empty() && (yard.front() == 'H' || yard.front() == 'V')) {
                (yard.front() == 'H' ? dialog.homeRadio() : dialog.visitorRadio())->click();
                yard.erase(0, 1);
            }
            if (!yard.empty())
                TypeEdit(dialog.numberEdit(), yard);
            dialog.findChild<QPushButton*>("ok")->click();
        } else if (verb == "to-go") {
            ToGoDialog dialog(book_, services_);
            TypeEdit(dialog.numberEdit(), line.words.at(0));
            dialog.findChild<QPushButton*>("ok")->click();
        } else if (verb == "edit") {
            answerer_.then("Edit Play", QString::fromStdString(line.text), [&line](QWidget* modal) {
                auto* edit = qobject_cast<EditPlayWindow*>(modal);
                QVERIFY(edit != nullptr);
                TypeEdit(edit, line);
                PressOkLater(edit);
            });
            EditPlay(book_, world, edits_, Selected(line.words.at(0)));
        } else if (verb == "delete") {
            // Answers the "delete?" question with Yes, so a delete line in the log is a delete
            // that was carried out.
            prompter_.verbAnswer = true;
            DeletePlay(book_, world, Selected(line.words.at(0)));
        } else if (verb == "insert") {
            // Yes means before and No means after. The prompter uses this up on the first
            // question, ahead of anything asked by the inserted play.
            prompter_.verbAnswer = line.words.at(0) == "before";
            // A line without "play" is treated as cancelled.
            const std::string play = line.Value("play").value_or("cancel");
            answerer_.then("Insert Play", QString::fromStdString(line.text),
                           [play](QWidget* modal) {
                               auto* insert = qobject_cast<InsertPlayWindow*>(modal);
                               QVERIFY(insert != nullptr);
                               if (play == "cancel") {
                                   insert->reject();
                                   return;
                               }
                               // With "none", OK is pressed on whatever choice the window opened
                               // with.
                               if (play != "none") {
                                   // These must equal the radio texts exactly, ampersands
                                   // included, because text() returns the shortcut marks too.
                                   // Without a match no radio is clicked.
                                   const std::string name =
                                       play == "kick-off"            ? "&Kick Off"
                                       : play == "punt"              ? "&Punt"
                                       : play == "field-goal"        ? "&Field Goal"
                                       : play == "extra-point"       ? "&Extra Point"
                                       : play == "rush"              ? "&Rush"
                                       : play == "pass"              ? "P&ass"
                                       : play == "offensive-penalty" ? "Offensive &Penalty"
                                       : play == "defensive-penalty" ? "&Defensive Penalty"
                                       : play == "home-time-out"     ? "&Home Time Out"
                                                                     : "&Visitor Time Out";
                                   for (auto* radio : insert->findChildren<QRadioButton*>()) {
                                       if (radio->text() == QString::fromStdString(name))
                                           radio->click();
                                   }
                               }
                               PressOkLater(insert);
                           });
            // Time outs have no entry dialog, so they must not use up the following line.
            if (play != "cancel" && play != "none" && play != "home-time-out" &&
                play != "visitor-time-out")
                ExpectFollowingEntry();
            // The first word is before or after and the second the play's number: "insert before
            // 12" works on index 11.
            InsertPlay(book_, world, inserts_, Selected(line.words.at(1)));
        } else {
            QFAIL(("no command for " + line.text).c_str());
        }
    }

    const ScorersLog& log_;
    testing::ModalAnswerer& answerer_;
    // The book refers to this game, so the commands change it in place and Play can return it at
    // the end.
    Game game_;
    Scorebook book_;
    LinePrompter prompter_;
    NoSound sound_;
    ScoreboardView view_;
    DialogServices services_{prompter_, sound_};
    DialogClockRecorder clock_;
    DialogEntryRunner entries_;
    EditPlayRunner edits_;
    InsertPlayRunner inserts_;
    // Index of the first line not yet used, shared by Play and ExpectFollowingEntry.
    std::size_t next_ = 0;
};

class WholeGameTest : public QObject {
    Q_OBJECT

  private slots:
    // Scores the log, then compares in steps from coarse to fine: the number of plays, each play,
    // and the encoded bytes.
    void sampleGameScoredThroughTheDialogsIsTheShippedFile() {
        const ScorersLog log = ParseScorersLog(ReadText(kExamples / "sample-game.log"));
        // Declared before the scorer, which keeps a reference to it.
        testing::ModalAnswerer answerer;
        WindowScorer scorer(log, answerer);
        const Game game = scorer.Play();
        // An answer left over means that a dialog the log calls for never opened.
        QVERIFY(answerer.allAnswered());
        Game shipped;
        QVERIFY(Load(shipped, (kExamples / "sample-game.gam").string()));
        // Checked first, so that the index below is in range for both games.
        QCOMPARE(game.plays.size(), shipped.plays.size());
        for (std::size_t i = 0; i < game.plays.size(); ++i) {
            // Names the first play that differs, counted from 1 as in the log, which a comparison
            // of bytes could not tell.
            if (!(game.plays[i] == shipped.plays[i]))
                QFAIL(("play " + std::to_string(i + 1) + " differs").c_str());
        }
        const std::vector<std::uint8_t> saved = EncodeGame(game);
        // Covers what the plays do not: the rest of the game file and the way it is encoded.
        QVERIFY(std::string(saved.begin(), saved.end()) == ReadText(kExamples / "sample-game.gam"));
    }
};

}  // namespace
}  // namespace tally::app

QTEST_MAIN(tally::app::WholeGameTest)
#include "whole_game_test.moc"
