// Writes the reference gray templates "gscaleper.bmp", "gscale255.bmp" and
// "gscaledef.bmp" into the folder given as the only argument.
//
// A template is an 800 x 400 picture, half as high as wide like the result
// picture on the printed sheets. Each pixel carries a code in its red byte
// and a gray percentage in its green byte:
//   0 black, 1 plain gray of the percentage, 2 and 3 the gray through the
//   current correction, 4 and 5 a marker cell of a main or extra gray point,
//   anything else white.
// The layout, top to bottom: a continuous ramp from 100 % gray on the left to
// white on the right, 21 steps of 5 %, marker cells under the steps of the
// gray points 5 % to 95 %, and a plain reference ramp. The templates differ in
// which codes their bands use.

#include "common/bmp_writer.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

constexpr int Width = 800; // a multiple of 4: rows need no padding
constexpr int Height = 400;
constexpr int White = 255;
constexpr int Steps = 21;

struct Band
{
    int top;
    int bottom; // exclusive
};

constexpr Band RampBand{20, 120};
constexpr Band StepBand{140, 230};
constexpr Band MarkerBand{236, 266};
constexpr Band ReferenceBand{290, 380};

struct Pixel
{
    int code = White;
    int percent = 0;
};

// Codes of each band per template; -1 leaves the band out.
struct Design
{
    const char* fileName;
    int rampCode;
    int stepCode;
    bool markers;
    int referenceCode;
};

constexpr Design Designs[] = {
    {"gscaleper.bmp", 2, 3, true, 1},
    {"gscale255.bmp", 3, 1, true, 1},
    {"gscaledef.bmp", 1, 1, false, -1},
};

bool inside(const Band& band, int y)
{
    return y >= band.top && y < band.bottom;
}

// Gray percentage of a ramp column, rounded down; the program adds the half
// percent for the columns left of the exact value.
int rampPercent(int x)
{
    return 100 * (Width - x) / Width;
}

int stepOf(int x)
{
    return x * Steps / Width;
}

int stepLeft(int step)
{
    return (step * Width + Steps - 1) / Steps;
}

bool isMainPoint(int pointIndex)
{
    return pointIndex == 4 || pointIndex == 9 || pointIndex == 14 || pointIndex == 18;
}

Pixel markerAt(int x)
{
    const int step = stepOf(x);
    const int percent = 100 - 5 * step;
    const int inset = 6;
    if (percent <= 0 || percent >= 100 || x < stepLeft(step) + inset ||
        x >= stepLeft(step + 1) - inset)
        return {};
    return {isMainPoint(percent / 5) ? 4 : 5, percent};
}

bool onFrame(const Band& band, int x, int y)
{
    return inside(band, y) && (y == band.top || y == band.bottom - 1 || x == 0 || x == Width - 1);
}

Pixel pixelAt(const Design& design, int x, int y)
{
    const bool hasReference = design.referenceCode >= 0;
    if (onFrame(RampBand, x, y) || onFrame(StepBand, x, y) ||
        (hasReference && onFrame(ReferenceBand, x, y)))
        return {0, 0};
    if (inside(RampBand, y))
        return {design.rampCode, rampPercent(x)};
    if (inside(StepBand, y))
        return {design.stepCode, 100 - 5 * stepOf(x)};
    if (inside(MarkerBand, y) && design.markers)
        return markerAt(x);
    if (inside(ReferenceBand, y) && hasReference)
        return {design.referenceCode, rampPercent(x)};
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: graytemplates <folder>\n");
        return 2;
    }
    for (const Design& design : Designs) {
        const std::string path = std::string(argv[1]) + "/" + design.fileName;
        const auto pixelBytes = [&design](int x, int y) {
            const Pixel pixel = pixelAt(design, x, y);
            return BmpWriter::Pixel{0, std::uint8_t(pixel.percent), std::uint8_t(pixel.code)};
        };
        if (!BmpWriter::write(path, Width, Height, pixelBytes)) {
            std::fprintf(stderr, "graytemplates: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
