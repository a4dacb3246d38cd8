// The modules the program loads when first needed: the audio output and the
// live page's server are found in the program's module folder, and a module
// that is missing, damaged or asked for from a folder the program did not
// work out leaves the sound silent and the game unserved, saying why.
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "app/session/module_audio_output.h"
#include "app/session/module_live_server.h"
#include "app/shell/main_window.h"
#include "scripted_prompter.h"
#include "shell/shell_fixture.h"

namespace tally::app {
namespace {

const QString kBuiltModules = TALLYFOLD_PROGRAM_DIR;

void Plant(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

class ModulesTest : public QObject {
    Q_OBJECT

  private slots:
    void theBuiltModulesLoad() {
        ModuleAudioOutput audio(kBuiltModules);
        QCOMPARE(audio.Load(), std::nullopt);
        ModuleLiveServer server(kBuiltModules);
        QCOMPARE(server.Start({.on = true, .network = false, .port = 0}), std::nullopt);
        QVERIFY(server.listening());
    }

    void aModuleThatCannotBeLoadedIsToldAndNothingRuns_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QByteArray>("planted");  // written as each module's file
        QTest::newRow("no folder known") << QString() << QByteArray();
        // A relative name would be looked up from wherever the program was started.
        QTest::newRow("a relative folder") << QString("modules") << QByteArray();
        QTest::newRow("a folder without the modules") << QString("%tmp") << QByteArray();
        // Only the module's own file name is loaded, never a name QLibrary would try for it.
        QTest::newRow("the module under another name") << QString("%tmp-lib") << QByteArray();
        QTest::newRow("files that are no modules")
            << QString("%tmp") << QByteArray("not a shared object\n");
    }
    void aModuleThatCannotBeLoadedIsToldAndNothingRuns() {
        QFETCH(QString, folder);
        QFETCH(QByteArray, planted);
        QTemporaryDir scratch;
        if (folder == "%tmp-lib") {
            folder = scratch.path();
            for (const QString name : {"tallyfold-audio.so", "tallyfold-web.so"}) {
                QVERIFY(QFile::copy(QDir(kBuiltModules).filePath(name),
                                    QDir(folder).filePath("lib" + name)));
            }
        } else if (folder == "%tmp") {
            folder = scratch.path();
        }
        if (!planted.isEmpty()) {
            Plant(QDir(folder).filePath("tallyfold-audio.so"), planted);
            Plant(QDir(folder).filePath("tallyfold-web.so"), planted);
        }

        ModuleAudioOutput audio(folder);
        QVERIFY(audio.Load().has_value());
        const WaveFormat format{
            .channels = 1, .sampleRate = 11025, .bitsPerSample = 8, .blockAlign = 1};
        const std::uint8_t samples[16] = {};
        QVERIFY(!audio.Play(format, samples));

        ModuleLiveServer server(folder);
        const auto failure = server.Start({.on = true, .network = false, .port = 0});
        QVERIFY(failure.has_value());
        QVERIFY2(failure->starts_with("The game cannot be served: "), failure->c_str());
        QVERIFY(!server.listening());
        QCOMPARE(server.port(), quint16{0});
        server.Publish(IdleLiveWebcast());  // nobody follows; nothing breaks
        QCOMPARE(server.followers(), 0);
    }

    // The program without its modules starts all the same: the start-up cue
    // finds no output and turns sound off, and serving says it cannot.
    void theProgramStartsWithoutItsModules() {
        testing::ProgramFolder folder;
        QTemporaryDir empty;
        ShellPaths paths = folder.paths();
        paths.moduleDir = empty.path();
        Settings stored;
        stored.soundOn = true;
        stored.serving = {.on = true, .network = false, .port = 0};
        testing::ScriptedPrompter prompter;
        MainWindow window(paths, stored, nullptr, &prompter);
        QSignalSpy started(&window, &MainWindow::startUpFinished);
        window.show();
        QTRY_COMPARE(started.size(), 1);
        QVERIFY(!window.sound().on());
        QVERIFY(!window.session().liveServer().listening());
        QCOMPARE(prompter.messages().size(), std::size_t{1});
        QVERIFY2(prompter.messages()[0].starts_with("The game cannot be served: "),
                 prompter.messages()[0].c_str());
    }
};

}  // namespace tally::app

QTEST_MAIN(tally::app::ModulesTest)
#include "modules_test.moc"
