#include "adjusting_balance.h"

#include <benchmark/benchmark.h>

// One click of a number box's spin: the patch moves the curves at its point,
// and the preview takes the new tables.
static void selectPatchAndTakeTables(benchmark::State& state)
{
    AdjustingBalance start;
    BalanceState& balance = start.state();
    int patch = 1;
    for (auto _ : state) {
        static_cast<void>(balance.SelectPatch(9, patch)); // a main point, patches 1..91
        benchmark::DoNotOptimize(balance.GetCurrentTables());
        patch = patch % 91 + 1;
    }
}
BENCHMARK(selectPatchAndTakeTables);
