#include "engine/amount_scale.h"
#include "engine/balance_state.h"
#include "engine/editable_curve.h"
#include "engine/offset_scale.h"
#include "engine/paper_table.h"
#include "engine/rounding.h"
#include "render/gray_strip_renderer.h"
#include "render/strip_painter.h"
#include "render/strip_scale.h"
#include "strings/string_ids.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

using Tables = GrayStripData::TableSet;

const QRgb White = qRgb(255, 255, 255);
const QRgb FrameGray = qRgb(160, 160, 160);

// The preview strips run from column 10 (position 200, 100 % gray) to column
// 410 (position 0, white), two pixels per position.
int screenX(int n)
{
    return 10 + 2 * (200 - n);
}

QRgb through(const Tables& tables, int v)
{
    return qRgb(tables[0][v], tables[1][v], tables[2][v]);
}

// The preview as a page shows it. The image starts red so that a part the
// renderer leaves unpainted shows up.
QImage screen(const GrayStripRenderer& renderer)
{
    QImage image(GrayStripRenderer::ScreenWidth, GrayStripRenderer::ScreenHeight,
                 QImage::Format_RGB32);
    image.fill(Qt::red);
    QPainter painter(&image);
    renderer.drawScreen(painter, image.rect());
    return image;
}

QImage blank(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

bool allWhite(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != White)
                return false;
    return true;
}

int countPixels(const QImage& image, const QRect& area, QRgb colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    return count;
}

// Text is drawn smoothed: its pixels only come close to the text colour.
int countNear(const QImage& image, const QRect& area, QRgb colour)
{
    const auto near = [](int a, int b) { return std::abs(a - b) < 64; };
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            count += near(qRed(p), qRed(colour)) && near(qGreen(p), qGreen(colour)) &&
                             near(qBlue(p), qBlue(colour))
                         ? 1
                         : 0;
        }
    return count;
}

// --- Strip scale ---------------------------------------------------------------------------

TEST(StripScale, PositionsCellsAndTicks)
{
    const StripScale preview(10, 5, 410, 45);
    EXPECT_DOUBLE_EQ(preview.factor(), 1.0);
    struct Case
    {
        const char* name;
        StripScale scale;
        int n;
        int w;
        int x;
        QRect cell;
    };
    const Case cases[] = {
        {"darkest position on the left edge", preview, 200, 1, 10, QRect(10, 5, 1, 40)},
        {"one position is two pixels around its column", preview, 100, 1, 210,
         QRect(209, 5, 2, 40)},
        {"white cut at the right edge", preview, 0, 1, 410, QRect(409, 5, 1, 40)},
        {"5 % cells are 20 pixels wide", preview, 90, 10, 230, QRect(220, 5, 20, 40)},
        {"first 5 % cell cut at the left edge", preview, 200, 10, 10, QRect(10, 5, 10, 40)},
        {"marker cell", preview, 40, 4, 330, QRect(326, 5, 8, 40)},
        {"control point cell", preview, 20, 2, 370, QRect(368, 5, 4, 40)},
        // 500 pixels: a position is 2.5 pixels, so a one-position cell is
        // 3 pixels, an odd number, and moves a further 3 pixels left.
        {"odd cell width", StripScale(0, 0, 500, 10), 100, 1, 250, QRect(246, 0, 3, 10)},
        {"printer page", StripScale(300, 100, 4267, 400), 150, 10, 300 + 992,
         QRect(300 + 992 - 99, 100, 198, 300)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.scale.x(c.n), c.x);
        EXPECT_EQ(c.scale.cell(c.n, c.w), c.cell);
    }

    EXPECT_EQ(preview.tickLength(180), 8) << "every 10 %";
    EXPECT_EQ(preview.tickLength(190), 5) << "every 5 %";
    EXPECT_EQ(preview.tickLength(198), 3);
    EXPECT_EQ(StripScale(0, 0, 4000, 10).tickLength(180), 80) << "ticks grow with the strip";

    const StripScale none(50, 0, 50, 10);
    EXPECT_TRUE(none.isEmpty());
    EXPECT_TRUE(none.cell(100, 1).isEmpty());
}

// --- Drawing steps ---------------------------------------------------------------------------

