#pragma once

// The pictures on the program's icon buttons and in its title bar, drawn with
// a painter so that no picture files travel with the program: printing a
// sheet, starting a gray balance, starting a gray tone, the settings, and the
// program's own window icon. Which button shows which picture, and its
// caption, is left to the forms.

#include <QIcon>
#include <QImage>

class ButtonIcons
{
public:
    // The pictures are drawn for this side and scale well to others.
    static constexpr int Side = 32;

    static QIcon print();
    static QIcon grayBalance();
    static QIcon grayTone();
    static QIcon settings();
    static QIcon window();
    // The window icon's picture drawn afresh at any side, for the icon files
    // the desktop's menu shows.
    static QImage windowPicture(int side);
};
