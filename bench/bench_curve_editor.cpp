#include "pages/common/curve_graph_widget.h"
#include "pages/common/page_registry.h"
#include "pages/common/wizard_session.h"
#include "pages/graybalance/curve_editor_page.h"
#include "platform/file_registry_store.h"
#include "print/shared_chart_printer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdint>

namespace {

// Counts the paint events of the widgets it watches, so that the benchmark
// shows that every step really painted the graph and the preview.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
    std::int64_t paints = 0;
};

// A curve editor page for a new file, shown in its host as the program shows
// it, with no printer and a registry store of its own.
struct EditorOnScreen
{
    EditorOnScreen()
    {
        session.selection().modelName = QStringLiteral("NALVO Lumen 7000");
        session.selection().curveMode = CurveMode::Rgb;
        host.resize(750, 530);
        auto& page = registry.install(std::make_unique<CurveEditorPage>(registry, host, session));
        host.show();
        registry.forward(page);
        graph = page.findChild<CurveGraphWidget*>(QStringLiteral("graph"));
        preview = page.findChild<QWidget*>(QStringLiteral("preview"));
        QCoreApplication::processEvents();
    }

    // A left-button mouse event at graph control point `point`, as the
    // window system delivers it to the graph.
    void send(QEvent::Type type, QPoint point, Qt::MouseButtons buttons)
    {
        const QPointF at = graph->controlRect().topLeft() + point;
        QMouseEvent event(type, at, graph->mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(graph, &event);
    }

    QTemporaryDir folder;
    FileRegistryStore store{folder.path()};
    SharedChartPrinter charts{nullptr};
    QStackedWidget host;
    QWidget mainWindow;
    PageRegistry registry{host, mainWindow, PageContext{store, charts}};
    WizardSession session;
    CurveGraphWidget* graph = nullptr;
    QWidget* preview = nullptr;
};

} // namespace

// One step of a drag on the curve editor: the mouse moves the held point of
// the red curve, the move is repeated on green and blue, and the graph and
// the preview are painted again before the next step.
static void curveEditorDragStep(benchmark::State& state)
{
    EditorOnScreen editor;
    // A point at input 128, then held by the left button.
    const QPoint point(2 + 255, 1 + 90);
    editor.send(QEvent::MouseButtonDblClick, point, Qt::LeftButton);
    editor.send(QEvent::MouseButtonRelease, point, Qt::NoButton);
    editor.send(QEvent::MouseButtonPress, point, Qt::LeftButton);
    PaintCounter graphPaints;
    PaintCounter previewPaints;
    editor.graph->installEventFilter(&graphPaints);
    editor.preview->installEventFilter(&previewPaints);
    int offset = 0;
    for (auto _ : state) {
        offset = (offset + 1) % 80; // up and down the whole band
        editor.send(QEvent::MouseMove, {point.x(), 11 + 2 * offset}, Qt::LeftButton);
        // The graph and the preview asked to be painted again; the window
        // paints them as it does between two mouse events.
        QCoreApplication::processEvents();
    }
    editor.send(QEvent::MouseButtonRelease, point, Qt::NoButton);
    state.counters["graphPaints"] =
        benchmark::Counter(double(graphPaints.paints), benchmark::Counter::kAvgIterations);
    state.counters["previewPaints"] =
        benchmark::Counter(double(previewPaints.paints), benchmark::Counter::kAvgIterations);
}
BENCHMARK(curveEditorDragStep)->Unit(benchmark::kMicrosecond);

// The application lives in main() rather than in a static, so that it ends
// before the program's statics do: the pointing device the mouse events
// bring into being belongs to it and must go while Qt's list of devices is
// still there.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
