#pragma once

// Where a dialog opens and how narrow it may be: centred over the window it
// belongs to (or the screen when it belongs to none, or to a window not yet
// shown - the main window's start-up messages), and never so narrow that a
// window manager cuts its title. Layout of the dialog's own contents is left
// to the dialog.

#include <QString>

class QDialog;
class QMessageBox;
class QWidget;

class DialogPlacement
{
public:
    // The width a window needs for its title bar to show `title` whole: the
    // text in a bold title font, and room for the icon and the buttons.
    static int titleWidth(const QString& title);

    // Makes a message box at least as wide as its title needs. Message boxes
    // size themselves and ignore a minimum width, so the room is an empty
    // row of their own layout.
    static void fitTitle(QMessageBox& box);

    // Moves `dialog` (sized already) so that its centre lies over `owner`'s
    // window when that is shown, else over the middle of the screen.
    static void centreOver(QDialog& dialog, const QWidget* owner);
};