TEST(StripPainter, FontsScaleWithTheStripNotTheDevice)
{
    const QFont font = StripPainter::stripFont(Str::DialogFont, 80);
    EXPECT_EQ(font.pixelSize(), 11) << "8 points on a 96 dpi screen";
    EXPECT_EQ(StripPainter::stripFont(Str::ChartFont, 794).pixelSize(), 106);
    const QString family = QFontInfo(font).family();
    EXPECT_TRUE(family == QStringLiteral("MS Sans Serif") ||
                family == QStringLiteral("Liberation Sans"))
        << family.toStdString();
}

TEST(StripPainter, TicksAndLabelsOnThePreviewStrip)
{
    const QRgb Gray = qRgb(128, 128, 128);
    const StripScale scale(10, 5, 410, 45);
    for (const auto style : {StripPainter::LabelStyle::Percent, StripPainter::LabelStyle::Value}) {
        SCOPED_TRACE(style == StripPainter::LabelStyle::Percent ? "percent" : "value");
        QImage image = blank(420, 60);
        QPainter painter(&image);
        painter.fillRect(QRect(10, 5, 400, 40), Gray);
        const QPen pen(Qt::green);
        painter.setPen(pen);
        StripPainter(painter).ticks(scale, 2, style);
        EXPECT_EQ(painter.pen(), pen) << "the painter is left as it was";
        painter.end();

        // A tick of length l covers the bottom row and the l - 1 rows above it.
        struct Tick
        {
            int n;
            int length;
            QRgb colour;
        };
        for (const Tick t :
             {Tick{180, 8, White}, Tick{190, 5, White}, Tick{198, 3, White}, Tick{82, 3, White},
              Tick{80, 8, qRgb(0, 0, 0)}, Tick{40, 8, qRgb(0, 0, 0)}}) {
            SCOPED_TRACE(t.n);
            const int x = screenX(t.n);
            for (int y = 45 - t.length + 1; y <= 45; ++y)
                EXPECT_EQ(image.pixel(x, y), t.colour) << "row " << y;
            EXPECT_EQ(image.pixel(x, 45 - t.length), Gray);
            EXPECT_EQ(image.pixel(x + 1, 44), Gray) << "one pixel wide";
        }

        // Labels sit 12 pixels above the top of their tick (row 37), in the
        // tick's colour: "90%" / "26" white on the dark side, "10%" / "230" black.
        const int labelTop = 37 - 12;
        EXPECT_GT(countNear(image, QRect(screenX(180) - 9, labelTop, 30, 12), White), 5);
        EXPECT_GT(countNear(image, QRect(screenX(20) - 9, labelTop, 30, 12), qRgb(0, 0, 0)), 5);
        const QRect rightOfStrip(411, 0, 9, 60);
        if (style == StripPainter::LabelStyle::Percent) {
            // Neither 0 % nor 100 % is labelled.
            EXPECT_TRUE(allWhite(image, rightOfStrip));
            EXPECT_EQ(countNear(image, QRect(10, labelTop, 8, 12), White), 0);
        } else {
            // "255" ends before the strip's right edge, "0" starts just inside the left edge.
            EXPECT_TRUE(allWhite(image, rightOfStrip));
            EXPECT_GT(countNear(image, QRect(392, labelTop, 18, 12), qRgb(0, 0, 0)), 5);
            EXPECT_GT(countNear(image, QRect(11, labelTop, 8, 12), White), 5);
        }
    }
}

TEST(StripPainter, EmptyStripsDrawNothing)
{
    QImage image = blank(100, 100);
    QPainter painter(&image);
    StripPainter strips(painter);
    const StripScale none(50, 10, 50, 90);
    Tables tables{};
    GrayStripData::PatchNumbers patches{};
    patches.fill(46);
    strips.tableRamp(none, tables, 0, 1);
    strips.ticks(none, 2, StripPainter::LabelStyle::Value);
    strips.pointMarkers(none, patches, {}, tables);
    strips.chartNumbers(none, patches, StripPainter::NumberPlace::Below);
    strips.blackPointLine(none, 10);
    painter.end();
    EXPECT_TRUE(allWhite(image, image.rect()));
}

// --- Balance variant ------------------------------------------------------------------------

