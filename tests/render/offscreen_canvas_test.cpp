/*
 * Checks that OffscreenCanvas hands out no painter before create, keeps its first 650 by 500
 * surface when create is called again, clips drawing to the rectangle passed to begin, stretches
 * that rectangle into the target in present, and clears to white on each begin.
 */
#include "render/offscreen_canvas.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

TEST(OffscreenCanvas, DrawsOnlyInsideTheBegunRectangleAndCopiesIt)
{
    OffscreenCanvas canvas;
    EXPECT_EQ(canvas.begin(QRect(0, 0, 10, 10)), nullptr) << "nothing to draw on yet";
    ASSERT_TRUE(canvas.create());
    ASSERT_TRUE(canvas.create(10, 10)) << "a second create keeps the first surface";
    EXPECT_EQ(canvas.image().size(), QSize(650, 500));

    QPainter* painter = canvas.begin(QRect(100, 50, 40, 20));
    ASSERT_NE(painter, nullptr);
    // The fill covers the whole surface, so only clipping can keep the pixels outside the
    // rectangle white.
    painter->fillRect(QRect(0, 0, 650, 500), Qt::black); // clipped to the rectangle
    EXPECT_EQ(canvas.width(), 40);
    EXPECT_EQ(canvas.height(), 20);

    QImage screen(80, 40, QImage::Format_RGB32);
    screen.fill(Qt::red);
    QPainter onScreen(&screen);
    // The 40 by 20 rectangle is doubled to 80 by 40; black at both far corners shows that none of
    // the red target is left uncovered.
    canvas.present(onScreen, QRect(0, 0, 80, 40)); // stretched to twice the size
    onScreen.end();
    EXPECT_EQ(screen.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(screen.pixel(79, 39), qRgb(0, 0, 0));
    // The rectangle spans columns 100 to 139 and rows 50 to 69, so (99, 50) and (100, 70) are the
    // first pixels outside it.
    EXPECT_EQ(canvas.image().pixel(99, 50), qRgb(255, 255, 255));
    EXPECT_EQ(canvas.image().pixel(100, 70), qRgb(255, 255, 255));

    // The next drawing starts from white again.
    canvas.begin(QRect(100, 50, 40, 20));
    // (110, 60) was painted black above, so white here means begin cleared it.
    EXPECT_EQ(canvas.image().pixel(110, 60), qRgb(255, 255, 255));
}

} // namespace
