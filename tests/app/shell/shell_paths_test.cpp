// Where the program keeps its settings and finds its sound, pictures and
// modules: beside itself when run from its build folder or a copy, in the
// installation's data, library and the user's configuration folders when installed.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "app/session/shell_paths.h"

using tally::app::ShellPaths;
using tally::app::ShellPathsFor;

namespace {

void Touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

}  // namespace

class ShellPathsTest : public QObject {
    Q_OBJECT
  private slots:
    // The tree is rooted at a scratch folder: usr/bin holds the program (as a
    // package installs it), usr/share/tallyfold the installed data, and the
    // modules are where the install puts them (TALLYFOLD_INSTALL_MODULEDIR).
    void theSettingsAndDataFolderFollowHowTheProgramRuns_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("programDir");
        QTest::addColumn<QString>("settingsFile");
        QTest::addColumn<QString>("moduleDir");
        const QString modules = "usr/" TALLYFOLD_INSTALL_MODULEDIR;
        QTest::newRow("build folder") << QStringList{"usr/bin/football.wav"} << "usr/bin"
                                      << "usr/bin/football.ini"
                                      << "usr/bin";
        QTest::newRow("build folder with its settings")
            << QStringList{"usr/bin/football.wav", "usr/bin/football.ini"} << "usr/bin"
            << "usr/bin/football.ini"
            << "usr/bin";
        // Even when its folder is writable (run as root), an installed program
        // writes nothing beside itself.
        QTest::newRow("installed")
            << QStringList{"usr/share/tallyfold/football.wav"} << "usr/share/tallyfold"
            << "config/football.ini" << modules;
        QTest::newRow("installed, a settings file beside it")
            << QStringList{"usr/share/tallyfold/football.wav", "usr/bin/football.ini"}
            << "usr/share/tallyfold"
            << "usr/bin/football.ini" << modules;
        QTest::newRow("a copy without its sound file") << QStringList{} << "usr/bin"
                                                       << "usr/bin/football.ini"
                                                       << "usr/bin";
    }
    void theSettingsAndDataFolderFollowHowTheProgramRuns() {
        QFETCH(QStringList, files);
        QFETCH(QString, programDir);
        QFETCH(QString, settingsFile);
        QFETCH(QString, moduleDir);
        QTemporaryDir root;
        const QDir tree(root.path());
        QVERIFY(tree.mkpath("usr/bin"));
        for (const QString& file : files) {
            Touch(tree.filePath(file));
        }
        const ShellPaths paths = ShellPathsFor(tree.filePath("usr/bin"), tree.filePath("config"));
        QCOMPARE(QDir::cleanPath(paths.programDir), tree.filePath(programDir));
        QCOMPARE(QDir::cleanPath(paths.settingsFile), tree.filePath(settingsFile));
        QCOMPARE(paths.moduleDir, tree.filePath(moduleDir));
    }
};

QTEST_GUILESS_MAIN(ShellPathsTest)
#include "shell_paths_test.moc"