class BalanceStrips : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PaperTable table(QUILL_WORKDIR);
        ASSERT_TRUE(table.Load("Lumen 7000"));
        ASSERT_TRUE(table.FindRecord(table.paperList().front().key, m_paper));
        m_state.Load(nullptr, nullptr, BalanceMode::Adjust);
        for (int k : BalanceState::MainPoints)
            m_state.RegenerateLattice(k, StepChoice::Standard);
        EXPECT_TRUE(m_state.SelectPatch(9, 12)); // away from the paper's own colour at 45 %
    }

    // The level of every position: ten steps between neighbouring gray points.
    int level(int n) const
    {
        const BalanceState::PointLevels lv = m_state.GetPointLevels();
        if (n == 200)
            return lv[20];
        const int k = n / 10;
        return roundHalfAway(lv[k] - (lv[k] - lv[k + 1]) * 0.1 * (n % 10));
    }

    PaperRecord m_paper;
    BalanceState m_state{m_paper};
};

TEST_F(BalanceStrips, FourPointPreview)
{
    GrayStripRenderer renderer;
    renderer.fillFromBalance(m_state, GrayStripRenderer::BalancePoints::Main);
    const QImage image = screen(renderer);
    const Tables current = m_state.GetCurrentTables();

    // S1: every position through the current correction.
    for (int n : {200, 199, 137, 90, 41, 1, 0}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(image.pixel(std::min(screenX(n), 409), 10), through(current, level(n)));
    }
    // S2: 5 % cells, 20 pixels centred on their position.
    for (int x = 220; x < 240; ++x)
        EXPECT_EQ(image.pixel(x, 60), through(current, level(90))) << x;
    EXPECT_EQ(image.pixel(219, 60), through(current, level(100)));
    EXPECT_EQ(image.pixel(240, 60), through(current, level(80)));
    // S3: markers of the four main points; only the 20 % one is framed.
    EXPECT_EQ(image.pixel(screenX(40) - 4, 85), FrameGray);
    EXPECT_EQ(image.pixel(screenX(40) + 3, 124), FrameGray);
    EXPECT_EQ(image.pixel(screenX(40), 100), through(current, level(40)));
    for (int k : {9, 14, 18}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(image.pixel(screenX(10 * k) - 4, 85), through(current, level(10 * k)));
        EXPECT_EQ(image.pixel(screenX(10 * k) + 3, 124), through(current, level(10 * k)));
    }
    EXPECT_EQ(image.pixel(screenX(50), 100), White) << "no marker where no point is in use";
    // Four-point mode draws nothing below the markers; the rest is background.
    EXPECT_TRUE(allWhite(image, QRect(0, 125, 416, 109)));
    EXPECT_TRUE(allWhite(image, QRect(0, 0, 416, 5)));
    EXPECT_TRUE(allWhite(image, QRect(0, 0, 10, 234)));
    // The white end's tick stands on column 410, just right of the last cell.
    EXPECT_EQ(image.pixel(410, 44), qRgb(0, 0, 0));
    EXPECT_TRUE(allWhite(image, QRect(411, 0, 5, 234)));
}

TEST_F(BalanceStrips, ExtraPointModeWithAndWithoutExtraPoints)
{
    m_state.Commit();
    EXPECT_TRUE(m_state.SelectPatch(14, 80)); // the comparison keeps the committed curves
    const Tables committed = m_state.GetCommittedTables();
    const int black = m_state.GetPointLevels()[20];
    const QRect extraStrip(10, 125, 400, 30); // below the markers' strip

    GrayStripRenderer renderer;
    renderer.fillFromBalance(m_state, GrayStripRenderer::BalancePoints::MainAndExtra);
    QImage image = screen(renderer);
    EXPECT_TRUE(allWhite(image, extraStrip)) << "no extra points, no markers";
    // S5: the committed correction from the paper's black point to white.
    for (int n : {200, 120, 0}) {
        SCOPED_TRACE(n);
        const int v = black + roundHalfAway((200 - n) * (255 - black) * 0.005);
        EXPECT_EQ(image.pixel(std::min(screenX(n), 409), 180), through(committed, v));
    }

    m_state.AddExtraPoint(6);  // 30 %: light, framed
    m_state.AddExtraPoint(16); // 80 %: dark, not framed
    renderer.fillFromBalance(m_state, GrayStripRenderer::BalancePoints::MainAndExtra);
    image = screen(renderer);
    EXPECT_EQ(image.pixel(screenX(60) - 4, 154), FrameGray);
    EXPECT_NE(image.pixel(screenX(160) - 4, 154), FrameGray);
    EXPECT_NE(image.pixel(screenX(160) - 4, 154), White);
    EXPECT_EQ(image.pixel(screenX(60), 100), White) << "extra points stay off the main strip";
    EXPECT_EQ(renderer.extraPatchNumbers()[6], 46);
    EXPECT_EQ(renderer.mainPatchNumbers()[6], 0);
    EXPECT_EQ(renderer.mainPatchNumbers()[9], 12);
}

