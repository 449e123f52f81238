#include "render/picture.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

// jpeglib.h expects FILE and size_t to be declared before it.
#include <jpeglib.h>

namespace {

constexpr int PictureWidth = 6000;
constexpr int PictureHeight = 4000;

// A 24-megapixel photo-sized test picture: smooth colour ramps with some
// grain, so that the decoder works about as hard as on a real photograph.
void writeTestPicture(const char* path)
{
    std::FILE* file = std::fopen(path, "wb");
    if (file == nullptr)
        return;
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    jpeg_stdio_dest(&encoder, file);
    encoder.image_width = PictureWidth;
    encoder.image_height = PictureHeight;
    encoder.input_components = 3;
    encoder.in_color_space = JCS_RGB;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, 90, TRUE);
    jpeg_start_compress(&encoder, TRUE);
    std::vector<JSAMPLE> row(3 * PictureWidth);
    unsigned noise = 12345;
    while (encoder.next_scanline < encoder.image_height) {
        const int y = int(encoder.next_scanline);
        for (int x = 0; x < PictureWidth; ++x) {
            noise = noise * 1103515245u + 12345u;
            const int grain = int((noise >> 16) % 17) - 8;
            row[3 * x] = JSAMPLE(std::clamp(x * 255 / PictureWidth + grain, 0, 255));
            row[3 * x + 1] = JSAMPLE(std::clamp(y * 255 / PictureHeight + grain, 0, 255));
            row[3 * x + 2] = JSAMPLE(std::clamp((x + y) % 256 + grain, 0, 255));
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&encoder, rows, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    std::fclose(file);
}

// Made once for both benchmarks, removed when the program ends.
const QString& testPicture()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString p = folder.filePath(QStringLiteral("bench.jpg"));
        writeTestPicture(QFile::encodeName(p).constData());
        return p;
    }();
    return path;
}

} // namespace

// What the test image preview costs: header pass, allocation, full decode
// into the bottom-up blue-green-red buffer.
static void pictureLoadJpeg(benchmark::State& state)
{
    const QString& path = testPicture();
    for (auto _ : state) {
        Picture picture;
        if (picture.loadJpeg(path) != PictureLoad::loaded())
            state.SkipWithError("the test picture did not load");
        benchmark::DoNotOptimize(picture.pixels());
    }
    state.SetItemsProcessed(state.iterations() * PictureWidth * PictureHeight);
}
BENCHMARK(pictureLoadJpeg)->Unit(benchmark::kMillisecond);

// The library alone decoding the test picture once per iteration. `rows` is
// told the decoder's output size once and then gives the row each line goes into.
template <typename Rows> void decodeWithLibjpeg(benchmark::State& state, Rows rows)
{
    const QByteArray path = QFile::encodeName(testPicture());
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.constData(), "rb");
        if (file == nullptr) {
            state.SkipWithError("the test picture is missing");
            break;
        }
        jpeg_decompress_struct decoder{};
        jpeg_error_mgr errors{};
        decoder.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&decoder);
        jpeg_stdio_src(&decoder, file);
        jpeg_read_header(&decoder, TRUE);
        jpeg_start_decompress(&decoder);
        auto rowFor = rows(decoder);
        while (decoder.output_scanline < decoder.output_height) {
            JSAMPROW row = rowFor(decoder.output_scanline);
            jpeg_read_scanlines(&decoder, &row, 1);
            benchmark::DoNotOptimize(row[0]);
        }
        jpeg_finish_decompress(&decoder);
        jpeg_destroy_decompress(&decoder);
        std::fclose(file);
    }
    state.SetItemsProcessed(state.iterations() * PictureWidth * PictureHeight);
}

// The floor: every line decoded into one row buffer.
static void plainLibjpegDecode(benchmark::State& state)
{
    decodeWithLibjpeg(state, [](jpeg_decompress_struct& decoder) {
        JSAMPARRAY line = (*decoder.mem->alloc_sarray)(
            reinterpret_cast<j_common_ptr>(&decoder), JPOOL_IMAGE,
            decoder.output_width * JDIMENSION(decoder.output_components), 1);
        return [line](JDIMENSION) { return line[0]; };
    });
}
BENCHMARK(plainLibjpegDecode)->Unit(benchmark::kMillisecond);

// The same loop, each line decoded into its place in a new std::vector of the
// picture's size. Against the loop above this is the price of 72 MB of fresh
// memory cleared by hand on ordinary pages, which Picture no longer pays.
static void libjpegDecodeIntoPictureBuffer(benchmark::State& state)
{
    std::vector<JSAMPLE> pixels;
    decodeWithLibjpeg(state, [&pixels](jpeg_decompress_struct& decoder) {
        const long stride = (decoder.output_width * 3L + 3) / 4 * 4;
        pixels = std::vector<JSAMPLE>(std::size_t(stride) * decoder.output_height, 0);
        return [&pixels, stride](JDIMENSION y) { return pixels.data() + y * stride; };
    });
}
BENCHMARK(libjpegDecodeIntoPictureBuffer)->Unit(benchmark::kMillisecond);
