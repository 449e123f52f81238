#include "adjusting_balance.h"
#include "render/gray_strip_renderer.h"
#include "render/offscreen_canvas.h"

#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

// Text needs a running application for its fonts; the benchmark has no window.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_gray_strip";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication application(argc, argv);
    }
}

} // namespace

// The preview after one click of a number box's spin on the four-point page:
// the patch moves the curves, the renderer is filled from the balance state
// and draws the strips into the page's canvas.
static void spinClickPreview(benchmark::State& state)
{
    ensureApplication();
    AdjustingBalance start;
    BalanceState& balance = start.state();
    OffscreenCanvas canvas;
    canvas.create();
    const QRect preview(0, 0, GrayStripRenderer::ScreenWidth, GrayStripRenderer::ScreenHeight);
    GrayStripRenderer renderer;
    int patch = 1;
    for (auto _ : state) {
        static_cast<void>(balance.SelectPatch(9, patch)); // a main point, patches 1..91
        QPainter* painter = canvas.begin(preview);
        renderer.fillFromBalance(balance, GrayStripRenderer::BalancePoints::Main);
        renderer.drawScreen(*painter, preview);
        benchmark::DoNotOptimize(canvas.image().constBits());
        patch = patch % 91 + 1;
    }
}
BENCHMARK(spinClickPreview)->Unit(benchmark::kMicrosecond);
