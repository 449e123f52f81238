#pragma once

// The preview of the user's test picture in a fixed rectangle of a window
// (the main window and the settings page). The picture is fitted to the
// rectangle's width and shown from a scroll origin. Which picture to show and
// when to repaint is the window's decision.

#include "render/picture.h"

class TestImageView : public Picture
{
public:
    explicit TestImageView(const QRect& view);

    const QRect& view() const { return m_view; }

    // Loads `name` from the "IMG" folder of the working folder.
    PictureLoad loadTestImage(const QString& name);

    // Draws the picture into the view from source origin `origin`: as many
    // rows as fill the view at its width. False, and nothing drawn, while no
    // picture is loaded.
    bool show(QPainter& painter, const QPoint& origin) const;

    // Fills `rect` with white.
    static void clear(QPainter& painter, const QRect& rect);

private:
    QRect m_view;
};
