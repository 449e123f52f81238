#pragma once

// The gray strips of the adjustment previews and of the printed result
// charts: a ramp from 100 % gray to white passed through the correction,
// its 5 % steps, markers and chart numbers of the chosen gray points, the
// curves' control points and a comparison ramp. One renderer serves four
// kinds of page; each fills it from its own data (a balance state, three
// edited curves, the levels of a paper, or tone curves over a balance's
// tables) and the fill alone decides the layout the two drawings show, so
// no drawing can be asked for that its data does not hold. Where the strips go
// on the page and when they are drawn is left to the pages and the chart
// printer.

#include "render/gray_strip_data.h"

#include <QRect>
#include <array>
#include <cstdint>
#include <functional>

class BalanceState;
class EditableCurve;
class QPainter;

class GrayStripRenderer
{
public:
    // What the strips show, as the last fill left it.
    enum class Layout
    {
        LevelList,    // only the levels: the black point line on paper
        FourPoint,    // a balance with its main points
        ExtraPoint,   // a balance with its main and extra points
        CurvesHidden, // edited curves that are not to be shown
        Curves,       // edited curves with their control points
        Tone,         // a balance's tables with the tone taken off
    };
    // The points of a balance that the strips mark.
    enum class BalancePoints
    {
        Main,
        MainAndExtra,
    };
    enum class CurveDisplay
    {
        Hidden,
        Shown,
    };

    // The size of the preview that drawScreen lays its strips out in.
    static constexpr int ScreenWidth = 416;
    static constexpr int ScreenHeight = 234;

    // The same types as ReferenceGrayImage takes, so that the pages can hand
    // the renderer's tables straight on.
    using LevelTable = std::array<std::uint16_t, GrayStripData::PositionCount>;
    using PatchNumbers = GrayStripData::PatchNumbers;
    using CurveSet = std::array<std::reference_wrapper<const EditableCurve>, 3>;
    // Input levels of gray points 1..20 (5 % .. 100 %), as a paper lists them.
    using PaperLevels = std::array<std::uint8_t, GrayStripData::PointCount - 1>;
    using TableSet = GrayStripData::TableSet;

    // The current correction and the last committed one, the chosen main and
    // extra patches and the paper's levels of a balance state.
    void fillFromBalance(const BalanceState& state, BalancePoints points);
    // The current and saved tables and the gray (set 1) and free (set 2)
    // control points of three curves on an offset scale; hidden curves leave
    // the renderer empty.
    void fillFromCurves(const CurveSet& curves, CurveDisplay display);
    // Only the levels: the black point for the printed line and the level
    // table for the reference image.
    void fillFromLevels(const PaperLevels& levels);
    // The balance's correction `balance` with the three tone amounts taken
    // off, as the printer driver will apply it, against `comparison` (the
    // balance as saved).
    void fillTone(const CurveSet& toneCurves, const TableSet& balance, const TableSet& comparison);

    // A renderer filled as fillFromBalance and fillFromCurves fill one, for
    // the previews, which keep their own copy of what they show.
    static GrayStripRenderer ofBalance(const BalanceState& state, BalancePoints points);
    static GrayStripRenderer ofCurves(const CurveSet& curves);

    // The preview of the filled variant in `rect`, whose top-left corner is
    // the origin of the ScreenWidth x ScreenHeight layout.
    void drawScreen(QPainter& painter, const QRect& rect) const;
    // The printed form between the columns xl and xr, below a header band
    // from y0 to y1 whose height is the unit of the layout.
    void drawPrint(QPainter& painter, int xl, int y0, int xr, int y1) const;

    Layout layout() const { return m_layout; }
    const GrayStripData& data() const { return m_data; }
    // The level of every half-percent position, for the reference image.
    LevelTable levelTable() const;
    const PatchNumbers& mainPatchNumbers() const { return m_data.mainPatches; }
    const PatchNumbers& extraPatchNumbers() const { return m_data.extraPatches; }

private:
    void start(Layout layout);
    void drawBalanceScreen(QPainter& painter, const QRect& rect) const;
    void drawCurveScreen(QPainter& painter, const QRect& rect) const;
    void drawToneScreen(QPainter& painter, const QRect& rect) const;

    GrayStripData m_data;
    Layout m_layout = Layout::LevelList;
};
