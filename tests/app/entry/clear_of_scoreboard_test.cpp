// Where an entry dialog opens: below the scoreboard when the screen has room,
// else beside it, else as low as it goes, and always on the screen.
#include <QtTest>

#include "app/entry/clear_of_scoreboard.h"

namespace tally::app {
namespace {

class ClearOfScoreboardTest : public QObject {
    Q_OBJECT

  private slots:
    void placesTheFrameClearOfTheScoreboardAsTheScreenAllows() {
        const QRect screen(0, 0, 1024, 576);
        const struct {
            const char* name;
            QRect scoreboard;
            QSize frame;
            QPoint expected;
        } cases[] = {
            {"room below: under it, centred on it", {0, 0, 1024, 140}, {600, 400}, {212, 140}},
            {"below, kept on the screen", {700, 0, 324, 100}, {600, 400}, {424, 100}},
            {"no room below: beside it", {0, 0, 400, 300}, {600, 400}, {400, 0}},
            {"no room below or right: left of it", {500, 0, 524, 300}, {450, 400}, {50, 0}},
            {"no room anywhere: as low as it goes", {0, 0, 1024, 300}, {600, 400}, {212, 176}},
            {"taller than the screen: its top on the screen", {0, 0, 1024, 140}, {600, 700}, {212, 0}},
            {"no scoreboard: centred", {}, {600, 400}, {212, 88}},
        };
        for (const auto& c : cases) {
            const QPoint at = PlaceClearOf(c.scoreboard, c.frame, screen);
            QVERIFY2(at == c.expected, qPrintable(QString("%1: %2,%3")
                                                      .arg(c.name)
                                                      .arg(at.x())
                                                      .arg(at.y())));
        }
    }
};

}  // namespace
}  // namespace tally::app

QTEST_MAIN(tally::app::ClearOfScoreboardTest)
#include "clear_of_scoreboard_test.moc"
