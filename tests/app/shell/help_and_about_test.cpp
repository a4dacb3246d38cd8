// The help pages shipped with the program and the about box.
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>

#include "app/shell/about_dialog.h"
#include "app/widgets/help_window.h"

using namespace tally::app;

class HelpAndAboutTest : public QObject {
    Q_OBJECT
  private slots:
    void helpOpensAtItsContentsAndEveryLinkLeadsToAPage() {
        QWidget owner;
        HelpWindow* help = OpenHelpContents(&owner);
        QCOMPARE(help->browser()->documentTitle(), QString("Contents"));
        QVERIFY(help->isVisible());
        // A second request reuses the open window.
        QCOMPARE(OpenHelpContents(&owner), help);

        QFile contents(":/help/contents.html");
        QVERIFY(contents.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(contents.readAll());
        QStringList pages;
        const QRegularExpression link("href=\"([^\"]+)\"");
        for (auto match = link.globalMatch(html); match.hasNext();) {
            pages << match.next().captured(1);
        }
        QVERIFY(pages.contains("teams_and_rosters.html"));
        for (const QString& page : pages) {
            QVERIFY2(QFile::exists(":/help/" + page), qPrintable(page));
        }
    }

    void theImportMessagesNameARealTopic() {
        QWidget owner;
        HelpWindow* help = OpenHelpContents(&owner);
        help->ShowPage("teams_and_rosters.html");
        QCOMPARE(help->browser()->documentTitle(), QString("Teams and Rosters"));
        QVERIFY(help->browser()->toPlainText().contains("Invalid Data!"));
    }

    void aboutBoxShowsTheVersion() {
        AboutDialog about;
        QCOMPARE(about.windowTitle(), QString("Tallyfold 1.2b"));
        QCOMPARE(about.findChild<QLabel*>("title")->text(),
                 QString("Brenmoor Software's Football Tallyfold"));
        QCOMPARE(about.findChild<QLabel*>("version")->text(), QString("Version 1.2b"));
        QVERIFY(about.findChild<QLabel*>("version")->alignment() & Qt::AlignHCenter);
    }
};

QTEST_MAIN(HelpAndAboutTest)
#include "help_and_about_test.moc"
