#include "render/gray_strip_renderer.h"

#include "engine/balance_state.h"
#include "engine/editable_curve.h"
#include "render/strip_painter.h"

#include <QPainter>
#include <algorithm>

namespace {

using Label = StripPainter::LabelStyle;
using Place = StripPainter::NumberPlace;
using Style = StripPainter::CellStyle;

// Every strip of the preview runs from column 10 to column 410.
StripScale screenStrip(const QRect& rect, int top, int bottom)
{
    return StripScale(rect.left() + 10, rect.top() + top, rect.left() + 410, rect.top() + bottom);
}

// The bands of the printed form that carry something, all between the
// columns xl and xr and measured in heights of the header band.
// The ramps of the screen form keep their place on paper (from h / 2 below
// the header band, each h high) but are not printed.
struct PrintBands
{
    StripScale blackLine;
    StripScale points; // the main points, or the gray points of curves
    StripScale extras; // the extra points, or the free points of curves
};

PrintBands printBands(int xl, int y0, int xr, int y1)
{
    const int h = y1 - y0;
    const int lineTop = y1 + h / 10;
    const int rampsBottom = y1 + 3 * h / 2 + h;
    const int pointsBottom = rampsBottom + h / 2;
    return {StripScale(xl, lineTop, xr, lineTop + 3 * h / 10),
            StripScale(xl, rampsBottom, xr, pointsBottom),
            StripScale(xl, pointsBottom, xr, pointsBottom + h / 2)};
}

GrayStripData::PatchNumbers patchNumbers(const BalanceState& state, PointFilter filter)
{
    const BalanceState::Selections selections = state.selections(filter);
    GrayStripData::PatchNumbers patches{};
    std::copy(selections.begin(), selections.end(), patches.begin());
    return patches;
}

} // namespace

void GrayStripRenderer::start(Layout layout)
{
    m_data = GrayStripData{};
    m_layout = layout;
}

GrayStripRenderer GrayStripRenderer::ofBalance(const BalanceState& state, BalancePoints points)
{
    GrayStripRenderer strips;
    strips.fillFromBalance(state, points);
    return strips;
}

GrayStripRenderer GrayStripRenderer::ofCurves(const CurveSet& curves)
{
    GrayStripRenderer strips;
    strips.fillFromCurves(curves, CurveDisplay::Shown);
    return strips;
}

void GrayStripRenderer::fillFromBalance(const BalanceState& state, BalancePoints points)
{
    start(points == BalancePoints::MainAndExtra ? Layout::ExtraPoint : Layout::FourPoint);
    m_data.current = state.GetCurrentTables();
    m_data.comparison = state.GetCommittedTables();
    m_data.mainPatches = patchNumbers(state, PointFilter::MainOnly);
    m_data.extraPatches = patchNumbers(state, PointFilter::ExtraOnly);
    const BalanceState::PointLevels levels = state.GetPointLevels();
    std::copy(levels.begin(), levels.end(), m_data.levels.begin());
    m_data.buildLevelTable();
}

void GrayStripRenderer::fillFromCurves(const CurveSet& curves, CurveDisplay display)
{
    start(display == CurveDisplay::Shown ? Layout::Curves : Layout::CurvesHidden);
    if (display == CurveDisplay::Hidden)
        return;
    for (int c = 0; c < 3; ++c) {
        const EditableCurve& curve = curves[c];
        const int fixedCount =
            curve.FilePoints(m_data.fixedPoints.channels[c], EditableCurve::PointList::FlaggedOne);
        const int freeCount =
            curve.FilePoints(m_data.freePoints.channels[c], EditableCurve::PointList::Free);
        // The cells walk channel 0's points and read the other channels at
        // the same index; the three curves always hold the same inputs.
        if (c == 0) {
            m_data.fixedPoints.count = fixedCount;
            m_data.freePoints.count = freeCount;
        }
        m_data.current[c] = curve.Table256();
        // A curve on the editor is checkpointed only when it is saved, so
        // its saved set is also the set it would step back to.
        m_data.comparison[c] = curve.SavedTable256();
    }
}

void GrayStripRenderer::fillFromLevels(const PaperLevels& levels)
{
    start(Layout::LevelList);
    m_data.levels[0] = 255;
    std::copy(levels.begin(), levels.end(), m_data.levels.begin() + 1);
    m_data.buildLevelTable();
}

