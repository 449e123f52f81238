#pragma once

// Writes the uncompressed 24-bit bitmaps that the generators put into the
// working folder: the 54-byte header, then the rows bottom-up, each padded to
// four bytes. What the three bytes of a pixel mean is left to each generator;
// the program reads them as codes, not as colours.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class BmpWriter
{
public:
    // The three bytes of one pixel in file order.
    using Pixel = std::array<std::uint8_t, 3>;
    // The pixel at column x, row y counted from the top.
    using PixelSource = std::function<Pixel(int x, int y)>;

    // The whole file of a width x height bitmap.
    static std::vector<std::uint8_t> bitmap(int width, int height, const PixelSource& pixelAt);

    // Writes the bitmap to `path`; false when the file cannot be written in full.
    static bool write(const std::string& path, int width, int height, const PixelSource& pixelAt);
};