TEST_F(BalanceStrips, TablesForTheReferenceImage)
{
    GrayStripRenderer renderer;
    renderer.fillFromBalance(m_state, GrayStripRenderer::BalancePoints::Main);
    const GrayStripRenderer::LevelTable table = renderer.levelTable();
    for (int n = 0; n <= 200; ++n)
        EXPECT_EQ(table[n], level(n)) << n;
    EXPECT_EQ(table[0], 255);
    const GrayStripRenderer::PatchNumbers expected = {0, 0, 0, 0,  46, 0, 0, 0,  0, 12, 0,
                                                      0, 0, 0, 46, 0,  0, 0, 46, 0, 0};
    EXPECT_EQ(renderer.mainPatchNumbers(), expected);
}

// Chart numbers on a page 800 pixels wide: factor 2, the header band 80
// high, so the main points' strip runs from row 280 to 320 and the extra
// points' strip from 320 to 360.
TEST_F(BalanceStrips, PrintedChartNumbers)
{
    m_state.AddExtraPoint(6);
    GrayStripRenderer renderer;
    renderer.fillFromBalance(m_state, GrayStripRenderer::BalancePoints::MainAndExtra);
    QImage printed = blank(900, 420);
    {
        QPainter painter(&printed);
        renderer.drawPrint(painter, 50, 0, 850, 80);
    }

    // The same numbers drawn by hand where they belong: darkest point first
    // as chart 3, text 21 pixels high, 60 pixels right of its 10-position cell.
    QImage expected = blank(900, 420);
    {
        QPainter painter(&expected);
        painter.setFont(StripPainter::stripFont(Str::ChartFont, 160));
        const int ascent = painter.fontMetrics().ascent();
        struct Number
        {
            int k;
            const char* text;
            int top;
        };
        const Number numbers[] = {
            {18, "346", 320}, {14, "246", 320},     {9, "112", 320},
            {4, "046", 320},  {6, "346", 320 - 24}, // extra points: above their strip
        };
        for (const Number& number : numbers) {
            const int cellLeft = 50 + 4 * (200 - 10 * number.k) - 20;
            painter.drawText(QPoint(cellLeft + 60, number.top + ascent), number.text);
        }
    }
    const QRect numbersArea(0, 280, 900, 140);
    EXPECT_EQ(printed.copy(numbersArea), expected.copy(numbersArea));
    EXPECT_TRUE(allWhite(printed, QRect(0, 113, 900, 167))) << "no ramps on paper";
}

// --- Level-list variant and the black point line --------------------------------------------

