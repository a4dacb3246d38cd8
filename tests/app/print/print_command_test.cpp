// `tallyfold --print` end to end: each printout of the sample game written as
// a PDF and read back with pdftotext, page by page.
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kGame = QDir(TALLYFOLD_SOURCE_DIR).filePath("examples/sample-game.gam");
const QString kRavens = "Brenmoor Ravens";

struct Run {
    int status = -1;
    QString out;
    QString err;
};

Run Start(const QString& program, const QStringList& args) {
    QProcess process;
    process.start(program, args);
    if (!process.waitForFinished(60000)) {
        return {};
    }
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

Run Print(const QStringList& args) {
    return Start(QDir(TALLYFOLD_PROGRAM_DIR).filePath("tallyfold"), QStringList{"--print"} + args);
}

// The pages of a PDF as pdftotext lays them out, blank lines dropped and
// runs of spaces made one.
QList<QStringList> PdfPages(const QString& pdf) {
    const Run text = Start("pdftotext", {"-layout", pdf, "-"});
    QList<QStringList> pages;
    for (const QString& page : text.out.split('\f', Qt::SkipEmptyParts)) {
        QStringList lines;
        for (QString line : page.split('\n')) {
            line = line.simplified();
            if (!line.isEmpty()) {
                lines << line;
            }
        }
        if (!lines.isEmpty()) {
            pages << lines;
        }
    }
    return pages;
}

QString Today() {
    const QDate d = QDate::currentDate();
    return QString("%1/%2/%3").arg(d.month()).arg(d.day()).arg(d.year());
}

// Each expected line is a line of the page that begins with it, in this order.
bool LinesInOrder(const QStringList& page, const QStringList& expected, QString& missing) {
    qsizetype at = 0;
    for (const QString& want : expected) {
        while (at < page.size() && !page[at].startsWith(want)) {
            ++at;
        }
        if (at == page.size()) {
            missing = want;
            return false;
        }
        ++at;
    }
    return true;
}

}  // namespace

class PrintCommandTest : public QObject {
    Q_OBJECT
  private slots:
    void printsEveryReport_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QStringList>("firstPage");
        QTest::addColumn<QStringList>("lastPage");

