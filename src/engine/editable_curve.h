#pragma once

// A channel curve edited with the mouse on a graph: its points are held in
// graph pixels (relative to the graph rectangle) on a borrowed CurveScale, and
// it keeps the pixel table that the graph painter draws. GraphEditor owns the
// scale and decides what an edit means for the sibling channels; drawing is
// left to the painter.

#include "engine/channel_curve.h"
#include "engine/curve_scale.h"
#include "engine/curve_table.h"
#include "engine/graph_point.h"
#include "engine/graph_rect.h"

#include <optional>
#include <span>
#include <vector>

class EditableCurve : public ChannelCurve
{
public:
    enum class EditKind
    {
        Add = 0,
        Move = 1,
        Remove = 2
    };
    // Which points FilePoints converts: all, or the end points with the
    // interior gray points (flag exactly kGrayPoint), or with the free ones.
    enum class PointList
    {
        All = 0,
        FlaggedOne = 1,
        Free = 2
    };

    // The scale must outlive the curve. The curve is unusable until Load.
    explicit EditableCurve(const CurveScale& scale);

    // Takes the file points (or, with nullptr, the scale's neutral curve),
    // snaps them to the graph and commits them.
    void Load(const CurvePoints* filePoints, uint8_t gain);
    // Loads the scale's neutral curve: a new curve, or one no file gave.
    void LoadNeutral(uint8_t gain) { Load(nullptr, gain); }

    // Graph point to the nearest local position a point may take.
    GraphPoint Snap(GraphPoint graphPoint) const;
    GraphPoint ToLocal(GraphPoint graphPoint) const;
    GraphPoint ToGraph(GraphPoint localPoint) const;

    // Index of the point under the graph point, or -1. `skip` leaves out that
    // many points at either end.
    int HitTest(GraphPoint graphPoint, bool includeFixed, int skip) const;
    bool CanAdd(GraphPoint graphPoint) const;
    bool AddAt(GraphPoint graphPoint);
    bool RemoveIndex(int index);
    // Gives point `index` the height of the graph point; x never changes.
    // Points closer than `skip` to either end are refused; with skip 0 the
    // pixel table is left for the caller to rebuild.
    bool MoveIndex(int index, GraphPoint graphPoint, int skip);
    // Repeats on this sibling curve an edit made on another channel, so that
    // the three curves keep their points at the same inputs and indices.
    bool MirrorEdit(std::optional<int> index, std::optional<GraphPoint> graphPoint, EditKind kind);

    // The graph point itself when the scale accepts it, else the accepted
    // position in its column.
    GraphPoint PointOnCurve(GraphPoint graphPoint) const;
    std::optional<GraphPoint> PointAt(int index) const;

    CurveTable Table256() const;
    int FilePoints(CurvePoints& out, PointList which) const;
    CurveTable SavedTable256() const;

    void Save();
    void Reset();

    // For every pixel column of the graph, the local y of the curve there.
    std::span<const int16_t> PixelTable() const { return m_pixelTable; }
    // The same for the curve as last saved.
    std::span<const int16_t> savedPixelTable() const { return m_savedPixelTable; }

    const CurveScale& scale() const { return *m_scale; }
    GraphRect graphRect() const { return m_rect; }

private:
    const CurveScale* m_scale;
    std::vector<int16_t> m_savedPixelTable;
    std::vector<int16_t> m_pixelTable;
    GraphRect m_rect;
};
