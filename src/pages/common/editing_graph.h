#pragma once

// The graph both curve pages edit on: a CurveGraphWidget that holds a
// GraphEditor and hands it the mouse and the keys, so that a drag, a double
// click, a key step, an insert and a delete follow the editor's rules on
// either page. It marks the current curve's points itself; drawing the
// curves (polylines or three-point segments), the preview and what an edit
// means for the page's file are the page's, told by curvesEdited. For a
// read-out it says which place the mouse or the keys show, not how.

#include "engine/graph_editor.h"
#include "pages/common/curve_graph_widget.h"

#include <memory>
#include <optional>

class EditingGraph : public CurveGraphWidget
{
    Q_OBJECT

public:
    explicit EditingGraph(QWidget* parent = nullptr);
    ~EditingGraph() override;

    // The curves to edit and their rules, once, before the page shows the
    // graph: until then the mouse and the keys edit nothing.
    void setEditor(std::unique_ptr<GraphEditor> editor);
    GraphEditor& editor() { return *m_editor; }
    const GraphEditor& editor() const { return *m_editor; }

    // The curve that the mouse and the keys edit, none while the page edits
    // nothing; its points are marked. The page calls it after every change
    // it makes to the curves, so that the marks follow them.
    void setChannel(std::optional<int> channel);

signals:
    // The mouse or a key changed the curves.
    void curvesEdited();
    // What a read-out of the graph shows now: the place of a point that a
    // drag holds or the keys are on (`held`), the place under the mouse, or
    // nothing.
    void readOut(std::optional<QPoint> at, bool held);

private:
    void markPoints();
    void edited();
    void showCross(bool cross);
    void showPoint(int marked);

    void press(QPoint point, Qt::KeyboardModifiers modifiers);
    void move(QPoint point, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void release(QPoint point, Qt::KeyboardModifiers modifiers);
    void doubleClick(QPoint point, Qt::KeyboardModifiers modifiers);
    void step(int marked, int steps, Qt::KeyboardModifiers modifiers);
    void insertAfter(int marked);
    void remove(int marked);

    std::unique_ptr<GraphEditor> m_editor;
};
