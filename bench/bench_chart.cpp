#include "desktop/page_rendering.h"
#include "engine/patch_lattice.h"
#include "platform/device_metrics.h"
#include "platform/process_memory.h"
#include "print/chart_layouts.h"
#include "print/chart_request.h"
#include "print/page_metrics.h"
#include "print/reference_chart.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

// Text needs a running application for its fonts; the benchmark has no window.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "bench_chart";
    static char* argv[] = {name, nullptr};
    if (QGuiApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication application(argc, argv);
    }
}

// The shipped template's size; the composition benchmarks scale it.
constexpr int TemplateWidth = 1580;
constexpr int TemplateHeight = 1840;

// A coded template of the given size: a mix of every kind of pixel (patches,
// markers, chart numbers, frames, unused positions and background) so that
// every branch of the composition is taken.
QByteArray syntheticTemplate(int width, int height)
{
    const int stride = (3 * width + 3) / 4 * 4;
    QByteArray bytes(54 + qsizetype(stride) * height, '\0');
    auto* b = reinterpret_cast<unsigned char*>(bytes.data());
    const auto put32 = [&](int at, unsigned value) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = static_cast<unsigned char>(value >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, unsigned(bytes.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, unsigned(width));
    put32(22, unsigned(height));
    b[26] = 1;
    b[28] = 24;
    for (int y = 0; y < height; ++y) {
        unsigned char* row = b + 54 + qsizetype(y) * stride;
        for (int x = 0; x < width; ++x) {
            const int position = (x / 40 + y / 40) % 5;
            row[3 * x + 1] = position == 4 ? 255 : static_cast<unsigned char>(position);
            row[3 * x + 2] = static_cast<unsigned char>((x / 8 * 13 + y / 8 * 7) % 256);
        }
    }
    return bytes;
}

PatchLattice fourPointLattice()
{
    PatchLattice lattice;
    for (const int k : {4, 9, 14, 18}) {
        const int gray = 240 - 10 * k;
        lattice.SetCentre(k - 1, std::uint8_t(gray), std::uint8_t(gray - 3),
                          std::uint8_t(gray + 2));
        lattice.Generate(k - 1, gray, 300, StepChoice::Standard);
    }
    return lattice;
}

BalanceState::Selections fourPoints()
{
    BalanceState::Selections selections{};
    for (const int k : {4, 9, 14, 18})
        selections[k] = BalanceState::CentrePatch;
    return selections;
}

// A working folder holding a template of the shipped size as "kamein.bmp".
class TemplateFolder
{
public:
    explicit TemplateFolder(int scale = 1) : m_previous(QDir::currentPath())
    {
        QFile file(m_dir.filePath(ReferenceChart::templateFileName()));
        if (file.open(QIODevice::WriteOnly))
            file.write(syntheticTemplate(TemplateWidth * scale / 4, TemplateHeight * scale / 4));
        QDir::setCurrent(m_dir.path());
    }
    ~TemplateFolder() { QDir::setCurrent(m_previous); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

void reportPeak(benchmark::State& state)
{
    state.counters["peak_MiB"] = double(ProcessMemory::peakResidentBytes()) / (1024.0 * 1024.0);
}

// A4 as the virtual printers describe it at 720 dpi (5 mm margins, 10 mm at
// the foot): the sheet measures 8419 pixels, a hair over the A4 rule, so the
// chart is laid out on the fixed page.
const DeviceMetrics A4At720{720, 5953, 8419, 5670, 7994, 142, 142};

} // namespace

// Composing the template in place: one pass over its pixels, so the time
// grows with the template's pixel count (reported as the complexity).
static void BM_ComposeTemplate(benchmark::State& state)
{
    const int scale = int(state.range(0));
    const TemplateFolder folder(scale);
    ReferenceChart chart;
    Picture pristine;
    if (pristine.loadBmp(ReferenceChart::templateFileName()) != PictureLoad::loaded() ||
        chart.loadBmp(ReferenceChart::templateFileName()) != PictureLoad::loaded()) {
        state.SkipWithError("template not written");
        return;
    }
    const std::span<const std::uint8_t> original(pristine.pixels(), std::size_t(pristine.size()));
    const PatchLattice lattice = fourPointLattice();
    const BalanceState::Selections selections = fourPoints();
    for (auto _ : state) {
        state.PauseTiming();
        static_cast<void>(chart.setPixels(original)); // the same template: always enough bytes
        state.ResumeTiming();
        chart.compose(lattice, selections);
        benchmark::DoNotOptimize(chart.pixels());
    }
    const std::int64_t pixels = std::int64_t(chart.width()) * chart.height();
    state.SetComplexityN(pixels);
    state.SetItemsProcessed(state.iterations() * pixels);
}
BENCHMARK(BM_ComposeTemplate)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// What the print page does before printing a reference chart: read the
// shipped-size template from the working folder and compose it.
static void BM_BuildReferenceChart(benchmark::State& state)
{
    const TemplateFolder folder(4);
    const PatchLattice lattice = fourPointLattice();
    const BalanceState::Selections selections = fourPoints();
    ProcessMemory::resetPeak();
    for (auto _ : state) {
        ReferenceChart chart;
        if (chart.build(lattice, selections) != PictureLoad::loaded()) {
            state.SkipWithError("template not read");
            return;
        }
        benchmark::DoNotOptimize(chart.pixels());
    }
    reportPeak(state);
}
BENCHMARK(BM_BuildReferenceChart)->Unit(benchmark::kMillisecond);

namespace {

struct ChartSheet
{
    ChartSheet()
    {
        auto chart = std::make_shared<ReferenceChart>();
        built = chart->build(fourPointLattice(), fourPoints()).isLoaded();
        content.fontFace = QStringLiteral("Arial");
        content.patchChart = std::move(chart);
    }
    void draw(QPainter& painter) const
    {
        layouts.draw(painter, PageMetrics::measure(A4At720), content);
    }

    TemplateFolder folder{4};
    bool built = false; // whether the template was read, or the sheet would be blank
    ChartRequest content{ChartType::FourPointReference, QString(), 0, QStringLiteral("Lumen 7000"),
                         QStringLiteral("Satinado")};
    ChartLayouts layouts;
};

} // namespace

// A four-point reference sheet at 720 dpi as the spooler receives it: a
// one-page PDF at the printer's resolution.
static void BM_PrintChartType7Pdf(benchmark::State& state)
{
    ensureApplication();
    const ChartSheet sheet;
    if (!sheet.built) {
        state.SkipWithError("template not read");
        return;
    }
    ProcessMemory::resetPeak();
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        writePagePdf(out, A4At720, QStringLiteral("chart"),
                     [&](QPainter& painter) { sheet.draw(painter); });
        benchmark::DoNotOptimize(bytes.data());
        state.counters["pdf_KiB"] = double(bytes.size()) / 1024.0;
    }
    reportPeak(state);
}
BENCHMARK(BM_PrintChartType7Pdf)->Unit(benchmark::kMillisecond);

// The same sheet rastered at full resolution, as a raster printer driver
// would receive it: 5784 x 7936 pixels.
static void BM_RenderChartType7Raster(benchmark::State& state)
{
    ensureApplication();
    const ChartSheet sheet;
    if (!sheet.built) {
        state.SkipWithError("template not read");
        return;
    }
    const PageMetrics page = PageMetrics::measure(A4At720);
    ProcessMemory::resetPeak();
    for (auto _ : state) {
        QImage image(page.pageWidth, page.pageHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        sheet.draw(painter);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    reportPeak(state);
}
BENCHMARK(BM_RenderChartType7Raster)->Unit(benchmark::kMillisecond);
