#pragma once

// The editing rules of a curve graph: what a press, a drag, a release, a
// double click and the keys do to the three channel curves on show. The
// curve editor's curves are linked (a point is added, moved and removed at
// the same input on all three, the end points stay and hollow points need
// Ctrl); the gray tone graph's are not (every point of the current curve
// moves, none is added or removed). It owns the scale and the curves and
// knows which curve is current and which point a drag holds; drawing, the
// cursor's look, the read-out and what an edit means for a file are left to
// the graph widget and the page.

#include "engine/curve_scale.h"
#include "engine/editable_curve.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class GraphEditor
{
public:
    static constexpr int ChannelCount = 3;
    using Curves = std::array<EditableCurve, ChannelCount>;

    // How the keys held with a drag decide what it moves.
    enum class DragKeys
    {
        // Ctrl lets a press take a hollow point too, and a drag that holds
        // one ends when Ctrl is let go.
        CtrlTakesHollowPoints,
        // Only the left button alone moves the point held: with Shift or Ctrl
        // held it stays where it is.
        LeftButtonAlone
    };

    struct Rules
    {
        int fixedEnds = 0; // points at either end that are neither marked, taken nor moved
        // The curves keep their points at the same inputs: a point is added,
        // moved and removed on all of them at once. Unlinked curves keep the
        // points they have, and an edit changes the current curve alone.
        bool linked = false;
        DragKeys dragKeys = DragKeys::LeftButtonAlone;
        // The mouse offers an edit all the while a drag holds a point, over
        // the point or not; otherwise only where a press or a double click
        // would do something.
        bool offersWhileHolding = false;

        // The curve editor's: linked curves whose ends stay, and Ctrl for
        // the hollow gray points of the patch pages.
        static Rules linkedCurves();
        // The gray tone graph's: every point of the current curve, moved by
        // a plain drag, with the cross all through it.
        static Rules singleCurve();
    };

    // What is held during a move of the mouse.
    struct Held
    {
        bool ctrl = false;
        bool shift = false;
        bool leftButtonAlone = false; // the left button and no other
    };

    // An edit's result: whether the curves changed, and the marked point the
    // keys work on next when the edit chooses one.
    struct Outcome
    {
        bool edited = false;
        std::optional<int> focus;
    };

    // The curves are unusable until the page loads them.
    GraphEditor(std::unique_ptr<CurveScale> scale, Rules rules);
    // The curves borrow the scale, so the editor stays where it was made.
    GraphEditor(const GraphEditor&) = delete;
    GraphEditor& operator=(const GraphEditor&) = delete;

    const CurveScale& scale() const { return *m_scale; }
    GraphRect graphRect() const { return m_curves[0].graphRect(); }
    Curves& curves() { return m_curves; }
    const Curves& curves() const { return m_curves; }
    EditableCurve& curve(int channel) { return m_curves[std::size_t(channel)]; }
    const EditableCurve& curve(int channel) const { return m_curves[std::size_t(channel)]; }

    // The curve the mouse and the keys edit; none edits nothing.
    void setChannel(std::optional<int> channel);
    std::optional<int> channel() const { return m_channel; }

    // A curve's points that the graph marks and the keys step through: all
    // but the fixed ends. A point is called by its index among these.
    std::vector<CurvePoint> markedPoints(int channel) const;
    // Where a marked point of the current curve lies on the graph.
    std::optional<GraphPoint> markedPosition(int marked) const;

    // The marked point of the current curve under `at` that a press there
    // would take (a hollow one only with `ctrl`), or -1.
    int pointUnder(GraphPoint at, bool ctrl) const;
    // Whether a press or a double click at `at` would do something: take a
    // point, or add one.
    bool offersEdit(GraphPoint at, bool ctrl) const;
    // Whether `at` lies where a point of the current curve could be, for a
    // read-out of the place under the mouse.
    bool withinBand(GraphPoint at) const;

    // Takes the point under `at` for a drag: its marked index, or -1.
    int press(GraphPoint at, bool ctrl);
    // The marked point a drag holds, or -1.
    int heldPoint() const;
    // Moves the held point to the height of `at` (its input never changes).
    // Edited whenever a held point was set, even to where it was.
    bool drag(GraphPoint at, Held held);
    void release();
    // Adds a point at `at` (focused next) or, where none can be added,
    // removes the solid point there.
    Outcome doubleClick(GraphPoint at);

    // Moves a marked point `steps` steps up (down when negative), within
    // the band; a hollow point only with `ctrl`. Edited only when it moved.
    bool step(int marked, int steps, bool ctrl);
    // A new point on the current curve halfway between a marked point (the
    // start point for -1) and the next: where a double click on the curve
    // there would add it. It takes the focus.
    Outcome insertAfter(int marked);
    // Removes a marked point when it is a solid one.
    bool remove(int marked);

private:
    EditableCurve* current();
    const EditableCurve* current() const;
    bool canAddPoints() const;
    bool addOnAll(GraphPoint at);
    bool removeOnAll(int index);
    // Repeats an edit of the current curve on the others, in channel order,
    // when the curves are linked.
    void follow(std::optional<int> index, std::optional<GraphPoint> at,
                EditableCurve::EditKind kind);

    std::unique_ptr<CurveScale> m_scale;
    Curves m_curves;
    Rules m_rules;
    std::optional<int> m_channel;
    int m_held = -1;             // the curve index a drag holds
    bool m_heldWithCtrl = false; // a hollow point, held only while Ctrl is
};
