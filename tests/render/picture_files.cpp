/*
 * Builds picture bytes for the renderer tests. bmpBytes writes a BMP from a layout whose fields
 * may disagree with each other. jpegBytes encodes samples through libjpeg with chosen coding
 * options. flatProgressiveJpeg assembles a progressive JPEG by hand. readWithLibrary decodes with
 * libjpeg, collecting warning codes and turning errors into an early return. BMP fields are
 * written low byte first, JPEG segment fields high byte first.
 */
#include "picture_files.h"

#include <QFile>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace {

// Low byte first: 0x12345678 is appended as 78 56 34 12.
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

void putU16BigEndian(QByteArray& bytes, int value)
{
    bytes.append(char((value >> 8) & 0xFF));
    bytes.append(char(value & 0xFF));
}

// Appends a marker segment: its code, its length and its body.
void putSegment(QByteArray& bytes, int marker, const QByteArray& body)
{
    bytes.append(char(0xFF));
    bytes.append(char(marker));
    // The length counts its own two bytes but not the marker, so a 65-byte body is written as 67.
    putU16BigEndian(bytes, int(body.size()) + 2);
    bytes.append(body);
}

// The library's error manager for readWithLibrary: warnings are collected,
// an error jumps back.
struct LibraryTrap
{
    // The manager must stay the first member: trapOf turns the library's err pointer, which points
    // at it, back into the whole LibraryTrap.
    jpeg_error_mgr manager;
    std::jmp_buf back;
    std::set<int>* warnings;
};

LibraryTrap& trapOf(j_common_ptr info)
{
    return *reinterpret_cast<LibraryTrap*>(info->err);
}

} // namespace

QByteArray bmpBytes(const BmpLayout& bmp)
{
    // For example, a 40-byte info header and an 8-byte palette end the headers at 62.
    const std::int64_t headersEnd =
        14 + std::int64_t(bmp.infoSize) + std::int64_t(bmp.palette.size());
    // A negative dataOffset means that the pixels follow the headers directly.
    const std::int64_t offset = bmp.dataOffset >= 0 ? bmp.dataOffset : headersEnd;
    QByteArray bytes = bmp.magic;
    // The size field takes the larger of offset and headersEnd, so an offset pointing back into
    // the headers does not shrink it.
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
    // The 40 bytes of info fields are always written; a larger infoSize is padded with zeros, and
    // a smaller one gets no padding.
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
                     const std::function<int(int, int, int)>& sample, JpegCoding coding)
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
    // 3 components are RGB, 1 is grayscale, and any other count is taken as CMYK.
    encoder.in_color_space = components == 3 ? JCS_RGB : components == 1 ? JCS_GRAYSCALE : JCS_CMYK;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, 100, TRUE);
    encoder.arith_code = coding.arithmetic ? TRUE : FALSE;
    encoder.restart_in_rows = coding.restartRows;
    if (coding.progressive)
        jpeg_simple_progression(&encoder);
    jpeg_start_compress(&encoder, TRUE);
    // Each scanline is refilled from sample, whose results are cut to JSAMPLE.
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
    // The bytes are copied out first, because the buffer from jpeg_mem_dest is the caller's to
    // free.
    QByteArray bytes(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return bytes;
}

QByteArray flatProgressiveJpeg(int width, int height)
{
    QByteArray bytes("\xFF\xD8", 2);
    putSegment(bytes, 0xDB, QByteArray(1, '\0') + QByteArray(64, '\1')); // all quantizers 1
    QByteArray frame(1, char(8));
    putU16BigEndian(frame, height);
    putU16BigEndian(frame, width);
    frame.append(char(3));
    for (char id : {'\1', '\2', '\3'})
        frame.append(id).append(char(0x11)).append('\0'); // full resolution, quantizer 0
    putSegment(bytes, 0xC2, frame);
    // DC table 0 with a single one-bit code, "0": a difference of nothing.
    QByteArray table(1, '\0');
    table.append(char(1)).append(QByteArray(15, '\0')).append('\0');
    putSegment(bytes, 0xC4, table);
    // One interleaved scan of the DC coefficients of all three components.
    putSegment(bytes, 0xDA, QByteArray("\3\1\0\2\0\3\0\0\0\0", 10));
    // One 8 by 8 block per component, rounded up, each coded as a single zero bit. For example, 17
    // by 9 pixels gives 3 * 2 * 3 = 18 blocks, which fill (18 + 7) / 8 = 3 zero bytes.
    const std::int64_t blocks = std::int64_t((width + 7) / 8) * ((height + 7) / 8) * 3;
    bytes.append(QByteArray(qsizetype((blocks + 7) / 8), '\0'));
    bytes.append("\xFF\xD9", 2);
    return bytes;
}

LibraryReading readWithLibrary(const QByteArray& bytes)
{
    LibraryReading reading;
    jpeg_decompress_struct decoder{};
    LibraryTrap trap{};
    trap.warnings = &reading.warnings;
    decoder.err = jpeg_std_error(&trap.manager);
    // Errors jump back to the setjmp below, so a bad file returns with finished still false.
    trap.manager.error_exit = [](j_common_ptr info) { std::longjmp(trapOf(info).back, 1); };
    // A negative level marks a warning; each distinct code is kept once, and other messages are
    // dropped.
    trap.manager.emit_message = [](j_common_ptr info, int level) {
        if (level < 0)
            trapOf(info).warnings->insert(info->err->msg_code);
    };
    // setjmp gives 0 on the first pass and nonzero after an error jumps back.
    if (setjmp(trap.back) == 0) {
        jpeg_create_decompress(&decoder);
        jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(bytes.constData()),
                     static_cast<unsigned long>(bytes.size()));
        jpeg_read_header(&decoder, TRUE);
        jpeg_start_decompress(&decoder);
        // One output row from the image pool, which destroy releases.
        JSAMPARRAY line = (*decoder.mem->alloc_sarray)(
            reinterpret_cast<j_common_ptr>(&decoder), JPOOL_IMAGE,
            decoder.output_width * JDIMENSION(decoder.output_components), 1);
        while (decoder.output_scanline < decoder.output_height)
            jpeg_read_scanlines(&decoder, line, 1);
        jpeg_finish_decompress(&decoder);
        reading.finished = true;
    }
    // Runs on both the finished and the error path.
    jpeg_destroy_decompress(&decoder);
    return reading;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // False if the file will not open or if only part of the bytes is written.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
