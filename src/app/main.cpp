// Starts the desktop program.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Football Tallyfold");
    window.show();
    return app.exec();
}
