/*
 * Keeps the per-channel flags of the gray tone page and bridges the graph editor's three curves
 * and gray tone files. editor() builds neutral curves; load() and fill() move points, flags and
 * tables between a file and the curves. flag() and dropColour() change a single channel.
 * segments() builds the three-point curves the graph draws and marks where each one overlaps the
 * curve drawn just before it.
 */
#include "pages/tone/tone_colours.h"

#include "engine/amount_scale.h"
#include "files/gray_tone_file.h"

#include <algorithm>

namespace {

// Every curve of the gray tone page counts one amount step as one level.
constexpr std::uint8_t kGain = 1;

// The overlap codes of the graph painter: the first segment, the second.
constexpr int kFirstSegment = 1;
constexpr int kSecondSegment = 2;

CurveGraphWidget::ThreePointCurve segmentsOf(const ToneColours::Curves& curves, int channel)
{
    const CurvePoints all = curves[std::size_t(channel)].CopyPoints();
    CurveGraphWidget::ThreePointCurve curve;
    curve.channel = channel;
    for (int i = 0; i < ToneColours::PointCount; ++i)
        curve.points[i] = QPoint(all[i].x, all[i].y);
    return curve;
}

} // namespace

std::unique_ptr<GraphEditor> ToneColours::editor()
{
    auto editor = std::make_unique<GraphEditor>(std::make_unique<AmountScale>(),
                                                GraphEditor::Rules::singleCurve());
    // Every curve starts neutral at gain kGain, the same gain load() and dropColour() use.
    for (EditableCurve& curve : editor->curves())
        curve.LoadNeutral(kGain);
    return editor;
}

void ToneColours::load(const GrayToneFile& file, Curves& curves)
{
    for (int c = 0; c < ChannelCount; ++c) {
        m_flags[c] = file.channelFlag(c);
        // A gray tone file keeps no flags: every point is free.
        RecordPoints stored{};
        file.points(c, stored);
        const CurvePoints points = curvePointsOf(stored);
        curves[c].Load(&points, kGain);
    }
}

void ToneColours::fill(GrayToneFile& file, const Curves& curves, const QString& comment) const
{
    ChannelPoints points{};
    CurveTables tables{};
    int count = 0;
    for (int c = 0; c < ChannelCount; ++c) {
        CurvePoints filePoints{};
        count = curves[c].FilePoints(filePoints, EditableCurve::PointList::All);
        points[c] = recordPointsOf(filePoints);
        tables[c] = curves[c].Table256();
    }
    file.setCurves(points, count, m_flags, comment, tables);
}

GrayStripRenderer::CurveSet ToneColours::curveSet(const Curves& curves)
{
    return {std::cref(curves[0]), std::cref(curves[1]), std::cref(curves[2])};
}

void ToneColours::flag(int channel)
{
    m_flags[channel] = 1;
}

void ToneColours::dropColour(int channel, Curves& curves)
{
    m_flags[channel] = 0;
    // Clearing the flag also reloads the curve as neutral, so a dropped colour keeps none of its
    // edits.
    curves[channel].LoadNeutral(kGain);
}

int ToneColours::flaggedCount() const
{
    return int(std::count_if(m_flags.begin(), m_flags.end(), [](auto f) { return f != 0; }));
}

bool ToneColours::flagsEqual() const
{
    // True when all three channels are flagged or none are; enterEditMode() then offers every
    // colour button.
    return flagged(0) == flagged(1) && flagged(1) == flagged(2);
}

std::optional<int> ToneColours::firstFlagged() const
{
    for (int c = 0; c < ChannelCount; ++c) {
        if (flagged(c))
            return c;
    }
    return std::nullopt;
}

std::vector<CurvePoint> ToneColours::points(const Curves& curves, int channel)
{
    const CurvePoints all = curves[channel].CopyPoints();
    return {all.begin(), all.begin() + PointCount};
}

std::vector<CurveGraphWidget::ThreePointCurve>
ToneColours::segments(const Curves& curves, std::optional<int> current) const
{
    std::vector<CurveGraphWidget::ThreePointCurve> drawn;
    const auto add = [&](int channel) {
        CurveGraphWidget::ThreePointCurve curve = segmentsOf(curves, channel);
        if (!drawn.empty()) {
            const std::array<QPoint, 3>& before = drawn.back().points;
            const auto sameY = [&](int i) { return curve.points[i].y() == before[i].y(); };
            // Compares only with the curve drawn just before; the first curve keeps its default.
            // Example: equal y at points 0 and 1 gives 1, at 1 and 2 gives 2, and at all three
            // gives 3.
            curve.highlight = (sameY(0) && sameY(1) ? kFirstSegment : 0) +
                              (sameY(1) && sameY(2) ? kSecondSegment : 0);
        }
        drawn.push_back(curve);
    };
    // Flagged channels other than the current one are added from the highest index down. The
    // current channel comes last, even when it is not flagged, so it is drawn over the others.
    for (int c = ChannelCount - 1; c >= 0; --c) {
        if (flagged(c) && c != current)
            add(c);
    }
    if (current)
        add(*current);
    return drawn;
}
