#include "engine/channel_curve.h"

#include "engine/rounding.h"

#include <algorithm>
#include <limits>

namespace {

// Table entries are 16-bit; a wild point must saturate, not wrap or overflow
// the conversion to int.
int16_t toTableValue(double v)
{
    constexpr double lo = std::numeric_limits<int16_t>::min();
    constexpr double hi = std::numeric_limits<int16_t>::max();
    return static_cast<int16_t>(truncTowardZero(std::clamp(v, lo, hi)));
}

} // namespace

void ChannelCurve::SetPoints(const CurvePoints* points, std::span<int16_t> table, uint8_t gain)
{
    m_gain = gain;
    if (points) {
        m_current = *points;
    } else {
        m_current.front() = {0, 0, CurvePoint::kFreePoint};
        m_current.back() = {255, 255, CurvePoint::kFreePoint};
    }
    Rebuild(table);
    Commit();
}

bool ChannelCurve::AppendPoint(const CurvePoint& point, std::span<int16_t> table)
{
    const bool room = m_count >= 0 && m_count < kCurveSlots;
    if (room)
        m_current[m_count] = point;
    Rebuild(table);
    return room;
}

int ChannelCurve::interiorIndexAt(int x) const
{
    for (int i = 1; i < m_count - 1; ++i) {
        if (m_current[i].x == x)
            return i;
    }
    return -1;
}

bool ChannelCurve::RemovePointAt(int x, std::span<int16_t> table)
{
    const int i = interiorIndexAt(x);
    if (i >= 0)
        m_current[i] = {};
    Rebuild(table);
    return i >= 0;
}

bool ChannelCurve::SetPointY(int x, int y, std::span<int16_t> table)
{
    const int i = interiorIndexAt(x);
    if (i >= 0)
        m_current[i].y = y;
    Rebuild(table);
    return i >= 0;
}

void ChannelCurve::Interpolate(const CurvePoints& points, int count, std::span<int16_t> table)
{
    count = std::clamp(count, 0, kCurveSlots);
    if (count == 0)
        return;
    // 64-bit positions so that points far outside the table neither overflow
    // nor make us walk a segment that never reaches the table.
    const int64_t size = static_cast<int64_t>(table.size());
    const int64_t x0 = points[0].x;
    if (x0 >= 0 && x0 < size)
        table[x0] = toTableValue(points[0].y);
    for (int i = 0; i + 1 < count; ++i) {
        const int64_t from = points[i].x;
        const int64_t dx = static_cast<int64_t>(points[i + 1].x) - from;
        const double y = points[i].y;
        const double dy = static_cast<double>(points[i + 1].y) - y;
        const int64_t firstStep = std::max<int64_t>(1, -from);
        const int64_t lastStep = std::min<int64_t>(dx, size - 1 - from);
        for (int64_t j = firstStep; j <= lastStep; ++j)
            table[from + j] =
                toTableValue(dy / static_cast<double>(dx) * static_cast<double>(j) + y + 0.5);
    }
}

void ChannelCurve::Normalize()
{
    const CurvePoints slots = m_current;
    CurvePoints result{};
    int n = 0;
    const auto start =
        std::find_if(slots.begin(), slots.end(), [](const CurvePoint& p) { return p.x == 0; });
    result[n++] = start != slots.end() ? *start : CurvePoint{};
    // Each round takes the smallest x beyond the last one taken (the earliest
    // slot among equals), so any disorder a file brings in is sorted rather
    // than dropped. When no slot sits at x = 0 the made-up start point takes
    // one place, and the farthest point is the one that does not fit.
    while (n < kCurveSlots) {
        const int last = result[n - 1].x;
        const CurvePoint* next = nullptr;
        for (const CurvePoint& p : slots) {
            if (p.x > last && (!next || p.x < next->x))
                next = &p;
        }
        if (!next)
            break;
        result[n++] = *next;
    }
    m_current = result;
    m_count = static_cast<int16_t>(n);
}

void ChannelCurve::Rebuild(std::span<int16_t> table)
{
    Normalize();
    Interpolate(m_current, m_count, table);
}

void ChannelCurve::Commit()
{
    Checkpoint();
    m_saved = m_current;
    m_savedCount = m_count;
}

void ChannelCurve::Checkpoint()
{
    m_backup = m_current;
    m_backupCount = m_count;
}

void ChannelCurve::RevertToBackup(std::span<int16_t> table)
{
    m_current = m_backup;
    m_count = m_backupCount;
    Rebuild(table);
}

void ChannelCurve::RevertToSaved(std::span<int16_t> table)
{
    m_current = m_saved;
    m_backup = m_saved;
    m_count = m_savedCount;
    m_backupCount = m_savedCount;
    Rebuild(table);
}
