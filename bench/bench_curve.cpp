// How long the curve model takes for the work a page does on every mouse
// move: rebuilding the pixel table and building the 256-entry tables.

#include "engine/amount_scale.h"
#include "engine/editable_curve.h"
#include "engine/offset_scale.h"

#include <benchmark/benchmark.h>

namespace {

// A full curve editor curve: 22 points spread over the inputs, alternately
// above and below the zero line.
CurvePoints fullOffsetCurve()
{
    CurvePoints points{};
    for (int i = 0; i < kCurveSlots; ++i) {
        const int input = i * 255 / (kCurveSlots - 1);
        points[i] = {input > 0 ? 2 * input - 1 : 0, i % 2 ? 60 : 120, 0};
    }
    return points;
}

void BM_OffsetScaleBuildTable(benchmark::State& state)
{
    const OffsetScale scale(CurveMode::Cmy);
    const CurvePoints points = fullOffsetCurve();
    for (auto _ : state)
        benchmark::DoNotOptimize(scale.BuildTable(points, kCurveSlots, 1));
}
BENCHMARK(BM_OffsetScaleBuildTable);

void BM_AmountScaleBuildTable(benchmark::State& state)
{
    const AmountScale scale;
    CurvePoints points{};
    points[0] = {0, 90, 0};
    points[1] = {299, 10, 0};
    points[2] = {399, 50, 0};
    for (auto _ : state)
        benchmark::DoNotOptimize(scale.BuildTable(points, 3, 1));
}
BENCHMARK(BM_AmountScaleBuildTable);

// A drag: move one point of a full curve and rebuild its pixel table.
void BM_EditableCurveMoveAndRebuild(benchmark::State& state)
{
    const OffsetScale scale(CurveMode::Rgb);
    EditableCurve curve(scale);
    curve.Load(nullptr, 1);
    for (int input = 12; input <= 240; input += 12)
        curve.AddAt(curve.ToGraph({2 * input - 1, 90}));
    int y = 10;
    for (auto _ : state) {
        y = y == 10 ? 170 : 10;
        curve.MoveIndex(11, curve.ToGraph({0, y}), 1);
        benchmark::DoNotOptimize(curve.PixelTable().data());
    }
}
BENCHMARK(BM_EditableCurveMoveAndRebuild);

} // namespace
