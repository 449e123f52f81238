#pragma once

// Builders of small picture files for the picture tests: ".bmp" files with
// every header field under the test's control, and ".jpg" files written with
// the JPEG library in RGB, gray or CMYK.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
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

// Components: 3 RGB, 1 gray, 4 CMYK. `sample(x, y, component)` gives the
// value of each sample, rows from the top.
QByteArray jpegBytes(int width, int height, int components,
                     const std::function<int(int, int, int)>& sample);

bool writeFile(const QString& path, const QByteArray& bytes);
