#include "engine/patch_lattice.h"

#include <benchmark/benchmark.h>

// One slot's 91 patches, as the print page makes them for each gray point.
static void generateOneSlot(benchmark::State& state)
{
    PatchLattice lattice;
    int level = 0;
    for (auto _ : state) {
        lattice.SetCentre(7, 120, 118, 125);
        benchmark::DoNotOptimize(lattice.Generate(7, level, 350, StepChoice::Standard));
        level = (level + 1) & 0xFF;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(generateOneSlot);

// All twenty slots, as when a balance state is loaded with every point in use.
static void generateAllSlots(benchmark::State& state)
{
    PatchLattice lattice;
    for (auto _ : state) {
        for (int slot = 0; slot < PatchLattice::SlotCount; ++slot) {
            lattice.SetCentre(slot, 12 * slot, 12 * slot + 2, 12 * slot + 1);
            benchmark::DoNotOptimize(lattice.Generate(slot, 12 * slot, 400,
                                                          slot % 2 == 1 ? StepChoice::Detail
                                                                        : StepChoice::Standard));
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(generateAllSlots);
