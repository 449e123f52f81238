// The previews on a high-density screen. This program runs twice, with
// QT_SCALE_FACTOR 2 and 1.5 (see the folder's CMakeLists.txt): each preview
// must come out at the screen's own pixels, with its edges one device pixel
// sharp rather than enlarged from a picture of logical pixels. At those
// scales the offscreen screen (800 x 600 pixels) is smaller than a page: the
// window must fit it and scroll the page.

#include "app/main_window_fixture.h"
#include "app/test_image_preview.h"
#include "engine/balance_state.h"
#include "engine/paper_table.h"
#include "pages/common/gray_strip_preview.h"
#include "render/picture.h"

#include <QDir>
#include <QImage>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtMath>
#include <gtest/gtest.h>

namespace {

class HighDensityTest : public ::testing::Test
{
protected:
    HighDensityTest() { QDir::setCurrent(QStringLiteral(QUILL_WORKDIR)); }
    ~HighDensityTest() override { QDir::setCurrent(m_previous); }

    // What the widget shows, at the pixels of the screen it is on.
    static QImage shown(QWidget& widget)
    {
        widget.show();
        return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    static void expectScreenPixels(const QImage& image, const QSize& logical, qreal ratio)
    {
        ASSERT_GT(ratio, 1.0) << "the program must run with QT_SCALE_FACTOR above 1";
        EXPECT_EQ(image.devicePixelRatio(), ratio);
        EXPECT_EQ(image.width(), qCeil(logical.width() * ratio));
        EXPECT_EQ(image.height(), qCeil(logical.height() * ratio));
    }

    QString m_previous = QDir::currentPath();
};

TEST_F(HighDensityTest, TheTestPicturePreviewIsDrawnAtTheScreensPixels)
{
    TestImagePreview preview;
    ASSERT_EQ(preview.loadTestImage(QStringLiteral("SamplePic.jpg")), PictureLoad::loaded());
    const QImage image = shown(preview);
    const qreal ratio = preview.devicePixelRatioF();
    expectScreenPixels(image, TestImagePreview::AreaSize, ratio);

    // Between the first two gray steps of the sheet's header (black, then
    // gray 13 from logical x 23 on) every device pixel is one or the other:
    // an enlarged picture would blend them.
    const int y = qFloor(63 * ratio);
    const QRgb black = qRgb(0, 0, 0);
    const QRgb next = qRgb(13, 13, 13);
    EXPECT_EQ(image.pixel(qFloor(16 * ratio), y), black);
    EXPECT_EQ(image.pixel(qCeil(30 * ratio), y), next);
    for (int x = qFloor(16 * ratio); x <= qCeil(30 * ratio); ++x) {
        const QRgb pixel = image.pixel(x, y);
        EXPECT_TRUE(pixel == black || pixel == next) << "x " << x << ": " << std::hex << pixel;
    }
}

TEST_F(HighDensityTest, TheStripPreviewIsDrawnAtTheScreensPixels)
{
    PaperTable papers(QUILL_WORKDIR);
    ASSERT_TRUE(papers.Load("Lumen 7000"));
    PaperRecord paper;
    ASSERT_TRUE(papers.FindRecord(papers.paperList().at(0).key, paper));
    BalanceState state(paper);
    state.Load(nullptr, nullptr, BalanceMode::Adjust);

    GrayStripPreview preview;
    preview.resize(GrayStripRenderer::ScreenWidth, GrayStripRenderer::ScreenHeight);
    preview.setStrips(GrayStripRenderer::ofBalance(state, GrayStripRenderer::BalancePoints::Main));
    const QImage image = shown(preview);
    const qreal ratio = preview.devicePixelRatioF();
    expectScreenPixels(image, preview.size(), ratio);

    // The fine ramp starts at logical column 10 with its darkest cell: its
    // edge against the white margin is one device pixel, not a blend.
    const int y = qFloor(25 * ratio);
    int edge = 0;
    while (edge < image.width() && image.pixel(edge, y) == qRgb(255, 255, 255))
        ++edge;
    EXPECT_GE(edge, qFloor(10 * ratio));
    EXPECT_LE(edge, qCeil(10 * ratio));
    EXPECT_EQ(image.pixel(edge + 1, y), image.pixel(edge, y));
}

TEST(HighDensityWindow, TheWindowFitsTheScreenAndScrollsThePageItHasNoRoomFor)
{
    MainWindowSetup setup;
    ASSERT_TRUE(setup.open());
    MainWindow& window = setup.window();
    const QSize room = window.screen()->availableGeometry().size();
    EXPECT_LE(window.width(), room.width());
    EXPECT_LE(window.height(), room.height());
    EXPECT_EQ(setup.page()->size(), QSize(750, 530)) << "the page keeps its size";
    auto* scroller = window.findChild<QScrollArea*>();
    ASSERT_NE(scroller, nullptr);
    ASSERT_LT(scroller->viewport()->height(), 530) << "a screen with no room for the page";
    EXPECT_GT(scroller->verticalScrollBar()->maximum(), 0);
    // The bottom buttons are reached by scrolling to them.
    QWidget* quit = setup.widget("quitButton");
    scroller->ensureWidgetVisible(quit);
    const QRect shown(quit->mapTo(scroller->viewport(), QPoint()), quit->size());
    EXPECT_TRUE(scroller->viewport()->rect().contains(shown));
}

} // namespace