        const QString names = kRavens + " Kestrel Bay Otters";
        const QString vs = "Brenmoor Ravens vs Kestrel Bay Otters, 10/3/2026";
        QTest::newRow("summary") << QStringList{"summary"} << "Game Summary" << 1
                                 << QStringList{names, "Points Scored 18 19", "First Downs",
                                                "Time Of Possession"}
                                 << QStringList{};
        QTest::newRow("scoring")
            << QStringList{"scoring"} << "Scoring Summary" << 1
            << QStringList{"Score By Quarter: 1 2 3 4 OT Final",
                           "Brenmoor Ravens 0 7 0 11 - 18",
                           "Kestrel Bay Otters 0 11 8 0 - 19",
                           "Brenmoor Ravens: 5 Plays, 69 Yards",
                           "Brenmoor Ravens: 2nd Q, H, Oskar Jessop makes extra point",
                           "Brenmoor Ravens: 6 Plays, 92 Yards"}
            << QStringList{};
        QTest::newRow("drives")
            << QStringList{"drives"} << "Drive Summary" << 1
            << QStringList{"Score By Quarter:",
                           "Brenmoor Ravens: 6 Plays, 43 Yards, Duration: 3:12, "
                           "Result: Punted at 11:48 of 1st Quarter",
                           "Kestrel Bay Otters: 6 Plays, 39 Yards"}
            << QStringList{};
        QTest::newRow("playbyplay")
            << QStringList{"playbyplay"} << "Play By Play, " + vs << 2
            << QStringList{"1st Q, V, Oskar Fitch kicks off to the 3, returned by Marek Eastwick",
                           "1st Q, H, 1st D, Marek Eastwick rushes up the middle for 4"}
            << QStringList{"4th Q"};
        QTest::newRow("individual")
            << QStringList{"individual", "--team", kRavens} << "Individual Stats" << 2
            << QStringList{"* Passer Stats *", "24 Lucan Brannock", "* Rusher Stats *",
                           "6 Marek Eastwick", "TEAM TOTALS"}
            << QStringList{"* Defender Stats *"};
        QTest::newRow("one category")
            << QStringList{"individual", "--team", kRavens, "--category", "rusher"}
            << "Individual Stats" << 1
            << QStringList{"* Rusher Stats *", "No Name Att Yds Lost Net Long Tds Avg",
                           "6 Marek Eastwick", "TEAM TOTALS"}
            << QStringList{};
        QTest::newRow("team") << QStringList{"team", "--team", kRavens} << "Team Stats" << 1
                              << QStringList{kRavens + " Opponents", "Points Scored 18 19"}
                              << QStringList{};
        QTest::newRow("roster") << QStringList{"roster"} << "Roster for " + vs << 1
                                << QStringList{names,
                                               "#00, Bram Northcott, WR #00, Idris Hartwell, B",
                                               "#1, Hollis Bellamy, FB #2, Kellan Oakes, RB"}
                                << QStringList{};
        // --team is found whatever the case of its letters, as the command-line tool finds it.
        QTest::newRow("team in other letters")
            << QStringList{"team", "--team", "BRENMOOR ravens"} << "Team Stats" << 1
            << QStringList{kRavens + " Opponents", "Points Scored 18 19"} << QStringList{};
        QTest::newRow("one roster")
            << QStringList{"roster", "--team", "kestrel bay OTTERS"} << "Roster for " + vs << 1
            << QStringList{"Kestrel Bay Otters", "#00, Idris Hartwell, B"} << QStringList{};
        // The sample teams mark no starters: one page that says so under each team.
        QTest::newRow("starters") << QStringList{"starters"} << "Starters for " + vs << 1
                                  << QStringList{"Offensive Starters :", names,
                                                 "No starters named No starters named"}
                                  << QStringList{"Offensive Starters :"};
    }

    void printsEveryReport() {
        QFETCH(QStringList, args);
        QFETCH(QString, title);
        QFETCH(int, pages);
        QFETCH(QStringList, firstPage);
        QFETCH(QStringList, lastPage);

        QTemporaryDir dir;
        const QString pdf = dir.filePath("out.pdf");
        const Run run = Print(QStringList{args[0], kGame, "--pdf", pdf} + args.mid(1));
        QVERIFY2(run.status == 0, qPrintable(run.err));
        QVERIFY(run.out.contains(pdf));

        const QList<QStringList> text = PdfPages(pdf);
        QCOMPARE(text.size(), pages);
        for (qsizetype i = 0; i < text.size(); ++i) {
            // The header: page number, title and date on the first line.
            const QString header = text[i].first();
            const int page = args[0] == "starters" ? 1 : int(i) + 1;
            QVERIFY2(header.startsWith(QString("Page %1 ").arg(page)), qPrintable(header));
            QVERIFY2(header.contains(title), qPrintable(header));
            QVERIFY2(header.endsWith(Today()), qPrintable(header));
        }
        QString missing;
        QVERIFY2(LinesInOrder(text.first(), firstPage, missing), qPrintable(missing));
        QVERIFY2(LinesInOrder(text.last(), lastPage, missing), qPrintable(missing));
    }

    void playByPlayContinuesWhereThePageStopped() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("plays.pdf");
        QCOMPARE(Print({"playbyplay", kGame, "--pdf", pdf}).status, 0);
        const QList<QStringList> text = PdfPages(pdf);
        QCOMPARE(text.size(), 2);
        const Run cli = Start(TALLYFOLD_CLI_PATH, {"playbyplay", kGame});
        QStringList plays;
        for (const QString& line : cli.out.split('\n', Qt::SkipEmptyParts)) {
            plays << line.simplified();
        }
        QVERIFY(plays.size() > 60);
        // Under each page's header the site, then every play once, in order, across
        // both pages, none lost at the break.
        QCOMPARE(text[0].value(1), QString("at Harrow Common"));
        QCOMPARE(text[1].value(1), QString("at Harrow Common"));
        const QStringList printed = text[0].mid(2) + text[1].mid(2);
        QCOMPARE(printed, plays);
    }

    // A season: the games as a folder or a list, for the statistics and the
    // league tables; a report of one game refuses several.
    void printsSeasonsOfAFolderOrAList() {
        QTemporaryDir dir;
        const QString season = dir.filePath("season");
        QVERIFY(QDir().mkpath(season));
        for (const QString name : {"week1.gam", "week2.gam"}) {
            QVERIFY(QFile::copy(kGame, QDir(season).filePath(name)));
        }
        const QString list = dir.filePath("games.txt");
        QFile listFile(list);
        QVERIFY(listFile.open(QIODevice::WriteOnly));
        listFile.write(
            (QDir(season).filePath("week1.gam") + "\n" + QDir(season).filePath("week2.gam") + "\n")
                .toUtf8());
        listFile.close();

        const struct {
            QStringList args;
            QStringList firstPage;
        } cases[] = {
            {{"individual", season, "--team", "brenmoor ravens"},
             {"Brenmoor Ravens, 2 games", "* Passer Stats *", "24 Lucan Brannock 38 30"}},
            {{"team", "--files-from", list, "--team", kRavens},
             {"Brenmoor Ravens, 2 games", "Points Scored 36 38"}},
            {{"standings", season}, {"2 games", "Standings", "Team Games Won Lost Tied"}},
            {{"leaders", season, "--category", "passer"},
             {"2 games", "League Leaders, Passer", "Team Uniform Number Name"}},
        };
        for (const auto& c : cases) {
            const QString pdf = dir.filePath("season.pdf");
            QFile::remove(pdf);
            const Run run = Print(c.args + QStringList{"--pdf", pdf});
            QVERIFY2(run.status == 0, qPrintable(c.args.join(' ') + ": " + run.err));
            const QList<QStringList> pages = PdfPages(pdf);
            QVERIFY(!pages.isEmpty());
            QString missing;
            QVERIFY2(
                LinesInOrder(pages.first(), c.firstPage, missing),
                qPrintable(c.args.join(' ') + ": " + missing + "\n" + pages.first().join('\n')));
        }
        const Run one = Print({"summary", season, "--pdf", dir.filePath("one.pdf")});
        QCOMPARE(one.status, 2);
        QVERIFY2(one.err.contains("name one game file"), qPrintable(one.err));
    }

    void failuresAreReported_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("unwritable pdf")
            << QStringList{"summary", kGame, "--pdf", "/nonexistent-folder/out.pdf"} << 1
            << "the PDF file /nonexistent-folder/out.pdf could not be written: No such file";
        QTest::newRow("pdf named over the game")
            << QStringList{"summary", kGame, "--pdf", "week1.gam"} << 1
            << "week1.gam is a game file; no other kind of file replaces it";
        QTest::newRow("unknown option")
            << QStringList{"summary", kGame, "--pdf", "x.pdf", "--colour"} << 2
            << "Unknown option 'colour'";
        QTest::newRow("no report") << QStringList{} << 2 << "Missing value after '--print'";
        QTest::newRow("unknown team")
            << QStringList{"team", kGame, "--pdf", "x.pdf", "--team", "Nobody"} << 1
            << "no team named 'Nobody'";
        QTest::newRow("missing game")
            << QStringList{"summary", "/nonexistent-folder/g.gam", "--pdf", "x.pdf"} << 1
            << "Can't load game";
        QTest::newRow("unknown report") << QStringList{"everything", kGame, "--pdf", "x.pdf"} << 2
                                        << "unknown report 'everything'";
        QTest::newRow("unknown category")
            << QStringList{"individual", kGame,   "--pdf",      "x.pdf",
                           "--team",     kRavens, "--category", "kickers"}
            << 2 << "unknown category 'kickers'";
        QTest::newRow("no pdf") << QStringList{"summary", kGame} << 2 << "--pdf";
    }

    void failuresAreReported() {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QFETCH(QString, message);
        QTemporaryDir dir;
        QDir::setCurrent(dir.path());
        // A copy of the game beside the PDF, which a printout must never replace.
        QVERIFY(QFile::copy(kGame, dir.filePath("week1.gam")));
        const QByteArray before = ReadBytes(dir.filePath("week1.gam"));
        const Run run = Print(args);
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        // One line says why, and nothing of Qt's comes before it.
        QVERIFY2(run.err.count("print: ") == 1 && !run.err.contains("QPainter"),
                 qPrintable(run.err));
        QCOMPARE(ReadBytes(dir.filePath("week1.gam")), before);
        QVERIFY(!QFile::exists(dir.filePath("x.pdf")));
    }
};

QTEST_GUILESS_MAIN(PrintCommandTest)
#include "print_command_test.moc"
