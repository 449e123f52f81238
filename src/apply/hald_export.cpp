/*
 * Writes the correction as a HaldCLUT PNG. Each channel's curve is sampled once at the cube's
 * evenly spaced 16-bit levels. Each row of the square picture is then filled from those samples
 * and passed to libpng. `reason` is given to libpng as its error pointer and goes into the message
 * when the guarded block fails. The write struct is destroyed on both paths.
 */
#include "apply/hald_export.h"

#include "apply/png_guard.h"

#include <vector>

namespace {

// The 16-bit level of point `index` of `points` along a side of the cube.
std::uint16_t pointLevel(int index, int points)
{
    // Rounds index * 65535 / (points - 1) to the nearest level, so the first point is 0 and the
    // last is 65535. With 4 points, point 1 gives (65535 + 1) / 3 = 21845. points must be at least
    // 2, or this divides by zero.
    return std::uint16_t((std::uint32_t(index) * 65535 + std::uint32_t(points - 1) / 2) /
                         std::uint32_t(points - 1));
}

} // namespace

std::string HaldExport::write(const PictureCorrection& correction, int level, std::FILE* out)
{
    // Level 8 gives 64 points a side and a 512-pixel square: 512 * 512 = 64^3, one pixel for each
    // point of the cube.
    const int points = level * level;
    const int side = points * level;
    // Each channel's values at the cube's levels, worked out once.
    std::vector<std::uint16_t> values[kChannelCount];
    for (int c = 0; c < kChannelCount; ++c) {
        for (int i = 0; i < points; ++i)
            values[c].push_back(correction.wide(c, pointLevel(i, points)));
    }
    std::string reason;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &reason, pngError, pngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, &info);
        return "out of memory";
    }
    // PNG keeps 16-bit samples high byte first.
    std::vector<png_byte> row(std::size_t(side) * 6);
    // Counts pixels across all rows, so it names cube points in order; it lives outside the row
    // loop for that reason.
    long long index = 0;
    const bool ok = pngGuarded(png, [&] {
        png_init_io(png, out);
        png_set_IHDR(png, info, png_uint_32(side), png_uint_32(side), 16, PNG_COLOR_TYPE_RGB,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
        png_write_info(png, info);
        for (int y = 0; y < side; ++y) {
            png_byte* sample = row.data();
            for (int x = 0; x < side; ++x, ++index) {
                // With 4 points, pixel 5 gives red 5 % 4 = 1, green 5 / 4 % 4 = 1 and blue 5 / 16
                // = 0.
                const long long at[kChannelCount] = {index % points, index / points % points,
                                                     index / points / points};
                for (int c = 0; c < kChannelCount; ++c) {
                    const std::uint16_t value = values[c][std::size_t(at[c])];
                    *sample++ = png_byte(value >> 8);
                    *sample++ = png_byte(value & 0xff);
                }
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, info);
    });
    // Runs whether or not the guarded block finished, so the structs never leak on an error.
    png_destroy_write_struct(&png, &info);
    if (!ok)
        return "cannot be written as PNG (" + reason + ")";
    return {};
}
