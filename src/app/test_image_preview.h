#pragma once

// The preview of the user's test picture in the main window: a small likeness
// of the printed test sheet with the picture in its frame, drawn off screen
// first and then copied to the widget. It loads the picture it is asked for
// and reports the loader's result; telling the user about a failure is the
// main window's.

#include "render/offscreen_canvas.h"
#include "render/test_image_view.h"

#include <QWidget>

class TestImagePreview : public QWidget
{
    Q_OBJECT

public:
    // The preview area and, inside it, the rectangle the picture is shown in.
    static constexpr QSize AreaSize{289, 405};
    static constexpr QRect PictureRect{10, 110, 269, 265};

    // What the preview shows of one picture: the picture, what loading it
    // came to, and the sheet drawn with it at one device pixel ratio.
    struct Sheet
    {
        TestImageView view{PictureRect};
        PictureLoad load = PictureLoad::failedQuietly();
        QImage drawing;
    };

    explicit TestImagePreview(QWidget* parent = nullptr);

    // Loads `name` from the shared "IMG" folder and draws the sheet with it
    // and `logo` (Artwork::logo(), drawn beforehand: it has text) at `ratio`.
    // It touches no widget and no font, so that a window can have it made
    // on another thread while it builds itself: decoding and stretching the
    // picture is most of its first paint.
    static Sheet drawnSheet(const QString& name, const QImage& logo, qreal ratio);

    // Shows a sheet from drawnSheet(); what its load came to.
    PictureLoad show(Sheet sheet);

    // Loads `name` from the shared "IMG" folder and repaints; what the load
    // came to.
    PictureLoad loadTestImage(const QString& name);

    const TestImageView& view() const { return m_view; }

    QSize sizeHint() const override { return AreaSize; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TestImageView m_view{PictureRect};
    OffscreenCanvas m_canvas;
    // The sheet with the picture at the ratio it was last drawn at.
    QImage m_sheet;
};
