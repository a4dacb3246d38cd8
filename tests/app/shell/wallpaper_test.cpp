// The wallpaper painted fitted, tiled and centred, and read with its fallback.
#include "app/session/wallpaper.h"

#include <QPainter>
#include <QTest>

#include "core/settings/settings.h"
#include "scripted_prompter.h"
#include "shell_fixture.h"

using namespace tally::app;
using tally::testing::ProgramFolder;
using tally::testing::ScriptedPrompter;

namespace {

const QColor kBackground(Qt::white);
const QColor kTopLeft(Qt::red);
const QColor kTopRight(Qt::green);
const QColor kBottomLeft(Qt::blue);
const QColor kBottomRight(Qt::black);

// A 30 x 20 picture of four coloured quarters, so any pixel tells where in the
// picture it came from.
QImage Quarters() {
    QImage picture(30, 20, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(0, 0, 15, 10, kTopLeft);
    painter.fillRect(15, 0, 15, 10, kTopRight);
    painter.fillRect(0, 10, 15, 10, kBottomLeft);
    painter.fillRect(15, 10, 15, 10, kBottomRight);
    return picture;
}

QImage Painted(int orientation, QSize client) {
    QImage window(client, QImage::Format_RGB32);
    window.fill(kBackground);
    QPainter painter(&window);
    PaintWallpaper(painter, Quarters(), client, orientation);
    return window;
}

}  // namespace

class WallpaperTest : public QObject {
    Q_OBJECT
  private slots:
    void paintsWhereTheOrientationPutsIt_data() {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QColor>("colour");
        using namespace tally::wallpaper_orientation;
        // Fit stretches the picture over the whole 100 x 60 area.
        QTest::newRow("fit top left") << kFit << QSize(100, 60) << QPoint(2, 2) << kTopLeft;
        QTest::newRow("fit top right") << kFit << QSize(100, 60) << QPoint(97, 2) << kTopRight;
        QTest::newRow("fit middle of bottom left")
            << kFit << QSize(100, 60) << QPoint(40, 40) << kBottomLeft;
        QTest::newRow("fit bottom right")
            << kFit << QSize(100, 60) << QPoint(97, 57) << kBottomRight;
        // Tile repeats it at its own size from (0, 0); the last tiles are cut.
        QTest::newRow("tile second column") << kTile << QSize(70, 50) << QPoint(31, 1) << kTopLeft;
        QTest::newRow("tile second row")
            << kTile << QSize(70, 50) << QPoint(16, 31) << kBottomRight;
        QTest::newRow("tile cut corner") << kTile << QSize(70, 50) << QPoint(69, 49) << kTopLeft;
        // Centre puts it at (100/2 - 30/2, 60/2 - 20/2) = (35, 20); the rest stays erased.
        QTest::newRow("centre top left") << kCentre << QSize(100, 60) << QPoint(35, 20) << kTopLeft;
        QTest::newRow("centre bottom right")
            << kCentre << QSize(100, 60) << QPoint(64, 39) << kBottomRight;
        QTest::newRow("centre margin before")
            << kCentre << QSize(100, 60) << QPoint(34, 20) << kBackground;
        QTest::newRow("centre margin after")
            << kCentre << QSize(100, 60) << QPoint(65, 39) << kBackground;
        // Odd sizes divide before subtracting: (31/2 - 30/2, 21/2 - 20/2) = (0, 0).
        QTest::newRow("centre odd size") << kCentre << QSize(31, 21) << QPoint(0, 0) << kTopLeft;
        QTest::newRow("centre odd size margin")
            << kCentre << QSize(31, 21) << QPoint(30, 20) << kBackground;
    }
    void paintsWhereTheOrientationPutsIt() {
        QFETCH(int, orientation);
        QFETCH(QSize, client);
        QFETCH(QPoint, at);
        QFETCH(QColor, colour);
        QCOMPARE(Painted(orientation, client).pixelColor(at), colour);
    }

    void withoutAPictureNothingIsPainted() {
        QImage window(40, 40, QImage::Format_RGB32);
        window.fill(kBackground);
        QPainter painter(&window);
        for (int orientation = 0; orientation < 3; ++orientation) {
            PaintWallpaper(painter, QImage(), window.size(), orientation);
        }
        painter.end();
        QImage blank(40, 40, QImage::Format_RGB32);
        blank.fill(kBackground);
        QCOMPARE(window, blank);
    }

    void aPictureWhoseFolderIsGoneLoadsFromTheCurrentFolder() {
        ProgramFolder folder(QStringList{});
        QVERIFY(Quarters().save(folder.path("field.bmp")));
        ScriptedPrompter prompter;
        Wallpaper wallpaper;
        QVERIFY(wallpaper.Load("/no/such/folder/field.bmp", prompter));
        QVERIFY(wallpaper.Load("C:\\Old Pictures\\field.bmp", prompter));
        QCOMPARE(wallpaper.picture().size(), QSize(30, 20));
        QVERIFY(prompter.asked().empty());
    }

    void aFailedLoadSaysSoAndKeepsThePreviousPicture() {
        ProgramFolder folder(QStringList{});
        QVERIFY(Quarters().save(folder.path("field.bmp")));
        ScriptedPrompter prompter;
        Wallpaper wallpaper;
        QVERIFY(wallpaper.Load("field.bmp", prompter));
        QVERIFY(!wallpaper.Load("/missing/picture.bmp", prompter));
        QCOMPARE(prompter.asked().size(), 1u);
        QCOMPARE(prompter.asked()[0].text, "Cannot open bitmap file, /missing/picture.bmp");
        QCOMPARE(prompter.asked()[0].title, "Brenmoor Football Tallyfold");
        QVERIFY(prompter.asked()[0].icon == tally::MessageIcon::kNone);
        QCOMPARE(wallpaper.picture().size(), QSize(30, 20));
    }
};

QTEST_MAIN(WallpaperTest)
#include "wallpaper_test.moc"
