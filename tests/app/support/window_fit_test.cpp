// The window fit check itself: it passes a window laid out with room to spare
// and names each way a window can fail to fit.
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "support/window_fit.h"

using tally::testing::FitProblems;

namespace {

// A small dialog laid out by its layouts: a group box holding a label and a
// spin box, and a button row.
std::unique_ptr<QDialog> LaidOut() {
    // The spoilers below find the spin box and the button by object name, but the label and the
    // group box by type alone, so the fixture must keep just one of each.
    auto dialog = std::make_unique<QDialog>();
    dialog->setWindowTitle("Fixture");
    auto* layout = new QVBoxLayout(dialog.get());
    auto* box = new QGroupBox("Down");
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(new QLabel("Resulting To Go"));
    auto* spin = new QSpinBox;
    spin->setObjectName("down");
    spin->setRange(1, 4);
    boxLayout->addWidget(spin);
    layout->addWidget(box);
    auto* ok = new QPushButton("&OK");
    ok->setObjectName("ok");
    layout->addWidget(ok);
    return dialog;
}

template <typename W>
W* Child(QDialog& dialog, const char* name) {
    return dialog.findChild<W*>(name);
}

}  // namespace

class WindowFitTest : public QObject {
    Q_OBJECT

  private slots:
    // The faults test expects exactly one problem per row, which holds only while the unspoiled
    // fixture has none, as checked here.
    void aLaidOutWindowFits() {
        auto dialog = LaidOut();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QVERIFY_FITS(*dialog);
    }

    // A window placed by hand that draws a box around a control it holds
    // itself: inside the box is no overlap, across its edge is.
    void aBoxAroundAControlOfTheWindow() {
        QWidget window;
        window.setWindowTitle("Placed");
        window.setFixedSize(300, 200);
        auto* box = new QGroupBox("Play By Play", &window);
        box->setGeometry(20, 20, 200, 100);
        auto* label = new QLabel("1st and 10", &window);
        label->resize(label->sizeHint());
        label->move(60, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY_FITS(window);
        // The box covers x 20 to 219, so from 190 the label has 30 pixels before it crosses the
        // right edge; the window's 300 pixels leave it 110 before it would stick out as a second
        // problem.
        label->move(190, 60);
        const QStringList problems = FitProblems(window);
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems[0].contains("QGroupBox \"Play By Play\" overlaps QLabel \"1st and 10\""),
                 qPrintable(problems[0]));
    }

    void eachFaultIsNamed_data() {
        using Spoil = std::function<void(QDialog&)>;
        QTest::addColumn<Spoil>("spoil");
        QTest::addColumn<QString>("expected");
        QTest::newRow("frame below the screen") << Spoil([](QDialog& d) {
            const QRect screen = d.screen()->availableGeometry();
            // Puts the top of the frame half a height above the screen's bottom edge, so about
            // half of it hangs below.
            d.move(screen.left() + 10, screen.bottom() - d.height() / 2);
        }) << "is not within the screen";
        QTest::newRow("two buttons on one place") << Spoil([](QDialog& d) {
            auto* other = new QPushButton("Cancel", &d);
            // The shift must stay within the layout's right margin, or sticking out of the window
            // would be a second problem.
            other->setGeometry(Child<QPushButton>(d, "ok")->geometry().translated(5, 0));
            other->show();
        }) << "QPushButton ok \"&OK\" overlaps QPushButton \"Cancel\"";
        QTest::newRow("a caption wider than its button") << Spoil([](QDialog& d) {
            auto* ok = Child<QPushButton>(d, "ok");
            // Pinned at its present width first, so that the longer caption cannot make the layout
            // widen the button.
            ok->setFixedWidth(ok->width());
            ok->setText("Choose the Visiting Team");
        }) << "its caption needs more room";
        QTest::newRow("digits under the arrows") << Spoil([](QDialog& d) {
            auto* spin = Child<QSpinBox>(d, "down");
            // The range comes first: five digits raise the minimum hint, and the width is then
            // fixed 8 pixels below it.
            spin->setRange(1, 99999);
            spin->setFixedWidth(spin->minimumSizeHint().width() - 8);
        }) << "QSpinBox down: it needs";
        QTest::newRow("a label shorter than its lines") << Spoil([](QDialog& d) {
            auto* label = d.findChild<QLabel*>();
            // The problem text shows each newline as the two characters \n and cuts the caption to
            // 27 characters plus dots: 12 + 2 + 11 + 2 is 27, so it ends just after "Hart\n".
            label->setText("Name: Otters\nCoach: Hart\nAssistant: Ames\n");
            label->setFixedHeight(label->fontMetrics().height() * 2);
        }) << "\"Name: Otters\\nCoach: Hart\\n...\": it needs";
        QTest::newRow("a control out of its box") << Spoil([](QDialog& d) {
            auto* box = d.findChild<QGroupBox*>();
            auto* stray = new QLabel("Ball On", box);
            // The label starts 10 pixels inside the box's right edge. Only the nearest holder that
            // cuts it is reported, so reaching past the window too would add no second problem.
            stray->move(box->width() - 10, 20);
            stray->show();
        }) << "QLabel \"Ball On\" sticks out of QGroupBox \"Down\"";
        QTest::newRow("not shown") << Spoil([](QDialog& d) { d.hide(); }) << "it is not shown";
    }
    void eachFaultIsNamed() {
        using Spoil = std::function<void(QDialog&)>;
        QFETCH(Spoil, spoil);
        QFETCH(QString, expected);
        auto dialog = LaidOut();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        spoil(*dialog);
        // Lets the event loop carry out pending layout and move events before the geometry is
        // read.
        QTest::qWait(50);
        const QStringList problems = FitProblems(*dialog);
        QVERIFY2(problems.size() == 1, qPrintable(problems.join("\n")));
        QVERIFY2(problems[0].contains(expected), qPrintable(problems[0]));
        QVERIFY(problems[0].startsWith("\"Fixture\" on "));
    }
};

QTEST_MAIN(WindowFitTest)
#include "window_fit_test.moc"
