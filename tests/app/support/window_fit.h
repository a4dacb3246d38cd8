// Does a shown window fit its screen? Its frame lies within the screen's
// available geometry, no two visible controls overlap, no control sticks out of
// the widget that holds it, and no caption, text or digits are cut short.
//
// The screen: a test file named *_fit_test.cpp runs once on each screen of
// tests/app/support/screens (1024x576, 1280x720, 1366x768 and 2560x1440 at
// 200 %). Qt 6.4's offscreen platform takes its screens from a JSON file,
// QT_QPA_PLATFORM=offscreen:configfile=FILE, read once when the application
// starts (changing them later needs Qt's private headers), so the build gives
// each run its own file and names the screen in TALLYFOLD_FIT_SCREEN; the check
// fails when the screen Qt made is not that one. 200 % is a logical DPI of
// 192 over the base 96: Qt then scales by 2 as on X11 or Windows, and the
// available geometry is 1280x720 device-independent pixels.
//
// The offscreen frame is 2 pixels each side, with no title bar or task bar;
// a window that fits here has at most that much less room on a desktop.
//
//     dialog.show();
//     QVERIFY_FITS(dialog);
#pragma once

#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace tally::testing {

// The screen this run was given ("1024x576", "2560x1440@2x"); empty outside
// the fit runs.
QString FitScreenName();

// Shows `window` and waits until it is on the screen; false when it never is.
inline bool ShowForFit(QWidget& window) {
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

// What keeps a shown `window` from fitting, one line each naming the window
// and the screen; empty when it fits. A window that is not shown does not fit.
QStringList FitProblems(const QWidget& window);

}  // namespace tally::testing

// Fails the running test with every problem of `window` as it is shown now.
#define QVERIFY_FITS(window)                                                   \
    do {                                                                       \
        const QStringList fitProblems_ = tally::testing::FitProblems(window);  \
        QVERIFY2(fitProblems_.isEmpty(), qPrintable(fitProblems_.join("\n"))); \
    } while (false)
