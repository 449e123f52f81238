#pragma once

// One channel's tone curve: up to 22 control points kept as three point sets
// (the current one being edited, the saved one that Reset returns to, and a
// backup for stepping back a page) and turned into a table by piecewise-linear
// interpolation. The caller owns the table and the curve writes only inside
// the span it is given; pixel geometry and file conversion are left to
// CurveScale and EditableCurve.

#include "engine/curve_point.h"

#include <cstdint>
#include <span>

class ChannelCurve
{
public:
    // One output level per y step of a graph: the gain of the curves the
    // pages edit and of the tables the files are read into.
    static constexpr uint8_t kUnitGain = 1;

    // With points, takes all 22 slots; with none (nullptr), puts the start
    // point (0, 0) in the first slot and the end point (255, 255) in the last.
    // Then rebuilds the table and commits.
    void SetPoints(const CurvePoints* points, std::span<int16_t> table, uint8_t gain);

    // Stores the point in the first empty slot; false when every slot is taken.
    // The table is rebuilt in either case.
    bool AppendPoint(const CurvePoint& point, std::span<int16_t> table);

    // Act on the first interior point (neither start nor end) at input x; the
    // table is rebuilt whether or not such a point exists.
    bool RemovePointAt(int x, std::span<int16_t> table);
    bool SetPointY(int x, int y, std::span<int16_t> table);

    // Piecewise-linear table of the first `count` points, which must be in
    // increasing x. Entries before the first and after the last x, and any
    // outside the table, are left alone.
    static void Interpolate(const CurvePoints& points, int count, std::span<int16_t> table);

    // Orders the current points by x, keeps the start point at x = 0 and drops
    // the emptied slots and every later duplicate of an x.
    void Normalize();
    void Rebuild(std::span<int16_t> table);

    void Commit();
    void Checkpoint();
    void RevertToBackup(std::span<int16_t> table);
    void RevertToSaved(std::span<int16_t> table);

    CurvePoints CopyPoints() const { return m_current; }
    int Count() const { return m_count; }
    uint8_t Gain() const { return m_gain; }

protected:
    CurvePoints& currentPoints() { return m_current; }
    const CurvePoints& currentPoints() const { return m_current; }
    const CurvePoints& savedPoints() const { return m_saved; }
    int savedCount() const { return m_savedCount; }
    void setGain(uint8_t gain) { m_gain = gain; }

private:
    int interiorIndexAt(int x) const;

    uint8_t m_gain = 0; // output levels per y step of a graph
    int16_t m_backupCount = 0;
    int16_t m_savedCount = 0;
    int16_t m_count = 0;
    CurvePoints m_backup{};
    CurvePoints m_saved{};
    CurvePoints m_current{};
};
