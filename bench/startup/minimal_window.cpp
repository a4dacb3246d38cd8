// The yardstick for the desktop program's start-up: the least a Qt Widgets
// program does before its main window is mapped.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Minimal Qt Widgets window");
    window.resize(640, 480);
    window.show();
    return app.exec();
}
