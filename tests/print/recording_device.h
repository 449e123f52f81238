/*
 * RecordingDevice answers Qt's size and resolution queries from the width, height and dpi it was
 * built with, and hands every painter its one RecordingEngine, so all painting on a device adds to
 * a single list. QPainter passes pen, brush, transform and clip changes to updateState before
 * drawing, and the engine keeps only the latest of each. Each draw method then turns its arguments
 * into one DrawCall per item, mapped through the held transform into device pixels. A test reads
 * or clears that list through calls() once painting ends.
 */
#pragma once

// A paint device that draws nothing and notes every call that reaches its
// paint engine, in device pixels: texts with their font, colour and clip,
// images with their target rectangle, and shapes with their bounds. The
// chart layout tests read positions from it at a printer's resolution
// without rendering a page of tens of millions of pixels.

#include <QFont>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QTextItem>
#include <vector>

struct DrawCall
{
    enum class Kind
    {
        Text,
        Image,
        Shape
    };
    Kind kind = Kind::Shape;
    QRectF rect;      // image target or shape bounds
    QPointF baseline; // of a text
    QString text;
    QFont font;
    QColor colour; // pen colour of a text, brush colour of a shape
    QRectF clip;   // bounds of the clip in force, null when none
    QSize imageSize;

    // Font and clip take no part in equality, so two calls match when kind, geometry, text, colour
    // and image size agree.
    bool operator==(const DrawCall& other) const
    {
        return kind == other.kind && rect == other.rect && baseline == other.baseline &&
               text == other.text && colour == other.colour && imageSize == other.imageSize;
    }
};

class RecordingEngine : public QPaintEngine
{
public:
    // Claiming every feature keeps QPainter from emulating transforms or clipping itself, so each
    // primitive reaches this engine with its state handed over through updateState.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState& state) override
    {
        const DirtyFlags flags = state.state();
        // The transform is taken first so that a clip changed in the same update is mapped with
        // the new transform.
        if (flags & DirtyTransform)
            m_transform = state.transform();
        if (flags & DirtyPen)
            m_pen = state.pen();
        if (flags & DirtyBrush)
            m_brush = state.brush();
        if (flags & DirtyClipEnabled)
            m_clipEnabled = state.isClipEnabled();
        if (flags & DirtyClipRegion)
            setClip(state.clipOperation(), state.clipRegion().boundingRect());
        if (flags & DirtyClipPath)
            setClip(state.clipOperation(), state.clipPath().boundingRect());
    }

    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        DrawCall call;
        call.kind = DrawCall::Kind::Text;
        // Only the anchor point is mapped; the font is kept as the painter set it.
        call.baseline = m_transform.map(p);
        call.text = item.text();
        call.font = item.font();
        call.colour = m_pen.color();
        call.clip = currentClip();
        calls.push_back(call);
    }
    void drawImage(const QRectF& r, const QImage& image, const QRectF&,
                   Qt::ImageConversionFlags) override
    {
        noteImage(r, image.size());
    }
    void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF&) override
    {
        noteImage(r, pixmap.size());
    }
    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            noteShape(rects[i]);
    }
    void drawLines(const QLineF* lines, int count) override
    {
        // A line becomes its bounding box, normalized so that a line drawn leftwards or upwards
        // still gives a positive size; a horizontal line has zero height.
        for (int i = 0; i < count; ++i)
            noteShape(QRectF(lines[i].p1(), lines[i].p2()).normalized());
    }
    void drawEllipse(const QRectF& r) override { noteShape(r); }
    void drawPath(const QPainterPath& path) override { noteShape(path.boundingRect()); }
    void drawPoints(const QPointF* points, int count) override
    {
        for (int i = 0; i < count; ++i)
            noteShape(QRectF(points[i], QSizeF(0, 0)));
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override
    {
        noteShape(QPolygonF(QList<QPointF>(points, points + count)).boundingRect());
    }

    std::vector<DrawCall> calls;

private:
    // A region or path clip is kept only as a mapped rectangle. NoClip clears it, IntersectClip
    // narrows an existing clip, and any other case replaces it: clip (0,0,100,100) then intersect
    // (50,50,100,100) leaves (50,50,50,50).
    void setClip(Qt::ClipOperation operation, const QRectF& rect)
    {
        const QRectF mapped = m_transform.mapRect(rect);
        if (operation == Qt::NoClip)
            m_clip = QRectF();
        else if (operation == Qt::IntersectClip && !m_clip.isNull())
            m_clip = m_clip.intersected(mapped);
        else
            m_clip = mapped;
        m_clipEnabled = operation != Qt::NoClip;
    }
    QRectF currentClip() const { return m_clipEnabled ? m_clip : QRectF(); }
    void noteImage(const QRectF& r, const QSize& size)
    {
        DrawCall call;
        call.kind = DrawCall::Kind::Image;
        call.rect = m_transform.mapRect(r);
        call.imageSize = size;
        call.clip = currentClip();
        calls.push_back(call);
    }
    void noteShape(const QRectF& r)
    {
        DrawCall call;
        call.kind = DrawCall::Kind::Shape;
        call.rect = m_transform.mapRect(r);
        // Filled shapes report the brush colour; unfilled ones, such as lines and outlines, report
        // the pen colour.
        call.colour = m_brush.style() == Qt::NoBrush ? m_pen.color() : m_brush.color();
        call.clip = currentClip();
        calls.push_back(call);
    }

    QTransform m_transform;
    QPen m_pen;
    QBrush m_brush;
    bool m_clipEnabled = false;
    QRectF m_clip;
};

class RecordingDevice : public QPaintDevice
{
public:
    RecordingDevice(int width, int height, int dpi) : m_width(width), m_height(height), m_dpi(dpi)
    {
    }
    ~RecordingDevice() override = default;

    // The engine is mutable because Qt asks for it through a const method.
    QPaintEngine* paintEngine() const override { return &m_engine; }
    std::vector<DrawCall>& calls() { return m_engine.calls; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_width;
        case PdmHeight:
            return m_height;
        case PdmWidthMM:
            // Integer division truncates: 2977 pixels at 360 dpi give 756158 / 3600, so 210 mm.
            return m_width * 254 / (10 * m_dpi);
        case PdmHeightMM:
            return m_height * 254 / (10 * m_dpi);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return m_dpi;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // A ratio of 1, multiplied by Qt's fixed scale factor.
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    int m_width;
    int m_height;
    int m_dpi;
    mutable RecordingEngine m_engine;
};
