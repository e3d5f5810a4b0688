#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle("Korvane (untitled)");
    w.showMaximized();
    return QApplication::exec();
}
