// The live game page: chosen (or stopped) from the Options menu, rewritten
// after every action on the scoring form once chosen, and a page that cannot
// be written told once in the form's status line while scoring goes on.
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/scoring/scoring_form.h"
#include "app/shell/main_window.h"
#include "core/model/game_file.h"
#include "core/reports/html_page.h"
#include "core/reports/play_by_play_writer.h"
#include "engine_fakes.h"
#include "scripted_prompter.h"
#include "shell/shell_fixture.h"
#include "support/modal_answerer.h"

namespace tally::app {
namespace {

const std::filesystem::path kSampleGame =
    std::filesystem::path(TALLYFOLD_SOURCE_DIR) / "examples" / "sample-game.gam";

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct LiveFixture {
    testing::ProgramFolder folder;
    QVector<qsizetype> played;
    MainWindow window{folder.paths(), std::make_unique<testing::RecordingOutput>(&played)};
    testing::ScriptedPrompter prompter;
    testing::RecordingSound sound;
    DialogServices services{prompter, sound};
    QTemporaryDir dir;

    LiveFixture() {
        const std::string path = InDir("sample.gam");
        std::filesystem::copy_file(kSampleGame, path);
        Game game;
        Load(game, path);
        window.session().OpenGame(std::move(game));
    }
    std::string InDir(const char* name) const {
        return QDir(dir.path()).filePath(name).toStdString();
    }
    const Game& game() { return window.session().game()->game; }
    std::string LastPlayLine() {
        const std::vector<std::string> lines =
            PlayByPlayLines(game(), window.session().game()->book.options());
        return "<li>" + EscapeHtml(lines.back()) + "</li>";
    }
};

class LivePageTest : public QObject {
    Q_OBJECT

  private slots:
    void theMenuChoosesAPageOrNone() {
        testing::ProgramFolder folder;
        testing::ScriptedPrompter prompter;
        QVector<qsizetype> played;
        MainWindow window(folder.paths(), std::make_unique<testing::RecordingOutput>(&played),
                          &prompter);
        const LivePageFile& page = window.session().livePage();
        const QString chosen = folder.path("live.html");
        const std::string question =
            "The live page is written to " + chosen.toStdString() + ".  Stop writing it?";
        testing::ModalAnswerer answerer;

        answerer.acceptFileDialog(chosen);
        window.RunCommand(Command::kLivePage);
        QVERIFY(answerer.allAnswered());
        QCOMPARE(page.path(), std::optional(chosen.toStdString()));

        // Keep writing it, then Cancel in the file dialog: the choice stays.
        prompter.AnswerYesNo(false, question);
        answerer.rejectDialog("QFileDialog");
        window.RunCommand(Command::kLivePage);
        QVERIFY(answerer.allAnswered());
        QCOMPARE(page.path(), std::optional(chosen.toStdString()));

        prompter.AnswerYesNo(true, question);
        window.RunCommand(Command::kLivePage);
        QCOMPARE(page.path(), std::nullopt);
    }

    void everyActionRewritesThePage() {
        LiveFixture f;
        const std::string page = f.InDir("live.html");
        f.window.session().livePage().Choose(page);
        ScoringForm form(f.window.session(), f.services, ScoringForm::Template::kFull);
        form.Start();

        form.button("timeOutHome")->click();
        const std::string first = ReadAll(page);
        QVERIFY(first.find(f.LastPlayLine()) != std::string::npos);

        form.button("timeOutVisitor")->click();
        const std::string second = ReadAll(page);
        QVERIFY(second != first);
        QVERIFY(second.find(f.LastPlayLine()) != std::string::npos);
        QCOMPARE(form.status()->text(), QString());
        // Nothing but the page is left in its folder: no temporary survives.
        QCOMPARE(QDir(f.dir.path()).entryList({"*.tmp"}, QDir::Files).size(), 0);
    }

    void aPageThatCannotBeWrittenIsToldOnce() {
        LiveFixture f;
        f.window.session().livePage().Choose(f.InDir("gone/live.html"));
        ScoringForm form(f.window.session(), f.services, ScoringForm::Template::kFull);
        form.Start();
        const std::size_t plays = f.game().plays.size();

        form.button("timeOutHome")->click();
        QVERIFY2(form.status()->text().startsWith("The live page could not be written: "),
                 qPrintable(form.status()->text()));
        form.status()->clear();
        form.button("timeOutVisitor")->click();
        QCOMPARE(form.status()->text(), QString());  // told once, not at every action
        QCOMPARE(f.game().plays.size(), plays + 2);
        QVERIFY(f.prompter.messages().empty());

        // Once the folder is back, the page is written again.
        QVERIFY(QDir(f.dir.path()).mkdir("gone"));
        form.button("timeOutHome")->click();
        QVERIFY(ReadAll(f.InDir("gone/live.html")).find(f.LastPlayLine()) != std::string::npos);
    }

    // The game's own file chosen as the page by mistake: never written over,
    // told once, and the game goes on.
    void aGameFileChosenAsThePageIsNeverReplaced() {
        LiveFixture f;
        const std::string gameFile = f.InDir("sample.gam");
        const std::string before = ReadAll(gameFile);
        f.window.session().livePage().Choose(gameFile);
        const std::optional<std::string> told =
            f.window.session().livePage().Rewrite(f.game(), GameState{}, LeagueOptions{});
        QVERIFY(told.has_value());
        QVERIFY2(told->find(gameFile + " is a game file") != std::string::npos, told->c_str());
        QCOMPARE(f.window.session().livePage().Rewrite(f.game(), GameState{}, LeagueOptions{}),
                 std::nullopt);
        QVERIFY(ReadAll(gameFile) == before);
    }
};

}  // namespace
}  // namespace tally::app

QTEST_MAIN(tally::app::LivePageTest)
#include "live_page_test.moc"
