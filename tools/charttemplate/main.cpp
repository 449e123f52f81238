// Writes the chart template "kamein.bmp" to the path given as the only
// argument.
//
// The template holds four hexagonal charts of 91 patches in a 2 x 2 grid. Each
// pixel is three bytes in file order: an unused byte, the chart position 0..3
// and a code:
//   1..91     a patch: the colour of that patch number of the chart's lattice,
//   100..105  a hue marker at a corner of the hexagon (green, cyan, yellow,
//             blue, red, magenta),
//   200 + 10 x position  a pixel of the chart numbers written on the patches,
//   0         a frame, printed as it stands (nearly black).
// Pixels outside the charts carry position 255 and print white. Position 3,
// the darkest chart of a sheet, sits top left, position 2 top right, 1 bottom
// left and 0 bottom right.
//
// Below each hexagon lies a swatch of the centre colour (code 46) on which the
// program writes the chart's gray percentage and step; its label anchors
// (655, 750), (1368, 750), (655, 1599) and (1368, 1599) are fixed by the
// program, so every chart is laid out around the anchor of its place.

#include "common/bmp_writer.h"
#include "engine/template_digits.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int Width = 1580; // 3 x 1580 bytes: rows need no padding
constexpr int Height = 1840;

// Where the program writes the gray percentage of the chart in place g
// (g = 3 - position).
constexpr int AnchorX[2] = {655, 1368};
constexpr int AnchorY[2] = {750, 1599};

// The hexagon's centre and the swatch, relative to the anchor.
constexpr int HexagonDx = -255;
constexpr int HexagonDy = -330;
constexpr int SwatchLeft = -35;
constexpr int SwatchTop = -20;
constexpr int SwatchRight = 165;
constexpr int SwatchBottom = 120;
constexpr int FrameWidth = 3;

// Patch pitch in the brick layout of the hexagon and the white gap between
// patches.
constexpr int PatchPitchX = 56;
constexpr int PatchPitchY = 48;
constexpr int PatchGap = 4;
constexpr int Rows = 11;

constexpr int DigitScale = 4; // each cell of the 3 x 5 digit grid
constexpr int DigitGap = 3;

constexpr int MarkerRadius = 16;
constexpr int MarkerDistance = 46; // from the corner patch's centre

constexpr int CentrePatch = 46;
constexpr int FirstMarkerCode = 100;
constexpr int FirstLabelCode = 200;

struct Pixel
{
    std::uint8_t unused = 255;
    std::uint8_t position = 255;
    std::uint8_t code = 255;
};

class Canvas
{
public:
    Canvas() : m_pixels(std::size_t(Width) * Height) {}

    void set(int x, int y, int position, int code)
    {
        if (x >= 0 && x < Width && y >= 0 && y < Height)
            m_pixels[std::size_t(y) * Width + x] = {0, std::uint8_t(position), std::uint8_t(code)};
    }

    void fill(int left, int top, int right, int bottom, int position, int code)
    {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x)
                set(x, y, position, code);
        }
    }

    void disc(int cx, int cy, int radius, int position, int code)
    {
        for (int y = -radius; y <= radius; ++y) {
            for (int x = -radius; x <= radius; ++x) {
                if (x * x + y * y <= radius * radius)
                    set(cx + x, cy + y, position, code);
            }
        }
    }

    const Pixel& at(int x, int y) const { return m_pixels[std::size_t(y) * Width + x]; }

private:
    std::vector<Pixel> m_pixels;
};

int patchesInRow(int row)
{
    return Rows - std::abs(row - Rows / 2);
}

void drawNumber(Canvas& canvas, int cx, int cy, int number, int position)
{
    const int digitWidth = 3 * DigitScale;
    const int digitHeight = 5 * DigitScale;
    const int textWidth = 3 * digitWidth + 2 * DigitGap;
    const int left = cx - textWidth / 2;
    const int top = cy - digitHeight / 2;
    const int digits[3] = {number / 100, number / 10 % 10, number % 10};
    for (int d = 0; d < 3; ++d) {
        const int x0 = left + d * (digitWidth + DigitGap);
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 3; ++col) {
                if (TemplateDigits[digits[d]][row][col] != '#')
                    continue;
                canvas.fill(x0 + col * DigitScale, top + row * DigitScale,
                            x0 + (col + 1) * DigitScale, top + (row + 1) * DigitScale, position,
                            FirstLabelCode + 10 * position);
            }
        }
    }
}

// The hue marker beside one corner patch, pointing away from the centre.
struct Corner
{
    int patch;
    int code;
    double dx;
    double dy;
};

constexpr double Half = 0.5;
constexpr double Slope = 0.8660254037844386; // sin 60 degrees

constexpr Corner Corners[] = {
    {1, FirstMarkerCode + 0, -Half, -Slope}, // green
    {6, FirstMarkerCode + 1, Half, -Slope},  // cyan
    {41, FirstMarkerCode + 2, -1.0, 0.0},    // yellow
    {51, FirstMarkerCode + 3, 1.0, 0.0},     // blue
    {86, FirstMarkerCode + 4, -Half, Slope}, // red
    {91, FirstMarkerCode + 5, Half, Slope},  // magenta
};

void drawChart(Canvas& canvas, int place)
{
    const int position = 3 - place;
    const int ax = AnchorX[place % 2];
    const int ay = AnchorY[place / 2];
    const int cx = ax + HexagonDx;
    const int cy = ay + HexagonDy;

    std::array<std::array<int, 2>, 92> centres{};
    int patch = 1;
    const int top = cy - Rows * PatchPitchY / 2;
    for (int row = 0; row < Rows; ++row) {
        const int count = patchesInRow(row);
        const int rowTop = top + row * PatchPitchY;
        const int rowLeft = cx - count * PatchPitchX / 2;
        for (int i = 0; i < count; ++i, ++patch) {
            const int left = rowLeft + i * PatchPitchX;
            canvas.fill(left + PatchGap / 2, rowTop + PatchGap / 2,
                        left + PatchPitchX - PatchGap / 2, rowTop + PatchPitchY - PatchGap / 2,
                        position, patch);
            centres[patch] = {left + PatchPitchX / 2, rowTop + PatchPitchY / 2};
            drawNumber(canvas, centres[patch][0], centres[patch][1], 100 * position + patch,
                       position);
        }
    }
    for (const Corner& corner : Corners) {
        const auto& c = centres[corner.patch];
        canvas.disc(c[0] + int(std::lround(corner.dx * MarkerDistance)),
                    c[1] + int(std::lround(corner.dy * MarkerDistance)), MarkerRadius, position,
                    corner.code);
    }
    canvas.fill(ax + SwatchLeft, ay + SwatchTop, ax + SwatchRight, ay + SwatchBottom, position, 0);
    canvas.fill(ax + SwatchLeft + FrameWidth, ay + SwatchTop + FrameWidth,
                ax + SwatchRight - FrameWidth, ay + SwatchBottom - FrameWidth, position,
                CentrePatch);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: charttemplate <file>\n");
        return 2;
    }
    Canvas canvas;
    for (int place = 0; place < 4; ++place)
        drawChart(canvas, place);
    const auto pixelBytes = [&canvas](int x, int y) {
        const Pixel& pixel = canvas.at(x, y);
        return BmpWriter::Pixel{pixel.unused, pixel.position, pixel.code};
    };
    if (!BmpWriter::write(argv[1], Width, Height, pixelBytes)) {
        std::fprintf(stderr, "charttemplate: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
