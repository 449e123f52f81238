/*
 * Builds a whole 24-bit bitmap file in memory, then writes it out in one go. `bitmap` writes the
 * 54-byte header, then asks the caller's pixel source for every pixel, row by row, padding each
 * row. `write` only calls `bitmap` and stores the bytes.
 */
#include "common/bmp_writer.h"

#include <cstdio>

namespace {

constexpr std::uint32_t kHeaderSize = 54;
constexpr std::uint32_t kInfoSize = 40;
constexpr std::uint32_t kPixelsPerMetre = 2835; // 72 dots per inch

void putU32(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(std::uint8_t(value >> (8 * i)));
}

void putU16(std::vector<std::uint8_t>& bytes, std::uint16_t value)
{
    bytes.push_back(std::uint8_t(value));
    bytes.push_back(std::uint8_t(value >> 8));
}

} // namespace

std::vector<std::uint8_t> BmpWriter::bitmap(int width, int height, const PixelSource& pixelAt)
{
    // Rounds three bytes per pixel up to a multiple of four: a width of 5 gives 15 bytes, padded
    // to 16.
    const std::uint32_t rowBytes = (std::uint32_t(width) * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = rowBytes * std::uint32_t(height);
    std::vector<std::uint8_t> bytes = {'B', 'M'};
    bytes.reserve(kHeaderSize + pixelBytes);
    // The file holds only the header and the pixels, with no palette, so the pixels start at
    // offset 54.
    putU32(bytes, kHeaderSize + pixelBytes);
    putU32(bytes, 0);
    putU32(bytes, kHeaderSize);
    putU32(bytes, kInfoSize);
    putU32(bytes, std::uint32_t(width));
    putU32(bytes, std::uint32_t(height));
    putU16(bytes, 1);  // planes
    putU16(bytes, 24); // bits per pixel
    putU32(bytes, 0);  // no compression
    putU32(bytes, pixelBytes);
    putU32(bytes, kPixelsPerMetre);
    putU32(bytes, kPixelsPerMetre);
    putU32(bytes, 0);
    putU32(bytes, 0);
    // A positive height means the rows are stored bottom-up, so the last row y is written first.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Pixel pixel = pixelAt(x, y);
            bytes.insert(bytes.end(), pixel.begin(), pixel.end());
        }
        bytes.resize(bytes.size() + (rowBytes - std::uint32_t(width) * 3), 0);
    }
    return bytes;
}

bool BmpWriter::write(const std::string& path, int width, int height, const PixelSource& pixelAt)
{
    const std::vector<std::uint8_t> bytes = bitmap(width, height, pixelAt);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The result of `fclose` is checked too, since buffered bytes may fail to be written only when
    // the file is closed.
    return std::fclose(file) == 0 && written;
}
