// How long quillmere-apply takes over a 24-megapixel 8-bit RGB TIFF (6000 x
// 4000, uncompressed, as a camera's raw converter writes it), against
// ArgyllCMS's cctiff applying the same curves as the calibration file the
// command exports. Both run as the programs a user starts, reading and
// writing the disk, so the figure is the wait at the command line. The goal:
// no slower than cctiff.

#include "apply/tiff_picture.h"
#include "files/gray_balance_file.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Workspace
{
    fs::path folder = fs::temp_directory_path() / "quillmere-bench-apply";
    std::string picture = (folder / "photo.tif").string();
    std::string balance = (folder / "balance.ton").string();
    std::string calibration = (folder / "balance.cal").string();

    Workspace()
    {
        fs::create_directories(folder);
        CurveTables curves{};
        for (int c = 0; c < kChannelCount; ++c) {
            for (int x = 0; x < 256; ++x)
                curves[c][x] = std::uint16_t(std::min(255, x * (14 + c) / 15 + 2 * c));
        }
        GrayBalanceFile file;
        file.writeHeader(QStringLiteral("Lumen 7000"), QStringLiteral("Bench"));
        file.setCurrentCurves(curves);
        file.setFinalTables(curves);
        if (!file.Write(QString::fromStdString(balance), false))
            std::abort();
        writePicture();
        run("\"" QUILLMERE_APPLY "\" --file '" + balance + "' --export-cal '" + calibration + "'");
    }

    // Smooth gradients with a little texture, like a photograph's.
    void writePicture() const
    {
        TiffPicture tiff;
        Pixels& pixels = tiff.pixels();
        pixels.width = 6000;
        pixels.height = 4000;
        pixels.colorChannels = 3;
        if (!pixels.allocate())
            std::abort();
        for (int y = 0; y < pixels.height; ++y) {
            std::uint8_t* row = pixels.row(y);
            for (int x = 0; x < pixels.width; ++x) {
                row[3 * x] = std::uint8_t(x * 255 / pixels.width);
                row[3 * x + 1] = std::uint8_t(y * 255 / pixels.height);
                row[3 * x + 2] = std::uint8_t((x + y + (x * y) % 7) / 40);
            }
        }
        std::FILE* file = std::fopen(picture.c_str(), "w+b");
        if (!file || !tiff.encode(file).empty() || std::fclose(file) != 0)
            std::abort();
    }

    static void run(const std::string& command)
    {
        if (std::system((command + " >/dev/null 2>&1").c_str()) != 0)
            std::abort();
    }
};

Workspace& workspace()
{
    static Workspace instance;
    return instance;
}

void BM_QuillmereApply24MegapixelTiff(benchmark::State& state)
{
    Workspace& w = workspace();
    const std::string out = (w.folder / "ours.tif").string();
    for (auto _ : state)
        Workspace::run("\"" QUILLMERE_APPLY "\" --file '" + w.balance + "' '" + w.picture + "' '" +
                       out + "'");
}
BENCHMARK(BM_QuillmereApply24MegapixelTiff)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

void BM_CctiffWithTheExportedCalibration(benchmark::State& state)
{
    Workspace& w = workspace();
    const std::string out = (w.folder / "argyll.tif").string();
    for (auto _ : state)
        Workspace::run("cctiff -N '" + w.calibration + "' '" + w.picture + "' '" + out + "'");
}
BENCHMARK(BM_CctiffWithTheExportedCalibration)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

} // namespace
