// The painted field chart: the second quarter of the sample game drawn into an
// image, checked at spots where the chart puts a dot, a line and a label.
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QWidget>

#include "app/scoring/chart_painter.h"
#include "core/chart/field_chart.h"
#include "core/model/game_file.h"

using namespace tally;

namespace {

FieldChart SampleSecondQuarter(bool indoor = false) {
    Game game = Game::New();
    if (!Load(game, TALLYFOLD_SOURCE_DIR "/examples/sample-game.gam")) {
        qFatal("cannot read the sample game");
    }
    GameState state;
    state.quarter = 1;
    LeagueOptions options;
    options.indoorField = indoor;
    return DrawFieldChart(game, state, options);
}

// A widget that paints the chart over all of itself, as the scoring form does.
class ChartWidget : public QWidget {
  public:
    ChartWidget(const FieldChart& chart, app::ChartSprites* sprites)
        : chart_(chart), sprites_(sprites) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        app::PaintFieldChart(painter, QRectF(rect()), chart_, sprites_);
    }

  private:
    const FieldChart& chart_;
    app::ChartSprites* sprites_;
};

enum class Through { kPainter, kWidget };

// The chart over an image of `scale` times its size, or over one of that many
// device pixels per pixel (a high-DPI screen) when `ratio` is given: painted
// straight onto the image, or by a widget rendered into it (a widget on a
// screen of one ratio drawn into a picture of another).
QImage Painted(const FieldChart& chart, double scale, app::ChartSprites* sprites = nullptr,
               double ratio = 1, Through through = Through::kPainter) {
    QImage image(int(chart.geometry->width * scale * ratio),
                 int(chart.geometry->height * scale * ratio), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    if (through == Through::kWidget) {
        ChartWidget widget(chart, sprites);
        widget.resize(image.deviceIndependentSize().toSize());
        widget.render(&image);
        return image;
    }
    QPainter painter(&image);
    app::PaintFieldChart(painter, QRectF(QPointF(0, 0), image.deviceIndependentSize()), chart,
                         sprites);
    painter.end();
    return image;
}

QColor At(const QImage& image, int x, int y) {
    return image.pixelColor(x, y);
}

// True when the pixel at column x on row y or the row below is `colour`
// (a line between two rows lands on either).
bool LineAt(const QImage& image, int x, int y, QColor colour) {
    return At(image, x, y) == colour || At(image, x, y + 1) == colour;
}

bool IsGrass(QColor c) {
    return c.green() > c.red() + 40 && c.green() > c.blue() + 40;
}

}  // namespace

class ChartPainterTest : public QObject {
    Q_OBJECT

  private slots:
    void dotsLinesAndLabelsLandWhereTheChartPutsThem() {
        const QImage image = Painted(SampleSecondQuarter(), 1);
        // Dot centres: the visitor's runback end of the opening kick off and a
        // home rush starting the fumbled series.
        QCOMPARE(At(image, 260, 21), QColor(Qt::red));
        QCOMPARE(At(image, 92, 55), QColor(Qt::blue));
        // Solid lines between their dots: the visitor's touchdown run and the
        // home return of the last kick off.
        QVERIFY(LineAt(image, 60, 62, Qt::red));
        QVERIFY(LineAt(image, 90, 80, Qt::blue));
        // Between the rows and away from the lines the field shows through.
        QVERIFY(IsGrass(At(image, 190, 160)));
        QVERIFY(IsGrass(At(image, 60, 45)));
        // The "TD" of the first play sits in the visitor's end zone.
        int dark = 0;
        for (int x = 342; x < 360; ++x) {
            for (int y = 0; y < 12; ++y) {
                dark += At(image, x, y).lightness() < 60;
            }
        }
        QVERIFY2(dark > 5, qPrintable(QString::number(dark)));
    }

    void scalesWithTheBand() {
        const QImage image = Painted(SampleSecondQuarter(), 2);
        QCOMPARE(image.width(), 726);
        QCOMPARE(At(image, 520, 44), QColor(Qt::red));    // (260, 21.71) doubled
        QCOMPARE(At(image, 184, 111), QColor(Qt::blue));  // (92, 55.5) doubled
    }

    void spritesLookAsTheDotsAndFieldDrawnOneByOne() {
        const FieldChart chart = SampleSecondQuarter();
        const struct {
            double scale, ratio;
            Through through;
        } cases[] = {
            {1, 1, Through::kPainter},    {2, 1, Through::kPainter},     {1, 2, Through::kPainter},
            {1.37, 1, Through::kPainter}, {1.5, 2, Through::kPainter},   {1, 2, Through::kWidget},
            {1.37, 2, Through::kWidget},  {1.37, 1.5, Through::kWidget},
        };
        app::ChartSprites sprites;  // one cache for every scale, as a form keeps it
        for (const auto& c : cases) {
            const QImage drawn = Painted(chart, c.scale, nullptr, c.ratio, c.through);
            const QImage stamped = Painted(chart, c.scale, &sprites, c.ratio, c.through);
            QCOMPARE(stamped.size(), drawn.size());
            // The same dot drawn at the same place within a device pixel: the same pixels.
            int dotPixels = 0, differing = 0;
            for (int y = 0; y < drawn.height(); ++y) {
                for (int x = 0; x < drawn.width(); ++x) {
                    const QColor a = drawn.pixelColor(x, y);
                    dotPixels += a == QColor(Qt::red) || a == QColor(Qt::blue);
                    differing += a != stamped.pixelColor(x, y);
                }
            }
            QVERIFY2(dotPixels > 100, qPrintable(QString::number(dotPixels)));
            QVERIFY2(differing == 0, qPrintable(QString("scale %1 ratio %2: %3 pixels differ")
                                                    .arg(c.scale)
                                                    .arg(c.ratio)
                                                    .arg(differing)));
        }
    }

    void indoorFieldHasItsOwnPicture() {
        const QImage image = Painted(SampleSecondQuarter(true), 1);
        QCOMPARE(image.width(), 203);
        // The 50-yard field's goal lines are white at x 28 and 178, below the chart.
        QVERIFY(At(image, 28, 160).lightness() > 200);
        QVERIFY(At(image, 178, 160).lightness() > 200);
        QVERIFY(IsGrass(At(image, 100, 160)));
    }
};

QTEST_MAIN(ChartPainterTest)
#include "chart_painter_test.moc"
