#include "picture_files.h"

#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace {

void putU32(QByteArray& bytes, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.append(char((value >> (8 * i)) & 0xFF));
}

void putU16(QByteArray& bytes, std::uint16_t value)
{
    bytes.append(char(value & 0xFF));
    bytes.append(char(value >> 8));
}

} // namespace

QByteArray bmpBytes(const BmpLayout& bmp)
{
    const std::int64_t headersEnd =
        14 + std::int64_t(bmp.infoSize) + std::int64_t(bmp.palette.size());
    const std::int64_t offset = bmp.dataOffset >= 0 ? bmp.dataOffset : headersEnd;
    QByteArray bytes = bmp.magic;
    putU32(bytes, std::uint32_t(std::max(offset, headersEnd) + std::int64_t(bmp.pixels.size())));
    putU32(bytes, 0);
    putU32(bytes, std::uint32_t(offset));
    putU32(bytes, bmp.infoSize);
    putU32(bytes, std::uint32_t(bmp.width));
    putU32(bytes, std::uint32_t(bmp.height));
    putU16(bytes, bmp.planes);
    putU16(bytes, bmp.bitsPerPixel);
    putU32(bytes, bmp.compression);
    putU32(bytes, 0); // image size
    putU32(bytes, 2835);
    putU32(bytes, 2835);
    putU32(bytes, bmp.colorsUsed);
    putU32(bytes, 0);
    bytes.append(QByteArray(qsizetype(bmp.infoSize) - 40 > 0 ? bmp.infoSize - 40 : 0, '\0'));
    for (std::uint8_t b : bmp.palette)
        bytes.append(char(b));
    // A far-away offset is a lie to be caught, not a file to be filled.
    if (offset - bytes.size() < (1 << 20))
        bytes.append(QByteArray(std::max<qsizetype>(0, offset - bytes.size()), '\0'));
    for (std::uint8_t b : bmp.pixels)
        bytes.append(char(b));
    return bytes;
}

QByteArray jpegBytes(int width, int height, int components,
                     const std::function<int(int, int, int)>& sample)
{
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &buffer, &size);
    encoder.image_width = JDIMENSION(width);
    encoder.image_height = JDIMENSION(height);
    encoder.input_components = components;
    encoder.in_color_space = components == 3 ? JCS_RGB : components == 1 ? JCS_GRAYSCALE : JCS_CMYK;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, 100, TRUE);
    jpeg_start_compress(&encoder, TRUE);
    std::vector<JSAMPLE> row(std::size_t(width * components));
    while (encoder.next_scanline < encoder.image_height) {
        const int y = int(encoder.next_scanline);
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < components; ++c)
                row[std::size_t(x * components + c)] = JSAMPLE(sample(x, y, c));
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&encoder, rows, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
