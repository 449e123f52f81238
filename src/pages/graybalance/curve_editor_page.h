#pragma once

// The page on which the user shapes the red, green and blue curves of a gray
// balance by hand: a double click on the graph adds a control point at that
// input on all three channels (or removes a solid one from all three), a
// drag moves a solid point up or down within the band (a hollow one only
// with Ctrl held), and the preview follows every move. The keys do the same
// through the graph's focused point: Up and Down move it, Insert adds a
// point halfway to the next, Delete removes a solid one. The curves are saved
// as a ".ton" file made for no particular paper, reset to what was last
// saved, and printed on the curve editor chart with the graph. The editing
// graph holds the curves and applies the mouse and the keys to them; this
// page chooses the channel, shows the read-out and follows every edit. The
// information panel, the save and the chart are the BalanceEntryPanel's.

#include "engine/editable_curve.h"
#include "engine/graph_editor.h"
#include "pages/common/wizard_page.h"
#include "render/gray_strip_renderer.h"
#include "render/offscreen_canvas.h"

#include <QPoint>
#include <memory>
#include <optional>

namespace Ui {
class CurveEditorPage;
}

class BalanceEntryPanel;
class WizardSession;

class CurveEditorPage : public WizardPage
{
    Q_OBJECT

public:
    static constexpr int ChannelCount = 3;

    // Opens the session's file in the session's curve mode (three straight
    // lines for a new file, or when the file cannot be read, which is told
    // over `startPage`, the page not being shown yet). The session outlives
    // the page.
    CurveEditorPage(PageRegistry& registry, QWidget& startPage, WizardSession& session,
                    QWidget* parent = nullptr);
    ~CurveEditorPage() override;

    bool isChanged() const;
    bool hasUnsavedEdits() const override;
    const EditableCurve& curve(int channel) const;

private:
    // The graph's editor, which holds the three curves.
    GraphEditor& editor();
    const GraphEditor& editor() const;
    void showChannelCaptions();
    void loadCurves(QWidget& messageOwner, QString& comment, QString& dateText);
    int currentChannel() const;
    void redraw();
    void edited();
    // The gray strips of the three curves, for the preview and the chart.
    GrayStripRenderer strips() const;

    // The graph's values at `at` under the graph, red while they are a
    // point's (`held`).
    void showReadOut(std::optional<QPoint> at, bool held);

    void reset();
    void save();
    void print();
    QImage printedGraph();

    std::unique_ptr<Ui::CurveEditorPage> m_ui;
    WizardSession& m_session;
    OffscreenCanvas m_canvas;
    BalanceEntryPanel* m_panel = nullptr; // a child of the page
};
