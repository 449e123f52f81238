// Writes the sample test picture, a 900 x 600 JPEG, to the path given as the
// only argument. It holds what a gray balance is judged on: a sky gradient,
// a row of near-neutral grays with slight warm and cool casts, skin tones,
// and a continuous gray ramp over 21 gray steps.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <jpeglib.h>
#include <vector>

namespace {

constexpr int Width = 900;
constexpr int Height = 600;

struct Rgb
{
    int r;
    int g;
    int b;
};

constexpr Rgb Background{200, 200, 198};

constexpr std::array<Rgb, 6> SkinTones = {{
    {255, 224, 196},
    {241, 194, 167},
    {224, 172, 140},
    {198, 134, 103},
    {161, 102, 74},
    {110, 70, 50},
}};

Rgb mix(const Rgb& a, const Rgb& b, double t)
{
    return {int(std::lround(a.r + (b.r - a.r) * t)), int(std::lround(a.g + (b.g - a.g) * t)),
            int(std::lround(a.b + (b.b - a.b) * t))};
}

// Deep blue overhead to a pale haze at the horizon, a little lighter to the
// right where the sun would be.
Rgb sky(int x, int y)
{
    const Rgb zenith{52, 104, 186};
    const Rgb horizon{196, 218, 238};
    const double height = y / 170.0;
    const double sun = 0.15 * x / Width;
    return mix(zenith, horizon, std::min(1.0, height * height * 0.85 + sun));
}

// Twelve grays from dark to light, every other one slightly warm or cool.
Rgb neutralPatch(int index)
{
    const int level = 24 + index * 19;
    const int cast = index % 3 == 0 ? 0 : (index % 3 == 1 ? 4 : -4);
    return {level + cast, level, level - cast};
}

Rgb pixelAt(int x, int y)
{
    if (y < 170)
        return sky(x, y);
    if (y >= 190 && y < 290) {
        const int index = (x - 30) / 70;
        if (x >= 30 && index < 12 && (x - 30) % 70 < 62)
            return neutralPatch(index);
        return Background;
    }
    if (y >= 305 && y < 445) {
        const int index = (x - 15) / 150;
        const double dx = x - (90 + 150 * index);
        const double dy = y - 375;
        if (index >= 0 && index < 6 && dx * dx / (55.0 * 55.0) + dy * dy / (65.0 * 65.0) <= 1)
            return SkinTones[std::size_t(index)];
        return {128, 128, 128};
    }
    if (y >= 465 && y < 525) {
        const int level = int(std::lround(255.0 * (x - 20) / (Width - 41)));
        return x >= 20 && x < Width - 20 ? Rgb{level, level, level} : Background;
    }
    if (y >= 535 && y < 585 && x >= 20 && x < Width - 20) {
        const int step = (x - 20) * 21 / (Width - 40);
        const int level = int(std::lround(255.0 * step / 20));
        return {level, level, level};
    }
    return Background;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: samplepicture <file.jpg>\n");
        return 2;
    }
    std::FILE* file = std::fopen(argv[1], "wb");
    if (file == nullptr) {
        std::fprintf(stderr, "samplepicture: cannot write %s\n", argv[1]);
        return 1;
    }
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors); // errors end the tool, which is fine here
    jpeg_create_compress(&encoder);
    jpeg_stdio_dest(&encoder, file);
    encoder.image_width = Width;
    encoder.image_height = Height;
    encoder.input_components = 3;
    encoder.in_color_space = JCS_RGB;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, 92, TRUE);
    jpeg_start_compress(&encoder, TRUE);
    std::vector<JSAMPLE> row(Width * 3);
    while (encoder.next_scanline < encoder.image_height) {
        const int y = int(encoder.next_scanline);
        for (int x = 0; x < Width; ++x) {
            const Rgb colour = pixelAt(x, y);
            row[std::size_t(3 * x)] = JSAMPLE(std::clamp(colour.r, 0, 255));
            row[std::size_t(3 * x + 1)] = JSAMPLE(std::clamp(colour.g, 0, 255));
            row[std::size_t(3 * x + 2)] = JSAMPLE(std::clamp(colour.b, 0, 255));
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&encoder, rows, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    return std::fclose(file) == 0 ? 0 : 1;
}
