/*
 * Finds where the chart template writes each patch's number and later rewrites that number's
 * hundreds digit in the composed picture. The constructor scans the template: a third byte of
 * 1..91 marks a patch pixel, 200..230 marks a number pixel, and the second byte gives the position
 * 0..3. Each number pixel widens the Box of its position and patch. After composition, rewrite
 * clears the leftmost 3 × 5 cells of each box to the paper colour just left of it, then draws the
 * new digit in the ink sampled from its bottom-left cell.
 */
#include "print/check_numbering.h"

#include "engine/check_chart.h"
#include "engine/template_digits.h"
#include "render/picture.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr int FirstLabel = 200; // position p writes its numbers in code 200 + 10 p
constexpr int LastLabel = 230;

std::uint8_t* pixelAt(Picture& picture, int x, int y)
{
    // y counts from the top, so row y is stored at height - 1 - y; each pixel takes 3 bytes. The
    // row offset is computed in 64 bits.
    return picture.pixels() + std::int64_t(picture.height() - 1 - y) * picture.stride() + 3 * x;
}

const std::uint8_t* pixelAt(const Picture& picture, int x, int y)
{
    return picture.pixels() + std::int64_t(picture.height() - 1 - y) * picture.stride() + 3 * x;
}

void fill(Picture& picture, int left, int top, int right, int bottom, const std::uint8_t* colour)
{
    const std::array<std::uint8_t, 3> c = {colour[0], colour[1], colour[2]};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x)
            std::copy(c.begin(), c.end(), pixelAt(picture, x, y));
    }
}

} // namespace

// A number lies inside its patch, so the last patch pixel met before a
// number pixel, going along the row, tells whose number it is.
CheckNumbering::CheckNumbering(const Picture& chartTemplate)
{
    for (int y = 0; y < chartTemplate.height(); ++y) {
        // Reset on each row, so number pixels that come before any patch pixel in the row are
        // ignored.
        int patch = 0;
        for (int x = 0; x < chartTemplate.width(); ++x) {
            const std::uint8_t* pixel = pixelAt(chartTemplate, x, y);
            const int position = pixel[1];
            const int code = pixel[2];
            if (code >= 1 && code <= Patches) {
                patch = code;
                continue;
            }
            if (code < FirstLabel || code > LastLabel || patch == 0 || position >= Positions)
                continue;
            Box& box = m_boxes[position][patch - 1];
            if (box.isEmpty()) {
                // Rows are scanned top down, so the first pixel found sets the top for good; after
                // it only left, right and bottom can grow.
                box = {x, y, x, y};
            } else {
                box.left = std::min(box.left, x);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
        }
    }
}

void CheckNumbering::rewrite(Picture& composed, const CheckChart& chart) const
{
    // Only as many positions as the chart has points, and never more than 4.
    const int count = std::min<int>(int(chart.points().size()), Positions);
    for (int box = 0; box < count; ++box) {
        // The first point goes to position 3, the next to position 2, and so on.
        const int position = Positions - 1 - box;
        for (int n = 1; n <= Patches; ++n) {
            const Box& where = m_boxes[position][n - 1];
            // Five rows of cells; a number without room left of it for the
            // patch's own colour is not one the template wrote.
            const int cell = (where.bottom - where.top + 1) / 5;
            if (where.isEmpty() || cell == 0 || where.left == 0)
                continue;
            // The paper colour is read one pixel left of the box, which is why a box at x = 0 is
            // skipped.
            const std::array<std::uint8_t, 3> paper = [&] {
                const std::uint8_t* p = pixelAt(composed, where.left - 1, where.top);
                return std::array<std::uint8_t, 3>{p[0], p[1], p[2]};
            }();
            // The template's hundreds digits, 0 to 3, all ink their bottom left cell.
            const std::array<std::uint8_t, 3> ink = [&] {
                const std::uint8_t* p = pixelAt(composed, where.left, where.bottom);
                return std::array<std::uint8_t, 3>{p[0], p[1], p[2]};
            }();
            // Only the three leftmost cell columns are cleared, where the hundreds digit stands;
            // the patch digits to their right stay.
            fill(composed, where.left, where.top, where.left + 3 * cell, where.top + 5 * cell,
                 paper.data());
            const auto& digit =
                TemplateDigits[std::size_t(CheckChart::checkNumber(box, n) / 100 % 10)];
            for (int row = 0; row < 5; ++row) {
                for (int col = 0; col < 3; ++col) {
                    if (digit[std::size_t(row)][std::size_t(col)] != '#')
                        continue;
                    const int x = where.left + col * cell;
                    const int y = where.top + row * cell;
                    fill(composed, x, y, x + cell, y + cell, ink.data());
                }
            }
        }
    }
}
