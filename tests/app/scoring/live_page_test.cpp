// The live game page: chosen (or stopped) in the Options menu's dialog,
// rewritten after every action on the scoring form once chosen, and a page
// that cannot be written told once in the form's status line while scoring
// goes on; served from the same dialog, each play pushed to a following page.
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include <QCheckBox>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSpinBox>
#include <QTcpServer>
#include <QWebSocket>

#include "app/scoring/scoring_form.h"
#include "app/shell/live_page_dialog.h"
#include "app/shell/main_window.h"
#include "core/model/game_file.h"
#include "core/reports/html_page.h"
#include "core/reports/live_page.h"
#include "core/reports/live_webcast.h"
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

// What a browser gets from the served `path` (a request of its own), as UTF-8.
std::string Fetch(quint16 port, const char* path) {
    QNetworkAccessManager net;
    net.setProxy(QNetworkProxy::NoProxy);
    const std::unique_ptr<QNetworkReply> reply(net.get(
        QNetworkRequest(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path)))));
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    if (!reply->isFinished() && !finished.wait(5000)) {
        return "(no answer)";
    }
    return reply->readAll().toStdString();
}

// What a page that starts to follow the game is pushed first.
std::string FirstPush(quint16 port) {
    QWebSocket follower;
    QSignalSpy messages(&follower, &QWebSocket::textMessageReceived);
    follower.open(
        QUrl(QStringLiteral("ws://127.0.0.1:%1%2")
                 .arg(port)
                 .arg(QString::fromUtf8(kLivePushPath.data(), qsizetype(kLivePushPath.size())))));
    if (!messages.wait(5000)) {
        return "(nothing pushed)";
    }
    return messages.first().at(0).toString().toStdString();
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
    // The page file is chosen (or stopped) in the dialog and changes on OK only.
    void theDialogChoosesAPageOrNone() {
        testing::ProgramFolder folder;
        testing::ScriptedPrompter prompter;
        QVector<qsizetype> played;
        MainWindow window(folder.paths(), std::make_unique<testing::RecordingOutput>(&played),
                          &prompter);
        const LivePageFile& page = window.session().livePage();
        const QString chosen = folder.path("live.html");
        testing::ModalAnswerer answerer;
        const auto press = [](QWidget& dialog, const char* name) {
            QAbstractButton* button = testing::ModalAnswerer::findButton(&dialog, name);
            QVERIFY2(button != nullptr, name);
            button->click();
        };

        {
            LivePageDialog dialog(window.session(), &window);
            answerer.acceptFileDialog(chosen);
            press(dialog, "chooseFile");
            QVERIFY(answerer.allAnswered());
            QCOMPARE(page.path(), std::nullopt);  // not before OK
            QCOMPARE(dialog.findChild<QLabel*>("file")->text(), chosen);
            dialog.accept();
            QCOMPARE(page.path(), std::optional(chosen.toStdString()));
        }
        {
            // Stop Writing, then Cancel: the choice stays.
            LivePageDialog dialog(window.session(), &window);
            press(dialog, "stopWriting");
            dialog.reject();
            QCOMPARE(page.path(), std::optional(chosen.toStdString()));
        }
        {
            LivePageDialog dialog(window.session(), &window);
            press(dialog, "stopWriting");
            dialog.accept();
            QCOMPARE(page.path(), std::nullopt);
        }
        // The menu opens it.
        answerer.rejectDialog("Live Page");
        window.RunCommand(Command::kLivePage);
        QVERIFY(answerer.allAnswered());
        QVERIFY(prompter.messages().empty());
    }

    // Ticked, the game is served at the chosen port and the scorer is told
    // where; a port in use is told and keeps the dialog open; unticked, it stops.
    void theDialogServesTheGameAndTellsWhere() {
        testing::ProgramFolder folder;
        testing::ScriptedPrompter prompter;
        QVector<qsizetype> played;
        MainWindow window(folder.paths(), std::make_unique<testing::RecordingOutput>(&played),
                          &prompter);
        AppSession& session = window.session();
        QCOMPARE(session.liveServer().listening(), false);  // off by default

        QTcpServer occupant;
        QVERIFY(occupant.listen(QHostAddress::LocalHost));
        const int busy = occupant.serverPort();
        QTcpServer probe;  // a port nobody listens at
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const int free = probe.serverPort();
        probe.close();

        LivePageDialog dialog(session, &window);
        dialog.findChild<QCheckBox*>("serve")->setChecked(true);
        dialog.findChild<QSpinBox*>("port")->setValue(busy);
        dialog.accept();
        QCOMPARE(dialog.result(), 0);  // still open
        QCOMPARE(prompter.messages().size(), std::size_t{1});
        QVERIFY2(prompter.messages()[0].starts_with("The game cannot be served on port " +
                                                    std::to_string(busy) + ": "),
                 prompter.messages()[0].c_str());
        QVERIFY(!session.liveServer().listening());

        prompter.ClearRecord();
        dialog.findChild<QSpinBox*>("port")->setValue(free);
        dialog.accept();
        QCOMPARE(dialog.result(), int(result::kOk));
        QCOMPARE(session.settings().serving,
                 (LiveServing{.on = true, .network = false, .port = free}));
        QCOMPARE(session.liveServer().port(), quint16(free));
        QCOMPARE(prompter.messages(),
                 std::vector<std::string>{
                     "The game is served at http://127.0.0.1:" + std::to_string(free) + "/"});

        LivePageDialog again(session, &window);
        QCOMPARE(again.findChild<QLabel*>("address")->text(),
                 QStringLiteral("Served at http://127.0.0.1:%1/").arg(free));
        again.findChild<QCheckBox*>("serve")->setChecked(false);
        again.accept();
        QVERIFY(!session.liveServer().listening());
        QCOMPARE(session.settings().serving.on, false);
    }

    // The settings file's choice serves from start-up on; a port another
    // program holds is told then, and nothing is served.
    void theSettingsServeFromStartUp() {
        QTcpServer occupant;
        QVERIFY(occupant.listen(QHostAddress::LocalHost));
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        const int free = probe.serverPort();
        probe.close();

        for (const int port : {free, int(occupant.serverPort())}) {
            testing::ProgramFolder folder;
            testing::ScriptedPrompter prompter;
            QVector<qsizetype> played;
            Settings stored;
            stored.serving = {.on = true, .network = false, .port = port};
            MainWindow window(folder.paths(), stored,
                              std::make_unique<testing::RecordingOutput>(&played), &prompter);
            QSignalSpy started(&window, &MainWindow::startUpFinished);
            window.show();
            QTRY_COMPARE(started.size(), 1);
            if (port == free) {
                QCOMPARE(window.session().liveServer().port(), quint16(free));
                QVERIFY(prompter.messages().empty());
            } else {
                QVERIFY(!window.session().liveServer().listening());
                QCOMPARE(prompter.messages().size(), std::size_t{1});
                QVERIFY2(prompter.messages()[0].starts_with("The game cannot be served on port " +
                                                            std::to_string(port)),
                         prompter.messages()[0].c_str());
            }
        }
    }

    // Served, each play reaches a following page as it is recorded, and a
    // closed game leaves the idle page.
    void eachPlayIsPushedToFollowers() {
        LiveFixture f;
        AppSession& session = f.window.session();
        session.settings().serving = {.on = true, .network = false, .port = 0};
        QCOMPARE(session.ApplyServing(), std::nullopt);
        QWebSocket follower;
        QSignalSpy messages(&follower, &QWebSocket::textMessageReceived);
        follower.open(QUrl(
            QStringLiteral("ws://127.0.0.1:%1%2")
                .arg(session.liveServer().port())
                .arg(QString::fromUtf8(kLivePushPath.data(), qsizetype(kLivePushPath.size())))));
        QTRY_COMPARE(messages.size(), 1);
        const QString opened = messages.takeFirst().at(0).toString();
        QVERIFY(opened.contains(QString::fromStdString(f.LastPlayLine())));

        ScoringForm form(session, f.services, ScoringForm::Template::kFull);
        form.Start();
        messages.clear();
        form.button("timeOutHome")->click();
        QTRY_VERIFY(!messages.isEmpty());
        const QString pushed = messages.last().at(0).toString();
        QVERIFY(pushed != opened);
        QVERIFY(pushed.contains(QString::fromStdString(f.LastPlayLine())));

        messages.clear();
        session.CloseGame();
        QTRY_VERIFY(!messages.isEmpty());
        QCOMPARE(messages.last().at(0).toString().toStdString(), IdleLivePageContent());
    }

    // Served, plays are composed on the page's thread and served from the
    // window's: after plays handed over with nothing served between them,
    // every address and a new follower get the newest game, all of one
    // composition; and a play's webcast served after the game is closed (its
    // last play, then Quit Game) never brings the closed game back.
    void theServedWebcastIsTheNewestAndWhole() {
        LiveFixture f;
        AppSession& session = f.window.session();
        session.settings().serving = {.on = true, .network = false, .port = 0};
        QCOMPARE(session.ApplyServing(), std::nullopt);
        const quint16 port = session.liveServer().port();
        ScoringForm form(session, f.services, ScoringForm::Template::kFull);
        form.Start();
        form.button("timeOutHome")->click();
        form.button("timeOutVisitor")->click();
        session.livePage().Wait();
        QCoreApplication::processEvents();  // where the page's thread hands its webcasts

        const ScoredGame& scored = *session.game();
        const LiveWebcast newest =
            ComposeLiveWebcast(scored.game, scored.book.state, scored.book.options());
        QVERIFY(newest.content.find(f.LastPlayLine()) != std::string::npos);
        QCOMPARE(Fetch(port, "/"), newest.page);
        QCOMPARE(Fetch(port, "/game.json"), newest.json);
        QCOMPARE(Fetch(port, "/chart.svg"), newest.chart);
        QCOMPARE(FirstPush(port), newest.content);

        form.button("timeOutHome")->click();
        session.CloseGame();
        session.livePage().Wait();
        QCoreApplication::processEvents();
        const LiveWebcast idle = IdleLiveWebcast();
        QCOMPARE(Fetch(port, "/"), idle.page);
        QCOMPARE(Fetch(port, "/game.json"), idle.json);
        QCOMPARE(FirstPush(port), idle.content);
    }

    void everyActionRewritesThePage() {
        LiveFixture f;
        const std::string page = f.InDir("live.html");
        f.window.session().livePage().Choose(page);
        ScoringForm form(f.window.session(), f.services, ScoringForm::Template::kFull);
        form.Start();

        LivePageFile& live = f.window.session().livePage();
        form.button("timeOutHome")->click();
        live.Wait();
        const std::string first = ReadAll(page);
        QVERIFY(first.find(f.LastPlayLine()) != std::string::npos);

        form.button("timeOutVisitor")->click();
        live.Wait();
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

        LivePageFile& live = f.window.session().livePage();
        form.button("timeOutHome")->click();
        QTRY_VERIFY2(form.status()->text().startsWith("The live page could not be written: "),
                     qPrintable(form.status()->text()));
        form.status()->clear();
        form.button("timeOutVisitor")->click();
        live.Wait();
        QCoreApplication::processEvents();           // where a second message would arrive
        QCOMPARE(form.status()->text(), QString());  // told once, not at every action
        QCOMPARE(f.game().plays.size(), plays + 2);
        QVERIFY(f.prompter.messages().empty());

        // Once the folder is back, the page is written again.
        QVERIFY(QDir(f.dir.path()).mkdir("gone"));
        form.button("timeOutHome")->click();
        live.Wait();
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

    // Rewrites asked for one after another while the disk is slow: the page is
    // composed and written on a thread of its own, so asking never waits for
    // the disk; what is written last is the newest game, in place by the time
    // the page is destroyed (the program's exit), even when nobody waited.
    // Served, the webcasts come in the order asked, the newest last, and the
    // file is the same page as when it is written alone.
    void theNewestGameIsInPlaceWhenThePageGoes() {
        Game full;
        QVERIFY(Load(full, kSampleGame.string()));
        const std::string page =
            QDir(QDir::tempPath()).filePath("tallyfold-live-order.html").toStdString();
        const LeagueOptions options;
        for (const bool served : {false, true}) {
            std::filesystem::remove(page);
            std::string expected;
            std::vector<std::pair<std::uint64_t, LiveWebcast>> casts;
            Game growing = full;
            {
                LivePageFile live;
                live.Choose(page);
                live.OnServed([&casts](std::uint64_t edition, LiveWebcast cast) {
                    casts.emplace_back(edition, std::move(cast));  // on one thread only
                });
                growing.plays.clear();
                for (const Play& play : full.plays) {
                    growing.plays.push_back(play);
                    live.RewriteLater(growing, GameState{}, options,
                                      served ? std::optional(growing.plays.size()) : std::nullopt);
                }
                WriteLivePage(expected, growing, GameState{}, options);
            }
            QCOMPARE(ReadAll(page), expected);
            if (!served) {
                QVERIFY(casts.empty());
                continue;
            }
            QVERIFY(!casts.empty());
            for (std::size_t i = 1; i < casts.size(); ++i) {
                QVERIFY(casts[i - 1].first < casts[i].first);
            }
            const LiveWebcast newest = ComposeLiveWebcast(growing, GameState{}, options);
            QCOMPARE(casts.back().first, std::uint64_t{full.plays.size()});
            QVERIFY(casts.back().second.page == newest.page);
            QVERIFY(casts.back().second.content == newest.content);
            QVERIFY(casts.back().second.json == newest.json);
            QVERIFY(casts.back().second.chart == newest.chart);
        }
        std::filesystem::remove(page);
    }

    // A failed rewrite is told from the page's thread, once, as Rewrite tells it.
    void aFailureIsToldFromThePagesThreadOnce() {
        LiveFixture f;
        LivePageFile live;
        live.Choose(f.InDir("gone/live.html"));
        std::vector<std::pair<std::string, std::thread::id>> told;
        std::mutex guard;
        live.OnFailure([&](const std::string& message) {
            const std::lock_guard lock(guard);
            told.emplace_back(message, std::this_thread::get_id());
        });
        for (int i = 0; i < 3; ++i) {
            live.RewriteLater(f.game(), GameState{}, LeagueOptions{});
            live.Wait();
        }
        QCOMPARE(told.size(), std::size_t(1));
        QVERIFY2(told[0].first.starts_with("The live page could not be written: "),
                 told[0].first.c_str());
        QVERIFY(told[0].second != std::this_thread::get_id());
    }
};

}  // namespace
}  // namespace tally::app

QTEST_MAIN(tally::app::LivePageTest)
#include "live_page_test.moc"
