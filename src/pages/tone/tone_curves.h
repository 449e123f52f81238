#pragma once

// The three amount curves of a gray tone (cyan, magenta and yellow) on the
// gray tone graph's amount scale, with the flag of each colour that says
// whether it takes part. It turns a gray tone file into curves and back and
// says what the graph shows of them; which colour is being edited and what
// the mouse does with it are the gray tone page's.

#include "engine/amount_scale.h"
#include "engine/editable_curve.h"
#include "pages/common/curve_graph_widget.h"
#include "render/gray_strip_renderer.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class GrayToneFile;

class ToneCurves
{
public:
    static constexpr int ChannelCount = 3;
    // The curves have a point at 0 %, one in the middle and one at 100 %.
    static constexpr int PointCount = 3;

    // Three flat curves, no colour flagged.
    ToneCurves();
    // The curves borrow the scale, so the set stays where it was made.
    ToneCurves(const ToneCurves&) = delete;
    ToneCurves& operator=(const ToneCurves&) = delete;

    // Takes the file's flags and, per colour, its points with gain 1.
    void load(const GrayToneFile& file);
    // Fills every field of `file` from the curves, the flags and `comment`.
    void fill(GrayToneFile& file, const QString& comment) const;

    const AmountScale& scale() const { return m_scale; }
    GraphRect graphRect() const { return m_curves[0].graphRect(); }
    EditableCurve& curve(int channel) { return m_curves[channel]; }
    const EditableCurve& curve(int channel) const { return m_curves[channel]; }
    GrayStripRenderer::CurveSet curveSet() const;

    bool flagged(int channel) const { return m_flags[channel] != 0; }
    void flag(int channel);
    // Takes a colour out: its flag goes and its curve goes flat, so that no
    // amount of a colour the graph no longer shows is saved or merged.
    void dropColour(int channel);
    int flaggedCount() const;
    bool flagsEqual() const;
    // The flagged colour with the lowest channel, if any.
    std::optional<int> firstFlagged() const;

    // The three points of a colour in graph pixels, as the graph marks them.
    std::vector<CurvePoint> points(int channel) const;
    // The flagged curves in the order the graph draws them, from yellow to
    // cyan with `current` (flagged or not) last, so that it lies on top. Each
    // curve after the first is dotted where a segment of it coincides with
    // that of the curve drawn just before, which would otherwise hide it.
    std::vector<CurveGraphWidget::ThreePointCurve> segments(std::optional<int> current) const;

private:
    CurveGraphWidget::ThreePointCurve segmentsOf(int channel) const;

    AmountScale m_scale;
    std::array<EditableCurve, ChannelCount> m_curves;
    std::array<std::uint8_t, ChannelCount> m_flags{};
};
