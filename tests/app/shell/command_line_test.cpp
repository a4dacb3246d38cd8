// The desktop program's command line answered without a display: --help and
// --version print and exit as any program's do, on a machine with no screen
// (a server, a package build running help2man).
#include <QDir>
#include <QProcess>
#include <QTest>

#include "core/model/version.h"

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

// The program run with no display and no platform chosen.
Run Headless(const QStringList& args) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        env.remove(name);
    }
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QDir(TALLYFOLD_PROGRAM_DIR).filePath("tallyfold"), args);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
  private slots:
    void helpAndVersionNeedNoDisplay_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("printed");
        QTest::addColumn<bool>("quiet");  // nothing on standard error
        const QStringList help{"Usage: ", "--print <report>", "--pdf <file>", "--version"};
        QTest::newRow("--help") << QStringList{"--help"} << help << true;
        QTest::newRow("-h") << QStringList{"-h"} << help << true;
        // Qt's own options are left to the window and do not stop the answer.
        QTest::newRow("-platform xcb --help")
            << QStringList{"-platform", "xcb", "--help"} << help << true;
        // Qt's options are listed by the window's parse, on a platform of no
        // display, which may say so on standard error.
        QTest::newRow("--help-all")
            << QStringList{"--help-all"} << QStringList{"--print <report>", "-platform"} << false;
        const QStringList version{QString("tallyfold %1\n").arg(tally::kVersionText)};
        QTest::newRow("--version") << QStringList{"--version"} << version << true;
        QTest::newRow("-v") << QStringList{"-v"} << version << true;
    }
    void helpAndVersionNeedNoDisplay() {
        QFETCH(QStringList, args);
        QFETCH(QStringList, printed);
        QFETCH(bool, quiet);
        const Run run = Headless(args);
        QCOMPARE(run.status, 0);
        if (quiet) {
            QCOMPARE(run.err, QString());
        }
        for (const QString& part : printed) {
            QVERIFY2(run.out.contains(part), qPrintable(part + " in\n" + run.out));
        }
    }

    // A slip on the command line is a usage error in one line, not Qt's abort
    // for want of a display.
    void mistakesAreUsageErrorsWithoutADisplay_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("said");
        QTest::newRow("unknown option")
            << QStringList{"--bogus"}
            << "tallyfold: unknown option 'bogus' (tallyfold --help lists them)\n";
        QTest::newRow("beside Qt's own")
            << QStringList{"-style", "fusion", "--colour", "x.gam"}
            << "tallyfold: unknown option 'colour' (tallyfold --help lists them)\n";
        QTest::newRow("value missing")
            << QStringList{"--team"} << "tallyfold: Missing value after '--team'.\n";
    }
    void mistakesAreUsageErrorsWithoutADisplay() {
        QFETCH(QStringList, args);
        QFETCH(QString, said);
        const Run run = Headless(args);
        QCOMPARE(run.status, 2);
        QCOMPARE(run.err, said);
        QCOMPARE(run.out, QString());
    }
};

QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
