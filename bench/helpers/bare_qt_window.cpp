// The least a Qt Widgets program does before its user sees it: an empty
// window of the main window's size, shown, and the event loop running. Once
// the loop runs, it writes one byte to the descriptor named by its argument,
// so that the program starting it knows the window is up.
// Usage: bare_qt_window <descriptor>

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const int ready = std::atoi(argv[1]);
    QApplication app(argc, argv);
    QWidget window;
    window.resize(750, 530);
    window.show();
    QTimer::singleShot(0, [ready] {
        const char up = 1;
        if (::write(ready, &up, 1) != 1)
            QApplication::exit(1);
    });
    return QApplication::exec();
}
