// How fast the gray balance correction goes over printed pixels. A printer
// driver's raster stream must not wait for it: the goal is at least 1 GB of
// RGB pixels a second on one core. A page-wide band of a large-format print
// (about 24 MB) is corrected again and again, so memory, not the cache,
// carries the pixels, as in a real job.

#include "correction/correction_tables.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

namespace {

ChannelTables someTables()
{
    ChannelTables tables{};
    for (int x = 0; x < 256; ++x) {
        tables[0][x] = std::uint8_t(x * 7 / 8 + 16);
        tables[1][x] = std::uint8_t(x * 15 / 16 + 8);
        tables[2][x] = std::uint8_t(x);
    }
    return tables;
}

void BM_CorrectRgbPixels(benchmark::State& state)
{
    const CorrectionTables correction(someTables());
    std::vector<std::uint8_t> band(std::size_t(state.range(0)));
    for (std::size_t i = 0; i < band.size(); ++i)
        band[i] = std::uint8_t(i * 31 + i / 4096);
    for (auto _ : state) {
        correction.apply(band);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(band.size()));
}
// One line of a 44-inch sheet at 720 dpi, and a band of 256 such lines.
BENCHMARK(BM_CorrectRgbPixels)->Arg(31680 * 3)->Arg(31680 * 3 * 256);

} // namespace
