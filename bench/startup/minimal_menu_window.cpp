// The second yardstick for the desktop program's start-up: the least a Qt
// Widgets program with a menu bar does before its main window is mapped. A
// menu bar's text needs the font configuration and the font database, and
// the bar asks the desktop for a global menu; the bare window needs neither.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Minimal Qt Widgets window with a menu bar");
    window.menuBar()->addMenu("&File")->addAction("E&xit");
    window.resize(640, 480);
    window.show();
    return app.exec();
}