void GrayStripRenderer::fillTone(const CurveSet& toneCurves, const TableSet& balance,
                                 const TableSet& comparison)
{
    start(Layout::Tone);
    m_data.comparison = comparison;
    for (int c = 0; c < 3; ++c) {
        // Cyan, magenta and yellow amounts come off red, green and blue,
        // held to 0..255 like the merged tables of a gray balance file.
        const CurveTable amounts = toneCurves[c].get().Table256();
        for (int v = 0; v < kCurveTableSize; ++v)
            m_data.current[c][v] = std::int16_t(std::clamp(balance[c][v] - amounts[v], 0, 255));
    }
}

GrayStripRenderer::LevelTable GrayStripRenderer::levelTable() const
{
    LevelTable table{};
    std::transform(m_data.levelTable.begin(), m_data.levelTable.end(), table.begin(),
                   [](int level) { return std::uint16_t(level); });
    return table;
}

void GrayStripRenderer::drawScreen(QPainter& painter, const QRect& rect) const
{
    StripPainter(painter).fill(rect, Qt::white);
    switch (m_layout) {
    case Layout::FourPoint:
    case Layout::ExtraPoint:
        drawBalanceScreen(painter, rect);
        break;
    case Layout::Curves:
        drawCurveScreen(painter, rect);
        break;
    case Layout::Tone:
        drawToneScreen(painter, rect);
        break;
    case Layout::LevelList:
    case Layout::CurvesHidden:
        break;
    }
}

void GrayStripRenderer::drawBalanceScreen(QPainter& painter, const QRect& rect) const
{
    StripPainter strips(painter);
    const StripScale fine = screenStrip(rect, 5, 45);
    strips.levelRamp(fine, m_data.levelTable, m_data.current, 1);
    strips.ticks(fine, 2, Label::Percent);
    strips.levelRamp(screenStrip(rect, 45, 85), m_data.levelTable, m_data.current, 10);
    strips.pointMarkers(screenStrip(rect, 85, 125), m_data.mainPatches, m_data.levels,
                        m_data.current);
    if (m_layout != Layout::ExtraPoint)
        return;
    strips.pointMarkers(screenStrip(rect, 115, 155), m_data.extraPatches, m_data.levels,
                        m_data.current);
    strips.tableRamp(screenStrip(rect, 155, 195), m_data.comparison, m_data.levels[20], 1);
}

void GrayStripRenderer::drawCurveScreen(QPainter& painter, const QRect& rect) const
{
    StripPainter strips(painter);
    const StripScale fine = screenStrip(rect, 5, 45);
    strips.tableRamp(fine, m_data.current, 0, 1);
    strips.ticks(fine, 2, Label::Value);
    strips.tableRamp(screenStrip(rect, 45, 85), m_data.current, 0, 1);
    strips.controlCells(screenStrip(rect, 85, 125), m_data.fixedPoints, Style::Coloured);
    // The comparison ramp first: the free points' cells overlap its top.
    strips.tableRamp(screenStrip(rect, 155, 195), m_data.comparison, 0, 1);
    strips.controlCells(screenStrip(rect, 125, 165), m_data.freePoints, Style::Coloured);
}

void GrayStripRenderer::drawToneScreen(QPainter& painter, const QRect& rect) const
{
    StripPainter strips(painter);
    const StripScale fine = screenStrip(rect, 5, 45);
    strips.tableRamp(fine, m_data.current, 0, 1);
    strips.ticks(fine, 2, Label::Value);
    strips.tableRamp(screenStrip(rect, 45, 85), m_data.current, 0, 1);
    strips.tableRamp(screenStrip(rect, 137, 177), m_data.comparison, 0, 1);
}

void GrayStripRenderer::drawPrint(QPainter& painter, int xl, int y0, int xr, int y1) const
{
    if (m_layout == Layout::CurvesHidden)
        return;
    StripPainter strips(painter);
    const PrintBands bands = printBands(xl, y0, xr, y1);
    strips.blackPointLine(bands.blackLine, m_data.levels[20]);
    if (m_layout == Layout::FourPoint || m_layout == Layout::ExtraPoint) {
        strips.chartNumbers(bands.points, m_data.mainPatches, Place::Below);
        if (m_layout == Layout::ExtraPoint)
            strips.chartNumbers(bands.extras, m_data.extraPatches, Place::Above);
    } else if (m_layout == Layout::Curves) {
        strips.controlCells(bands.points, m_data.fixedPoints, Style::Dark);
        strips.controlCells(bands.extras, m_data.freePoints, Style::Light);
    }
}
