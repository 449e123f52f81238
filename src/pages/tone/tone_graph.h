#pragma once

// The graph of the gray tone page: it holds the three amount curves of the
// tone on show, draws them, and lets the user drag the points of the colour
// being edited with the mouse or the keys (Up and Down on the focused
// point). A point keeps its input while its amount snaps to whole steps of
// the band. Which colour is edited, and what follows
// an edit (the preview, the save, the chart), are the page's.

#include "pages/common/curve_graph_widget.h"
#include "pages/tone/tone_curves.h"

#include <optional>

class ToneGraph : public CurveGraphWidget
{
    Q_OBJECT

public:
    explicit ToneGraph(QWidget* parent = nullptr);

    ToneCurves& curves() { return m_curves; }
    const ToneCurves& curves() const { return m_curves; }

    // The colour whose points can be dragged, drawn on top with its points
    // marked; none while the user browses. Also draws the curves as they are
    // now, so the page calls it after every change it makes to them.
    void setChannel(std::optional<int> channel);
    std::optional<int> channel() const { return m_channel; }

signals:
    // A drag moved a point of the current colour.
    void curvesEdited();

private:
    void showCurves();
    // The index of the current colour's point under `point`, or -1.
    int pointUnder(QPoint point) const;
    void press(QPoint point);
    void moveOver(QPoint point, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void release(QPoint point);
    void step(int index, int steps);

    ToneCurves m_curves;
    std::optional<int> m_channel;
    int m_dragIndex = -1;
};