TEST(LevelListStrips, BlackPointLineAndLevelTable)
{
    GrayStripRenderer::PaperLevels levels{};
    for (int i = 0; i < 20; ++i)
        levels[i] = std::uint8_t(240 - 12 * i); // the last one, 100 %, at level 12
    GrayStripRenderer renderer;
    renderer.fillFromLevels(levels);
    const GrayStripRenderer::LevelTable table = renderer.levelTable();
    EXPECT_EQ(table[0], 255);
    EXPECT_EQ(table[5], 248) << "255 - 15 * 0.5 = 247.5, halves away from zero";
    EXPECT_EQ(table[10], 240);
    EXPECT_EQ(table[200], 12);

    EXPECT_TRUE(allWhite(screen(renderer), QRect(0, 0, 416, 234))) << "background only";

    // 765 pixels wide: the line is 1 pixel, from 3 pixels per level right of
    // the left edge at the band's top down to the left edge at its bottom.
    // The header band is 100 high, so the line's band is rows 110..139. Which
    // of the two end pixels a line includes is the device's choice.
    QImage printed = blank(900, 400);
    {
        QPainter painter(&printed);
        renderer.drawPrint(painter, 100, 0, 865, 100);
    }
    const QRgb Black = qRgb(0, 0, 0);
    EXPECT_GE(countPixels(printed, QRect(100 + 3 * 12 - 1, 110, 2, 1), Black), 1);
    EXPECT_GE(countPixels(printed, QRect(100, 139, 2, 2), Black), 1);
    EXPECT_EQ(countPixels(printed, printed.rect(), Black),
              countPixels(printed, QRect(100, 110, 37, 31), Black))
        << "nothing outside the line's band";
    EXPECT_GE(countPixels(printed, printed.rect(), Black), 30);

    QImage nothing = blank(50, 50);
    {
        QPainter painter(&nothing);
        renderer.drawPrint(painter, 20, 0, 20, 10); // no width
    }
    EXPECT_TRUE(allWhite(nothing, nothing.rect()));
}

// --- Curve variant --------------------------------------------------------------------------

class CurveStrips : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A gray point at input 64 and free points at 128 and 230, with
        // different outputs per channel so that the cells show the order.
        for (int c = 0; c < 3; ++c) {
            CurvePoints file{};
            file[0] = {0, 0, 0};
            file[1] = {64, 80 - 10 * c, 1};
            file[2] = {128, 140 - 10 * c, 0};
            file[3] = {230, 240 - 10 * c, 0};
            file[4] = {255, 255, 0};
            m_curves[c].Load(&file, 1);
        }
    }

    GrayStripRenderer::CurveSet curves() const { return {m_curves[0], m_curves[1], m_curves[2]}; }

    OffsetScale m_scale{CurveMode::Rgb};
    std::array<EditableCurve, 3> m_curves{EditableCurve(m_scale), EditableCurve(m_scale),
                                          EditableCurve(m_scale)};
};

TEST_F(CurveStrips, PreviewShowsRampsAndControlPoints)
{
    // Lower the free point at 128 by 10 levels without saving: the ramps show
    // the edit, the comparison ramp the saved curve.
    for (EditableCurve& curve : m_curves) {
        const auto point = curve.PointAt(2);
        ASSERT_TRUE(point.has_value());
        ASSERT_TRUE(curve.MoveIndex(2, {point->x, point->y + 20}, 1));
    }
    GrayStripRenderer renderer;
    renderer.fillFromCurves(curves(), GrayStripRenderer::CurveDisplay::Shown);
    const QImage image = screen(renderer);

    Tables current{};
    Tables saved{};
    for (int c = 0; c < 3; ++c) {
        current[c] = m_curves[c].Table256();
        saved[c] = m_curves[c].SavedTable256();
    }
    ASSERT_NE(current[0][128], saved[0][128]);
    for (int n : {200, 100, 50, 1}) {
        SCOPED_TRACE(n);
        const int v = roundHalfAway((200 - n) * 255 * 0.005);
        EXPECT_EQ(image.pixel(screenX(n), 10), through(current, v));
        EXPECT_EQ(image.pixel(screenX(n), 60), through(current, v));
        EXPECT_EQ(image.pixel(screenX(n), 190), through(saved, v));
    }

    // The gray point (input 64, position 150) in S3, the free points
    // (positions 100 and 20) in S4, each cell 4 pixels wide.
    EXPECT_EQ(image.pixel(screenX(150) - 2, 100), qRgb(80, 70, 60));
    EXPECT_EQ(image.pixel(screenX(150) + 1, 100), qRgb(80, 70, 60));
    EXPECT_EQ(image.pixel(screenX(150) + 2, 100), White);
    EXPECT_EQ(image.pixel(screenX(100), 140), qRgb(130, 120, 110)) << "as edited";
    EXPECT_EQ(image.pixel(screenX(100), 100), White) << "free points stay off the gray strip";
    EXPECT_EQ(image.pixel(screenX(20) - 2, 140), FrameGray) << "light cells are framed";
    EXPECT_EQ(image.pixel(screenX(20), 140), qRgb(240, 230, 220));
    EXPECT_EQ(image.pixel(screenX(20), 160), qRgb(240, 230, 220))
        << "the cells overlap the comparison ramp";
    EXPECT_EQ(image.pixel(screenX(10), 140), White) << "the end points get no cell";

    renderer.fillFromCurves(curves(), GrayStripRenderer::CurveDisplay::Hidden);
    EXPECT_TRUE(allWhite(screen(renderer), QRect(0, 0, 416, 234)));
}

