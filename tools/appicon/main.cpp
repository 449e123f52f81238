// Writes the program's icon for the desktop's menu: the picture of its window
// icon, drawn afresh at each size of the hicolor icon theme, as
// <folder>/<side>x<side>/apps/quillmere.png. Drawing at each size, rather than
// scaling one picture, keeps the small ones crisp and the large ones sharp.

#include "render/button_icons.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    // The painter needs the application's fonts and colours set up, though
    // no window is ever opened.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString sizeFolder = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(side);
        const QString file = sizeFolder + QStringLiteral("/quillmere.png");
        if (!QDir().mkpath(sizeFolder) || !ButtonIcons::windowPicture(side).save(file, "PNG")) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(file));
            return 1;
        }
    }
    return 0;
}
