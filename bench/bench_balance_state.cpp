#include "engine/balance_state.h"

#include <benchmark/benchmark.h>

namespace {

PaperRecord benchPaper()
{
    PaperRecord paper;
    for (int e = 0; e < PaperRecord::kEntryCount; ++e) {
        GrayPointEntry entry;
        const int level = 240 - 12 * e;
        entry.setLevel(level);
        entry.setStandardStep(400);
        entry.setDetailStep(160);
        entry.setDefaultColour(level - 2, level + 2, level);
        paper.setEntry(e, entry);
    }
    return paper;
}

} // namespace

// One click of a number box's spin: the patch moves the curves at its point,
// and the preview takes the new tables.
static void selectPatchAndTakeTables(benchmark::State& state)
{
    const PaperRecord paper = benchPaper();
    BalanceState balance(paper);
    balance.Load(nullptr, nullptr, BalanceMode::Adjust);
    for (int k : BalanceState::MainPoints)
        balance.RegenerateLattice(k, 0);
    int patch = 1;
    for (auto _ : state) {
        balance.SelectPatch(9, patch);
        benchmark::DoNotOptimize(balance.GetCurrentTables());
        patch = patch % 91 + 1;
    }
}
BENCHMARK(selectPatchAndTakeTables);
