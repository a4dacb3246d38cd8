// Kept pictures: a kept push button, group box or scoreboard digit shows the
// pixels Qt's own would show, in every state, after its state, text or value
// changed since its last paint, and on a picture of another ratio than its
// screen's.
#include <QGroupBox>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "app/scoring/digit_display.h"
#include "app/widgets/kept_picture.h"

using tally::app::DigitDisplay;
using tally::app::KeptButton;
using tally::app::KeptGroupBox;

namespace {

// A plain window holding one widget, as the scoring form holds its buttons.
struct Holder {
    QWidget window;
    QWidget* child = nullptr;

    template <class W>
    explicit Holder(std::unique_ptr<W> made) {
        window.resize(160, 60);
        child = made.release();
        child->setParent(&window);
        child->setGeometry(7, 9, 121, 33);
    }

    QImage Shot(double ratio) {
        QImage image((window.size() * ratio), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::magenta);  // what shows where nothing paints
        window.render(&image);
        return image;
    }
};

int Differing(const QImage& a, const QImage& b) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    return differing;
}

using Change = std::function<void(QWidget&)>;

void SetText(QWidget& w, const QString& text) {
    if (auto* button = qobject_cast<QPushButton*>(&w))
        button->setText(text);
    if (auto* box = qobject_cast<QGroupBox*>(&w))
        box->setTitle(text);
}

}  // namespace

class KeptPictureTest : public QObject {
    Q_OBJECT

  private slots:
    void keptWidgetsShowWhatQtsOwnShowAfterEachChange() {
        const Change nothing = [](QWidget&) {};
        const struct {
            const char* what;
            bool box;
            Change change;
        } cases[] = {
            {"a button as made", false, nothing},
            {"a button captioned anew", false, [](QWidget& w) { SetText(w, "&Field Goal"); }},
            {"a button disabled", false, [](QWidget& w) { w.setEnabled(false); }},
            {"a button held down", false,
             [](QWidget& w) { static_cast<QPushButton&>(w).setDown(true); }},
            {"a button made the default", false,
             [](QWidget& w) { static_cast<QPushButton&>(w).setDefault(true); }},
            {"a button resized", false, [](QWidget& w) { w.resize(90, 27); }},
            {"a box as made", true, nothing},
            {"a box titled anew", true, [](QWidget& w) { SetText(w, "Drive Summary"); }},
            {"a box disabled", true, [](QWidget& w) { w.setEnabled(false); }},
        };
        for (const auto& c : cases) {
            for (const double ratio : {1.0, 2.0, 1.5}) {
                Holder kept(
                    c.box ? std::unique_ptr<QWidget>(new KeptGroupBox("Play By Play", nullptr))
                          : std::unique_ptr<QWidget>(new KeptButton("&Rush", nullptr)));
                Holder own(c.box ? std::unique_ptr<QWidget>(new QGroupBox("Play By Play"))
                                 : std::unique_ptr<QWidget>(new QPushButton("&Rush")));
                kept.Shot(ratio);  // the picture as made is kept
                c.change(*kept.child);
                c.change(*own.child);
                const QImage shown = kept.Shot(ratio);
                const QImage expected = own.Shot(ratio);
                QVERIFY2(shown.size() == expected.size(), c.what);
                const int differing = Differing(shown, expected);
                QVERIFY2(differing == 0, qPrintable(QString("%1 at %2: %3 pixels differ")
                                                        .arg(c.what)
                                                        .arg(ratio)
                                                        .arg(differing)));
            }
        }
    }

    void aDigitDisplayShowsItsNewValue() {
        QWidget window;
        window.resize(60, 40);
        auto* display = new DigitDisplay(2, &window);
        display->setGeometry(5, 5, 48, 30);
        const auto shot = [&] {
            QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::magenta);
            window.render(&image);
            return image;
        };
        display->SetValue(31);
        const QImage thirtyOne = shot();
        display->SetValue(16);
        const QImage sixteen = shot();
        QVERIFY(Differing(thirtyOne, sixteen) > 0);
        display->SetValue(31);
        QCOMPARE(Differing(shot(), thirtyOne), 0);
    }
};

QTEST_MAIN(KeptPictureTest)
#include "kept_picture_test.moc"
