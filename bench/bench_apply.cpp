// quillmere-apply as a user runs it - whole processes reading and writing
// the disk, the command's fsync included - beside the tools that apply the
// same per-channel tables, each timed and its peak memory taken from the
// kernel's account of the finished child:
// - libvips's `vips maplut` on a 24-megapixel 8-bit TIFF (6000 x 4000,
//   uncompressed, as a raw converter writes it); the goals: wall time at
//   most 1.0 times vips's, peak memory at most 1.2 times;
// - ArgyllCMS's cctiff with the exported calibration on the same picture at
//   16 bits;
// - 100-megapixel pictures, a 16-bit TIFF (600 MB) and a JPEG, streamed:
//   the peak above that of a 1-megapixel picture, at most 64 MB.
// The runs of two tools alternate, so that a load on the shared machine
// falls on both alike. The figures are the counters: *_ratio ours / theirs,
// *_ms wall times, *_MB peaks.

#include "apply/measured_run.h"
#include "apply/plain_tiff.h"
#include "files/gray_balance_file.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Run = MeasuredRun;

// A failed run measures nothing.
Run measure(const std::vector<std::string>& command)
{
    const Run run = measuredRun(command);
    if (run.exitCode != 0) {
        std::fprintf(stderr, "failed: %s\n", command[0].c_str());
        std::abort();
    }
    return run;
}

struct Workspace
{
    fs::path folder = fs::temp_directory_path() / "quillmere-bench-apply";
    std::string balance = (folder / "balance.ton").string();
    std::string calibration = (folder / "balance.cal").string();
    std::string table = (folder / "tables.ppm").string();
    CurveTables curves{};

    Workspace()
    {
        fs::create_directories(folder);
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
        measure({QUILLMERE_APPLY, "--file", balance, "--export-cal", calibration});
        writeTable();
    }

    // The same tables as vips takes them: a picture of 256 x 1 RGB pixels.
    void writeTable() const
    {
        std::FILE* file = std::fopen(table.c_str(), "wb");
        if (!file)
            std::abort();
        std::fprintf(file, "P6\n256 1\n255\n");
        for (int x = 0; x < 256; ++x) {
            for (int c = 0; c < kChannelCount; ++c)
                std::fputc(curves[c][x], file);
        }
        if (std::fclose(file) != 0)
            std::abort();
    }

    // A picture of the folder, made on first use.
    std::string picture(const std::string& name, int width, int height, int depth) const
    {
        const std::string path = (folder / name).string();
        if (!fs::exists(path) && !writePlainTiff(path, width, height, depth))
            std::abort();
        return path;
    }
    std::string out(const std::string& name) const { return (folder / name).string(); }

    std::vector<std::string> ours(const std::string& in, const std::string& out) const
    {
        return {QUILLMERE_APPLY, "--file", balance, in, out};
    }
};

Workspace& workspace()
{
    static Workspace instance;
    return instance;
}

// Ours and theirs in turn, as many times as the benchmark runs: the wall
// ratio is of the summed times, the memory one of the highest peaks.
void sideBySide(benchmark::State& state, const std::vector<std::string>& ours,
                const std::vector<std::string>& theirs)
{
    Run total[2];
    double peak[2] = {0, 0};
    for (auto _ : state) {
        const Run a = measure(ours);
        const Run b = measure(theirs);
        total[0].wallMs += a.wallMs, total[1].wallMs += b.wallMs;
        peak[0] = std::max(peak[0], a.peakMb), peak[1] = std::max(peak[1], b.peakMb);
        state.SetIterationTime(a.wallMs / 1000.0);
    }
    const double runs = double(state.iterations());
    state.counters["ours_ms"] = total[0].wallMs / runs;
    state.counters["theirs_ms"] = total[1].wallMs / runs;
    state.counters["wall_ratio"] = total[0].wallMs / total[1].wallMs;
    state.counters["ours_MB"] = peak[0];
    state.counters["theirs_MB"] = peak[1];
    state.counters["peak_ratio"] = peak[0] / peak[1];
}

void BM_AgainstVipsMaplut24Megapixel8BitTiff(benchmark::State& state)
{
    Workspace& w = workspace();
    const std::string in = w.picture("photo-8.tif", 6000, 4000, 8);
    sideBySide(state, w.ours(in, w.out("ours-8.tif")),
               {"vips", "maplut", in, w.out("vips-8.tif"), w.table});
}
BENCHMARK(BM_AgainstVipsMaplut24Megapixel8BitTiff)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(6);

void BM_AgainstCctiff24Megapixel16BitTiff(benchmark::State& state)
{
    Workspace& w = workspace();
    const std::string in = w.picture("photo-16.tif", 6000, 4000, 16);
    sideBySide(state, w.ours(in, w.out("ours-16.tif")),
               {"cctiff", "-N", w.calibration, in, w.out("argyll-16.tif")});
}
BENCHMARK(BM_AgainstCctiff24Megapixel16BitTiff)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(4);

// A 100-megapixel picture beside a 1-megapixel one of the same kind: the
// difference of their peaks is what the picture's size costs.
void streamed(benchmark::State& state, const std::string& big, const std::string& small,
              const std::string& ending)
{
    Workspace& w = workspace();
    double bigPeak = 0, smallPeak = 0;
    for (auto _ : state) {
        const Run a = measure(w.ours(big, w.out("ours-big" + ending)));
        const Run b = measure(w.ours(small, w.out("ours-small" + ending)));
        bigPeak = std::max(bigPeak, a.peakMb);
        smallPeak = std::max(smallPeak, b.peakMb);
        state.SetIterationTime(a.wallMs / 1000.0);
    }
    state.counters["big_MB"] = bigPeak;
    state.counters["small_MB"] = smallPeak;
    state.counters["above_small_MB"] = bigPeak - smallPeak;
    fs::remove(w.out("ours-big" + ending));
}

void BM_Streamed100Megapixel16BitTiff(benchmark::State& state)
{
    Workspace& w = workspace();
    streamed(state, w.picture("huge-16.tif", 12000, 8334, 16),
             w.picture("one-16.tif", 1200, 834, 16), ".tif");
}
BENCHMARK(BM_Streamed100Megapixel16BitTiff)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2);

void BM_Streamed100MegapixelJpeg(benchmark::State& state)
{
    Workspace& w = workspace();
    const auto jpeg = [&](const std::string& tiff, const std::string& name) {
        const std::string path = w.out(name);
        if (!fs::exists(path))
            measure({"vips", "copy", tiff, path + "[Q=90]"});
        return path;
    };
    streamed(state, jpeg(w.picture("huge-8.tif", 12000, 8334, 8), "huge.jpg"),
             jpeg(w.picture("one-8.tif", 1200, 834, 8), "one.jpg"), ".jpg");
}
BENCHMARK(BM_Streamed100MegapixelJpeg)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(2);

} // namespace
