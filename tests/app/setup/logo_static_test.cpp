// The team logo: stretched painting, the bare-name fallback and its messages.
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include "app/setup/logo_static.h"
#include "scripted_prompter.h"
#include "setup/test_bitmap.h"

using tally::app::LogoStatic;
using tally::testing::kQuadrantColours;
using tally::testing::ScriptedPrompter;
using tally::testing::WriteQuadrantBitmap;

namespace {
const QString kAppName = "Brenmoor Football Tallyfold";

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}
}  // namespace

class LogoStaticTest : public QObject {
    Q_OBJECT
    ScriptedPrompter prompter;

  private slots:
    void init() {
        prompter.ClearRecord();
        QVERIFY(dir_.isValid());
        previousFolder_ = QDir::currentPath();
        QVERIFY(WriteQuadrantBitmap(dir_.filePath("logo.bmp")));
    }
    void cleanup() { QDir::setCurrent(previousFolder_); }

    void paintsTheWholePictureStretchedOverTheArea() {
        LogoStatic logo(dir_.filePath("logo.bmp"), prompter);
        QVERIFY(logo.hasPicture());
        QCOMPARE(logo.pictureSize(), QSize(2, 2));

        QImage canvas(40, 20, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        logo.Paint(painter, canvas.rect());
        painter.end();
        // Each source pixel fills one quarter, whatever the aspect ratio, without blending.
        const QPoint corners[] = {{0, 0}, {39, 0}, {0, 19}, {39, 19}};
        const QPoint centres[] = {{10, 5}, {30, 5}, {10, 15}, {30, 15}};
        for (int q = 0; q < 4; ++q) {
            QCOMPARE(canvas.pixel(corners[q]), kQuadrantColours[q]);
            QCOMPARE(canvas.pixel(centres[q]), kQuadrantColours[q]);
        }
        QCOMPARE(canvas.pixel(19, 9), kQuadrantColours[0]);
        QCOMPARE(canvas.pixel(20, 10), kQuadrantColours[3]);
    }

    void readsTheBareNameFromTheCurrentFolder_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("windows folder gone") << "C:\\TEAMS\\OLD\\logo.bmp";
        QTest::newRow("unix folder gone") << "/no/such/folder/logo.bmp";
        QTest::newRow("bare name") << "logo.bmp";
    }
    void readsTheBareNameFromTheCurrentFolder() {
        QFETCH(QString, path);
        QVERIFY(QDir::setCurrent(dir_.path()));
        LogoStatic logo(path, prompter);
        QVERIFY(logo.hasPicture());
        QCOMPARE(logo.path(), path);
        QVERIFY(prompter.asked().empty());
    }

    void aMissingFileIsReportedAndKeepsThePreviousPicture() {
        LogoStatic logo(dir_.filePath("logo.bmp"), prompter);
        QVERIFY(logo.hasPicture());

        const QString missing = "C:\\TEAMS\\nowhere.bmp";
        QVERIFY(!logo.Load(missing));
        QCOMPARE(prompter.asked().size(), 1u);
        QCOMPARE(Q(prompter.asked()[0].title), kAppName);
        QCOMPARE(Q(prompter.asked()[0].text), "Cannot open bitmap file, " + missing);
        QVERIFY(prompter.asked()[0].icon == tally::MessageIcon::kNone);
        QVERIFY(logo.hasPicture());
        QCOMPARE(logo.path(), missing);
    }

    void aMissingFileAtFirstLeavesTheControlEmpty() {
        LogoStatic logo(dir_.filePath("absent.bmp"), prompter);
        QCOMPARE(prompter.messages().size(), 1u);
        QVERIFY(!logo.hasPicture());
        QImage canvas(8, 8, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        QPainter painter(&canvas);
        logo.Paint(painter, canvas.rect());
        painter.end();
        QCOMPARE(canvas.pixel(4, 4), qRgb(255, 255, 255));
    }

    void aPictureWithoutColourTableIsShownAfterANotice() {
        const QString path = dir_.filePath("true.bmp");
        QVERIFY(WriteQuadrantBitmap(path, true));
        LogoStatic logo(dir_.filePath("logo.bmp"), prompter);
        QVERIFY(logo.Load(path));
        QCOMPARE(prompter.asked().size(), 1u);
        QCOMPARE(Q(prompter.asked()[0].title), kAppName);
        QCOMPARE(Q(prompter.asked()[0].text),
                 QString("Dib has no color table, using default palette"));
        QVERIFY(logo.hasPicture());
    }

  private:
    QTemporaryDir dir_;
    QString previousFolder_;
};

QTEST_MAIN(LogoStaticTest)
#include "logo_static_test.moc"
