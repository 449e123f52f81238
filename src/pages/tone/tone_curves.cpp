/*
 * Implements the three gray tone curves with their colour flags. Each EditableCurve borrows the
 * one AmountScale and is loaded with a gain of one level per amount step. load and fill carry
 * flags and points between a GrayToneFile and the curves, and fill also stores each curve's
 * Table256. The drawing helpers read the first three points of each curve: points gives the marks
 * of one colour, and segments gives the ordered, overlap-coded curves the graph paints.
 */
#include "pages/tone/tone_curves.h"

#include "files/gray_tone_file.h"

#include <algorithm>

namespace {

// Every curve of the gray tone page counts one amount step as one level.
constexpr std::uint8_t kGain = 1;

// The overlap codes of the graph painter: the first segment, the second.
constexpr int kFirstSegment = 1;
constexpr int kSecondSegment = 2;

} // namespace

// m_scale is declared before m_curves, so it is already built when each curve is handed it.
ToneCurves::ToneCurves()
    : m_curves{EditableCurve(m_scale), EditableCurve(m_scale), EditableCurve(m_scale)}
{
    // Each curve starts from no stored points, with the page's gain.
    for (EditableCurve& curve : m_curves)
        curve.Load(nullptr, kGain);
}

void ToneCurves::load(const GrayToneFile& file)
{
    for (int c = 0; c < ChannelCount; ++c) {
        m_flags[c] = file.channelFlag(c);
        // A gray tone file keeps no flags: every point is free.
        RecordPoints stored{};
        file.points(c, stored);
        const CurvePoints points = curvePointsOf(stored);
        m_curves[c].Load(&points, kGain);
    }
}

void ToneCurves::fill(GrayToneFile& file, const QString& comment) const
{
    ChannelPoints points{};
    CurveTables tables{};
    int count = 0;
    for (int c = 0; c < ChannelCount; ++c) {
        CurvePoints filePoints{};
        count = m_curves[c].FilePoints(filePoints, EditableCurve::PointList::All);
        points[c] = recordPointsOf(filePoints);
        tables[c] = m_curves[c].Table256();
    }
    file.setCurves(points, count, m_flags, comment, tables);
}

GrayStripRenderer::CurveSet ToneCurves::curveSet() const
{
    return {std::cref(m_curves[0]), std::cref(m_curves[1]), std::cref(m_curves[2])};
}

void ToneCurves::flag(int channel)
{
    m_flags[channel] = 1;
}

void ToneCurves::dropColour(int channel)
{
    m_flags[channel] = 0;
    m_curves[channel].Load(nullptr, kGain);
}

int ToneCurves::flaggedCount() const
{
    return int(std::count_if(m_flags.begin(), m_flags.end(), [](auto f) { return f != 0; }));
}

bool ToneCurves::flagsEqual() const
{
    return flagged(0) == flagged(1) && flagged(1) == flagged(2);
}

std::optional<int> ToneCurves::firstFlagged() const
{
    for (int c = 0; c < ChannelCount; ++c) {
        if (flagged(c))
            return c;
    }
    return std::nullopt;
}

std::vector<CurvePoint> ToneCurves::points(int channel) const
{
    const CurvePoints all = m_curves[channel].CopyPoints();
    // Only the first PointCount points of the copy are returned, so the curve must hold at least
    // three.
    return {all.begin(), all.begin() + PointCount};
}

CurveGraphWidget::ThreePointCurve ToneCurves::segmentsOf(int channel) const
{
    const CurvePoints all = m_curves[channel].CopyPoints();
    CurveGraphWidget::ThreePointCurve curve;
    curve.channel = channel;
    for (int i = 0; i < PointCount; ++i)
        curve.points[i] = QPoint(all[i].x, all[i].y);
    return curve;
}

std::vector<CurveGraphWidget::ThreePointCurve>
ToneCurves::segments(std::optional<int> current) const
{
    std::vector<CurveGraphWidget::ThreePointCurve> drawn;
    const auto add = [&](int channel) {
        CurveGraphWidget::ThreePointCurve curve = segmentsOf(channel);
        // The first curve drawn has nothing beneath it, so its highlight stays as segmentsOf left
        // it.
        if (!drawn.empty()) {
            const std::array<QPoint, 3>& before = drawn.back().points;
            const auto sameY = [&](int i) { return curve.points[i].y() == before[i].y(); };
            // The codes add up. With this curve at heights 10, 20, 30 and the one before at 10,
            // 20, 40, only the first segment matches, giving 1. All three heights equal give 1 + 2
            // = 3.
            curve.highlight = (sameY(0) && sameY(1) ? kFirstSegment : 0) +
                              (sameY(1) && sameY(2) ? kSecondSegment : 0);
        }
        drawn.push_back(curve);
    };
    // This runs from yellow (2) down to cyan (0) and skips the current colour so that it is added
    // last. With all three flagged and current 1, the order is 2, 0, 1. With no current colour,
    // every flagged colour passes the test.
    for (int c = ChannelCount - 1; c >= 0; --c) {
        if (flagged(c) && c != current)
            add(c);
    }
    if (current)
        add(*current);
    return drawn;
}
