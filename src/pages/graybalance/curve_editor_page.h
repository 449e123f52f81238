#pragma once

// The page on which the user shapes the red, green and blue curves of a gray
// balance by hand: a double click on the graph adds a control point at that
// input on all three channels (or removes a solid one from all three), a
// drag moves a solid point up or down within the band (a hollow one only
// with Ctrl held), and the preview follows every move. The keys do the same
// through the graph's focused point: Up and Down move it, Insert adds a
// point halfway to the next, Delete removes a solid one. The curves are saved
// as a ".ton" file made for no particular paper, reset to what was last
// saved, and printed on the curve editor chart with the graph. The graph
// control only paints and reports the mouse; what an action means is decided
// here. The information panel, the save and the chart are the
// BalanceEntryPanel's.

#include "engine/editable_curve.h"
#include "engine/offset_scale.h"
#include "pages/common/wizard_page.h"
#include "render/gray_strip_renderer.h"
#include "render/offscreen_canvas.h"

#include <QPoint>
#include <array>
#include <memory>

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
    const EditableCurve& curve(int channel) const { return m_curves[channel]; }

private:
    struct Hit
    {
        int index = -1;
        bool fixedWithCtrl = false; // a hollow point, taken because Ctrl is held
    };

    void showChannelCaptions();
    void loadCurves(QWidget& messageOwner, QString& comment, QString& dateText);
    int currentChannel() const;
    std::array<int, 2> mirrorOrder() const;
    void redraw();
    // The gray strips of the three curves, for the preview and the chart.
    GrayStripRenderer strips() const;

    GraphPoint graphPoint(QPoint point) const;
    bool insideGraph(QPoint point) const;
    Hit pointUnderMouse(QPoint point, Qt::KeyboardModifiers modifiers) const;
    bool updateCursor(QPoint point, Qt::KeyboardModifiers modifiers);
    void showReadOut(const QPoint* point, bool dragging);

    void press(QPoint point, Qt::KeyboardModifiers modifiers);
    void move(QPoint point, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void release(QPoint point, Qt::KeyboardModifiers modifiers);
    void doubleClick(QPoint point, Qt::KeyboardModifiers modifiers);

    // The keys, on the graph's focused point (an index among the points
    // it marks, the interior ones).
    void showFocusedPoint(int index);
    void stepPoint(int index, int steps, Qt::KeyboardModifiers modifiers);
    void addPoint(int index);
    void removePoint(int index);
    bool addOnAllChannels(GraphPoint at);
    bool removeOnAllChannels(int curveIndex);

    void reset();
    void save();
    void print();
    QImage printedGraph();

    std::unique_ptr<Ui::CurveEditorPage> m_ui;
    WizardSession& m_session;
    OffsetScale m_scale;
    std::array<EditableCurve, ChannelCount> m_curves;
    OffscreenCanvas m_canvas;
    BalanceEntryPanel* m_panel = nullptr; // a child of the page
    int m_dragIndex = -1;
    bool m_ctrlGrab = false; // the drag holds a hollow point and ends with Ctrl
};
