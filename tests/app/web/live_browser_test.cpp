// The webcast in a real browser: headless Chromium opens the live page the
// program serves, a play is recorded on the scoring form, and the page shows
// it, newest first, without reloading: read back through the browser's DOM
// over its DevTools protocol. Skipped where Chromium is missing or cannot start.
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWebSocket>
#include <QtTest>
#include <filesystem>

#include "app/scoring/scoring_form.h"
#include "app/shell/main_window.h"
#include "core/model/game_file.h"
#include "core/reports/play_by_play_writer.h"
#include "engine_fakes.h"
#include "scripted_prompter.h"
#include "shell/shell_fixture.h"

namespace tally::app {
namespace {

// Runs one end-to-end case: the test process holds the main window, its live server and the
// scoring form, while Chromium runs as a child process and loads the page from it. Browser starts
// Chromium, finds the page's DevTools socket and evaluates JavaScript there, so Open has to
// succeed before Evaluate is used. Server, socket and test share one thread, which is why the
// waits go through WaitFor or Qt's own retrying checks and keep the event loop turning. Expected
// text comes from the session's game in memory, not from a stored copy.
const std::filesystem::path kSampleGame =
    std::filesystem::path(TALLYFOLD_SOURCE_DIR) / "examples" / "sample-game.gam";

// Runs the event loop until `done` or `ms` have passed; true when done.
template <typename Done>
bool WaitFor(Done done, int ms) {
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds returns true at once.
    // The limit is looked at only between calls, so a slow `done` can overrun it.
    while (!done()) {
        if (clock.elapsed() > ms) {
            return false;
        }
        // A pass is cut off after about 10 ms even if events keep coming, so the condition and the
        // clock get their turn again.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// A headless Chromium on one page, and its DevTools connection.
class Browser {
  public:
    ~Browser() {
        devtools_.close();
        process_.kill();
        // Chromium must have let go of its profile folder before profile_ deletes it. Members are
        // destroyed in reverse order, so profile_, declared first, goes last.
        process_.waitForFinished(5000);
    }

    // Empty on success, else why the browser could not be had.
    QString Open(const QString& url) {
        const QString program = QStandardPaths::findExecutable("chromium");
        if (program.isEmpty()) {
            return "no chromium on the PATH";
        }
        // Port 0 lets Chromium take a free DevTools port, so the number has to be read from what
        // it prints. The profile folder of its own keeps it apart from a Chromium already running.
        process_.start(program,
                       {"--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
                        "--no-default-browser-check", "--remote-debugging-port=0",
                        "--remote-allow-origins=*", "--user-data-dir=" + profile_.path(), url});
        QByteArray said;
        QRegularExpressionMatch listening;
        const QRegularExpression line("DevTools listening on ws://[^:/]+:(\\d+)/");
        WaitFor(
            [&] {
                // Output may arrive in pieces that split the line, so it is gathered and the whole
                // text is matched again each time.
                said += process_.readAllStandardError();
                listening = line.match(QString::fromUtf8(said));
                // A browser that failed to start or has exited ends the wait early instead of
                // using up the 30 seconds.
                return listening.hasMatch() || process_.state() == QProcess::NotRunning;
            },
            30'000);
        if (!listening.hasMatch()) {
            return "chromium did not start: " + QString::fromUtf8(said.right(400));
        }
        const QString endpoint = "http://127.0.0.1:" + listening.captured(1) + "/json/list";

        // The page target's own DevTools socket.
        QString socketUrl;
        // The page may not be listed yet, so the list is fetched anew each round; a failed fetch
        // parses to an empty array and counts as one more miss. The inner wait can run 5 seconds
        // past the outer limit, about 15 in all.
        WaitFor(
            [&] {
                QNetworkAccessManager network;
                QNetworkReply* reply = network.get(QNetworkRequest(QUrl(endpoint)));
                WaitFor([reply] { return reply->isFinished(); }, 5000);
                for (const QJsonValue target : QJsonDocument::fromJson(reply->readAll()).array()) {
                    if (target["type"] == "page" && target["url"].toString().startsWith(url)) {
                        socketUrl = target["webSocketDebuggerUrl"].toString();
                    }
                }
                reply->deleteLater();
                return !socketUrl.isEmpty();
            },
            10'000);
        if (socketUrl.isEmpty()) {
            return "no page target at " + endpoint;
        }
        QObject::connect(
            &devtools_, &QWebSocket::textMessageReceived, [this](const QString& message) {
                // A message without an id reads as 0, which no call uses because Evaluate counts
                // up before it sends. A late reply to a call that timed out carries an older id
                // and is dropped too.
                const QJsonObject reply = QJsonDocument::fromJson(message.toUtf8()).object();
                if (reply["id"].toInt() == asked_) {
                    answer_ = reply;
                }
            });
        devtools_.open(QUrl(socketUrl));
        if (!WaitFor([this] { return devtools_.state() == QAbstractSocket::ConnectedState; },
                     10'000)) {
            return "the DevTools socket did not open";
        }
        return {};
    }

    // The value of `expression` in the page (null when it could not be had).
    QJsonValue Evaluate(const QString& expression) {
        // Emptied first, or the wait below would end at once on the previous call's answer.
        answer_ = {};
        ++asked_;
        // returnByValue asks for the result itself as JSON instead of a handle to an object in the
        // page.
        const QJsonObject call{
            {"id", asked_},
            {"method", "Runtime.evaluate"},
            {"params", QJsonObject{{"expression", expression}, {"returnByValue", true}}}};
        devtools_.sendTextMessage(QString::fromUtf8(QJsonDocument(call).toJson()));
        WaitFor([this] { return !answer_.isEmpty(); }, 10'000);
        // After a timeout answer_ is empty, and each missing key yields an empty object, so the
        // chain ends in a value whose toString() is empty. A polling caller just sees no match and
        // asks again.
        return answer_["result"].toObject()["result"].toObject()["value"];
    }

  private:
    QTemporaryDir profile_;
    QProcess process_;
    QWebSocket devtools_;
    int asked_ = 0;
    QJsonObject answer_;
};

class LiveBrowserTest : public QObject {
    Q_OBJECT

  private slots:
    void aPlayRecordedShowsInTheBrowserWithoutAReload() {
        testing::ProgramFolder folder;
        QVector<qsizetype> played;
        MainWindow window(folder.paths(), std::make_unique<testing::RecordingOutput>(&played));
        testing::ScriptedPrompter prompter;
        testing::RecordingSound sound;
        const DialogServices services{prompter, sound};
        // A copy: scoring keeps a journal beside the game's file.
        const std::string path = folder.path("sample.gam").toStdString();
        std::filesystem::copy_file(kSampleGame, path);
        Game game;
        QVERIFY(Load(game, path));
        AppSession& session = window.session();
        session.OpenGame(std::move(game));
        // Port 0 takes a free port, so the address can be read only after serving has been
        // applied.
        session.settings().serving = {.on = true, .network = false, .port = 0};
        QCOMPARE(session.ApplyServing(), std::nullopt);
        const QString address = QString::fromStdString(session.liveServer().Address());

        Browser browser;
        if (const QString why = browser.Open(address); !why.isEmpty()) {
            QSKIP(qPrintable(why));
        }
        // querySelector returns the first match, the top item of the list, which is the newest
        // play; lastLine takes the end of the report, where the same play stands.
        const auto newestPlay = [&browser] {
            return browser.Evaluate("document.querySelector('#live ul li').textContent").toString();
        };
        const auto lastLine = [&session] {
            const ScoredGame& scored = *session.game();
            return QString::fromStdString(
                PlayByPlayLines(scored.game, scored.book.options()).back());
        };
        QVERIFY(WaitFor([&] { return newestPlay() == lastLine(); }, 10'000));
        // The page must be following before the play is recorded, so that the play has to reach it
        // as a push and not with the first load.
        QTRY_COMPARE_WITH_TIMEOUT(session.liveServer().followers(), 1, 10'000);
        // Gone if the page reloads: a reload makes a new window object.
        QCOMPARE(browser.Evaluate("window.tallyMark = 31"), QJsonValue(31));

        ScoringForm form(session, services, ScoringForm::Template::kFull);
        form.Start();
        const QString before = lastLine();
        form.button("timeOutHome")->click();
        QElapsedTimer clock;
        clock.start();
        const QString recorded = lastLine();
        // Shows that the click did record a play; otherwise the page would match the old line at
        // once.
        QVERIFY(recorded != before);
        QVERIFY2(WaitFor([&] { return newestPlay() == recorded; }, 10'000),
                 qPrintable("the page's newest play: " + newestPlay()));
        qInfo("the browser showed the play %lld ms after it was recorded",
              static_cast<long long>(clock.elapsed()));
        QCOMPARE(browser.Evaluate("window.tallyMark"), QJsonValue(31));
        // The score stands in the window's title, for a browser tab.
        QCOMPARE(browser.Evaluate("document.title"),
                 QJsonValue(browser.Evaluate("document.querySelector('#live h1').textContent")));
        // Keeps the comparison above from passing on two empty texts.
        QVERIFY(browser.Evaluate("document.title").toString().contains(" at "));
        QCOMPARE(browser.Evaluate("document.getElementById('live').innerText.includes('Otters')"),
                 QJsonValue(true));
    }
};

}  // namespace
}  // namespace tally::app

QTEST_MAIN(tally::app::LiveBrowserTest)
#include "live_browser_test.moc"
