#pragma once

// Builders of small picture files for the picture tests: ".bmp" files with
// every header field under the test's control, ".jpg" files written with
// the JPEG library in RGB, gray or CMYK and any of its codings, and the
// library's own verdict on a ".jpg" file.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

struct BmpLayout
{
    QByteArray magic = "BM";
    std::uint32_t infoSize = 40;
    std::int32_t width = 2;
    std::int32_t height = 2;
    std::uint16_t planes = 1;
    std::uint16_t bitsPerPixel = 24;
    std::uint32_t compression = 0;
    std::uint32_t colorsUsed = 0;
    std::vector<std::uint8_t> palette; // 4 bytes per entry, written after the header
    std::int64_t dataOffset = -1;      // -1: right after header and palette
    std::vector<std::uint8_t> pixels;  // the pixel bytes as stored
};

QByteArray bmpBytes(const BmpLayout& bmp);

// How a ".jpg" file is coded; the default is the baseline Huffman coding.
struct JpegCoding
{
    bool arithmetic = false;
    bool progressive = false;
    int restartRows = 0; // restart markers every so many MCU rows, 0: none
};

// Components: 3 RGB, 1 gray, 4 CMYK. `sample(x, y, component)` gives the
// value of each sample, rows from the top.
QByteArray jpegBytes(int width, int height, int components,
                     const std::function<int(int, int, int)>& sample, JpegCoding coding = {});

// A mid-gray progressive colour picture of any size (up to 65535 a side)
// with all three components at full resolution, written by hand: one scan
// of DC values, one bit a block, so that even a 9200 x 9200 file stays
// near 500 kB while the library needs its whole-picture coefficient buffer
// (6 bytes a pixel) to decode it.
QByteArray flatProgressiveJpeg(int width, int height);

// What the JPEG library itself makes of a file when left to carry on: the
// warnings it gave (their message codes), and whether it decoded every line
// without an error.
struct LibraryReading
{
    bool finished = false;
    std::set<int> warnings;
};
LibraryReading readWithLibrary(const QByteArray& bytes);

bool writeFile(const QString& path, const QByteArray& bytes);
