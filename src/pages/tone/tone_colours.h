#pragma once

// The colours of a gray tone (cyan, magenta and yellow): the flag of each
// that says whether it takes part, and what its amount curve means to the
// page. It makes the gray tone graph's editor (three flat curves on the
// amount scale, edited by the gray tone rules), turns a gray tone file into
// the editor's curves and back, and says what the graph shows of them. The
// curves themselves live in the editor; which colour is being edited is the
// gray tone page's.

#include "engine/graph_editor.h"
#include "pages/common/curve_graph_widget.h"
#include "render/gray_strip_renderer.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class GrayToneFile;

class ToneColours
{
public:
    static constexpr int ChannelCount = GraphEditor::ChannelCount;
    // The curves have a point at 0 %, one in the middle and one at 100 %.
    static constexpr int PointCount = 3;
    using Curves = GraphEditor::Curves;

    // Three flat curves on the amount scale, every point of the current one
    // moved by a plain drag, none added or removed.
    static std::unique_ptr<GraphEditor> editor();

    // Takes the file's flags and, per colour, its points with gain 1.
    void load(const GrayToneFile& file, Curves& curves);
    // Fills every field of `file` from the curves, the flags and `comment`.
    void fill(GrayToneFile& file, const Curves& curves, const QString& comment) const;

    static GrayStripRenderer::CurveSet curveSet(const Curves& curves);

    bool flagged(int channel) const { return m_flags[channel] != 0; }
    void flag(int channel);
    // Takes a colour out: its flag goes and its curve goes flat, so that no
    // amount of a colour the graph no longer shows is saved or merged.
    void dropColour(int channel, Curves& curves);
    int flaggedCount() const;
    bool flagsEqual() const;
    // The flagged colour with the lowest channel, if any.
    std::optional<int> firstFlagged() const;

    // The three points of a colour in graph pixels, as the graph marks them.
    static std::vector<CurvePoint> points(const Curves& curves, int channel);
    // The flagged curves in the order the graph draws them, from yellow to
    // cyan with `current` (flagged or not) last, so that it lies on top. Each
    // curve after the first is dotted where a segment of it coincides with
    // that of the curve drawn just before, which would otherwise hide it.
    std::vector<CurveGraphWidget::ThreePointCurve> segments(const Curves& curves,
                                                            std::optional<int> current) const;

private:
    std::array<std::uint8_t, ChannelCount> m_flags{};
};