TEST_F(CurveStrips, PrintedControlPoints)
{
    // 400 pixels wide, factor 1, header band 40 high: the gray points'
    // strip runs from row 140 to 160, the free points' from 160 to 180.
    GrayStripRenderer renderer;
    renderer.fillFromCurves(curves(), GrayStripRenderer::CurveDisplay::Shown);
    QImage printed = blank(420, 200);
    {
        QPainter painter(&printed);
        renderer.drawPrint(painter, 10, 0, 410, 40);
    }
    EXPECT_EQ(printed.pixel(screenX(150), 150), qRgb(102, 102, 102));
    EXPECT_EQ(printed.pixel(screenX(100), 170), qRgb(153, 153, 153));
    EXPECT_EQ(printed.pixel(screenX(20) - 2, 170), FrameGray);
    EXPECT_EQ(printed.pixel(10, 44), qRgb(0, 0, 0)) << "the black point line at level 0";

    renderer.fillFromCurves(curves(), GrayStripRenderer::CurveDisplay::Hidden);
    QImage hidden = blank(420, 200);
    {
        QPainter painter(&hidden);
        renderer.drawPrint(painter, 10, 0, 410, 40);
    }
    EXPECT_TRUE(allWhite(hidden, hidden.rect()));
}

// --- Tone variant ---------------------------------------------------------------------------

TEST(ToneStrips, AmountsComeOffTheBalanceCurves)
{
    const AmountScale scale;
    std::array<EditableCurve, 3> tone{EditableCurve(scale), EditableCurve(scale),
                                      EditableCurve(scale)};
    CurvePoints cyan{};
    cyan[0] = {0, 0, 0};
    cyan[1] = {191, 8, 0}; // 75 %: the full amount
    cyan[2] = {255, 0, 0};
    CurvePoints magenta{};
    magenta[0] = {0, 8, 0}; // more than there is to take at the dark end
    magenta[1] = {191, 0, 0};
    magenta[2] = {255, 0, 0};
    tone[0].Load(&cyan, 1);
    tone[1].Load(&magenta, 1);
    tone[2].Load(nullptr, 1);

    // A balance without a paper: straight curves.
    const PaperRecord noPaper;
    BalanceState balance(noPaper);
    BalanceState::ChannelPoints straight{};
    for (CurvePoints& points : straight) {
        points[0] = {0, 0, 0};
        points[1] = {255, 255, 0};
    }
    balance.Load(nullptr, &straight, BalanceMode::Adjust);

    GrayStripRenderer renderer;
    renderer.fillTone({tone[0], tone[1], tone[2]}, balance.GetCurrentTables(),
                      balance.GetCommittedTables());
    const Tables& current = renderer.data().current;
    EXPECT_EQ(current[0][191], 191 - 8);
    EXPECT_EQ(current[0][255], 255);
    EXPECT_EQ(current[1][0], 0) << "held at 0";
    EXPECT_EQ(current[1][4], 0);
    EXPECT_EQ(current[2][100], 100);

    // Position 50 is input 191: S1 and S2 show the toned gray, S5 the balance alone.
    const QImage image = screen(renderer);
    EXPECT_EQ(image.pixel(screenX(50), 10), qRgb(183, 191, 191));
    EXPECT_EQ(image.pixel(screenX(50), 60), qRgb(183, 191, 191));
    EXPECT_EQ(image.pixel(screenX(50), 150), qRgb(191, 191, 191));
    EXPECT_TRUE(allWhite(image, QRect(0, 85, 416, 52))) << "nothing between the ramps";
    EXPECT_TRUE(allWhite(image, QRect(0, 177, 416, 57)));
}

} // namespace
