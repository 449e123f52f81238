#pragma once

// The settings page's view of the test picture: the picture fitted to the
// view's width, drawn off screen and copied to the screen, from a vertical
// offset that a scroll bar beside it controls. The view keeps the bar's range
// and position to the picture and applies the scroll rule: a line is 20
// pixels, a page goes straight to the top or the bottom, the thumb goes where
// it is dragged. Which picture to show and telling the user about a failed
// load are the page's.

#include "render/offscreen_canvas.h"
#include "render/test_image_view.h"

#include <QAbstractSlider>
#include <QPointer>
#include <QWidget>

class QScrollBar;

class ScrolledTestImage : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize AreaSize{340, 346};
    static constexpr int LineStep = 20;

    explicit ScrolledTestImage(QWidget* parent = nullptr);

    // The bar that scrolls this view, a widget of the same page.
    void setScrollBar(QScrollBar* bar);

    // Loads `name` from the shared "IMG" folder and shows it from its top;
    // what the load came to. After a failure nothing is shown.
    PictureLoad loadTestImage(const QString& name);

    // The vertical offset in view pixels, and its greatest value: how much
    // taller the fitted picture is than the view.
    int offset() const { return m_offset; }
    int maxOffset() const;

    // Where an action of the scroll bar leaves the offset: `requested` is
    // the position the bar itself reports (the thumb's), used for moves.
    static int scrolledOffset(QAbstractSlider::SliderAction action, int current, int requested,
                              int maximum);

    const TestImageView& view() const { return m_view; }

    QSize sizeHint() const override { return AreaSize; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void barActed(int action);
    void setOffset(int offset);
    void updateBar();

    // The picture lies inside the frame of the view.
    TestImageView m_view{QRect(QPoint(1, 1), AreaSize - QSize(2, 2))};
    OffscreenCanvas m_canvas;
    QPointer<QScrollBar> m_bar;
    int m_offset = 0;
};
