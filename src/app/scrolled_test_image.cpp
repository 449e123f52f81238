#include "app/scrolled_test_image.h"

#include "engine/rounding.h"
#include "platform/table_text.h"
#include "render/painter_state.h"
#include "strings/string_ids.h"

#include <QCoreApplication>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

ScrolledTestImage::ScrolledTestImage(QWidget* parent) : QWidget(parent)
{
    setFixedSize(AreaSize);
    setAccessibleName(tableText(Str::TestImageName));
    setAccessibleDescription(tableText(Str::ScrolledImageDescription));
}

void ScrolledTestImage::setScrollBar(QScrollBar* bar)
{
    m_bar = bar;
    m_bar->setSingleStep(LineStep);
    connect(m_bar, &QAbstractSlider::actionTriggered, this, &ScrolledTestImage::barActed);
    connect(m_bar, &QAbstractSlider::valueChanged, this, &ScrolledTestImage::setOffset);
    updateBar();
}

PictureLoad ScrolledTestImage::loadTestImage(const QString& name)
{
    const PictureLoad result = m_view.loadTestImage(name);
    m_offset = 0;
    updateBar();
    update();
    return result;
}

int ScrolledTestImage::maxOffset() const
{
    const QRect& view = m_view.view();
    if (m_view.isNull() || m_view.width() <= 0)
        return 0;
    const int shownHeight = roundHalfAway(double(m_view.height()) * view.width() / m_view.width());
    return std::max(0, shownHeight - view.height());
}

int ScrolledTestImage::scrolledOffset(QAbstractSlider::SliderAction action, int current,
                                      int requested, int maximum)
{
    int offset = current;
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        offset = current - LineStep;
        break;
    case QAbstractSlider::SliderSingleStepAdd:
        offset = current + LineStep;
        break;
    // A page is the whole way: the picture is seldom more than two views
    // tall, and its top and its bottom are what the user compares.
    case QAbstractSlider::SliderPageStepSub:
    case QAbstractSlider::SliderToMinimum:
        offset = 0;
        break;
    case QAbstractSlider::SliderPageStepAdd:
    case QAbstractSlider::SliderToMaximum:
        offset = maximum;
        break;
    case QAbstractSlider::SliderMove:
        offset = requested;
        break;
    case QAbstractSlider::SliderNoAction:
        break;
    }
    return std::clamp(offset, 0, std::max(0, maximum));
}

void ScrolledTestImage::barActed(int action)
{
    // The bar has moved its slider by its own rule already; ours replaces it
    // before the value is taken.
    m_bar->setSliderPosition(scrolledOffset(QAbstractSlider::SliderAction(action), m_bar->value(),
                                            m_bar->sliderPosition(), m_bar->maximum()));
}

void ScrolledTestImage::setOffset(int offset)
{
    m_offset = std::clamp(offset, 0, maxOffset());
    update();
}

void ScrolledTestImage::updateBar()
{
    if (!m_bar)
        return;
    const QSignalBlocker quiet(m_bar);
    m_bar->setRange(0, maxOffset());
    m_bar->setPageStep(m_view.view().height());
    m_bar->setValue(m_offset);
}

void ScrolledTestImage::wheelEvent(QWheelEvent* event)
{
    // The wheel over the picture scrolls it as the wheel over the bar does.
    if (m_bar)
        QCoreApplication::sendEvent(m_bar, event);
}

void ScrolledTestImage::paintEvent(QPaintEvent*)
{
    QPainter screen(this);
    // Drawn at the screen's own pixel density, so that the preview stays sharp.
    m_canvas.create(OffscreenCanvas::PageWidth, OffscreenCanvas::PageHeight, devicePixelRatioF());
    const QRect area = rect();
    QPainter* painter = m_canvas.begin(area);
    if (!painter) {
        screen.fillRect(area, Qt::white);
        return;
    }
    TestImageView::clear(*painter, area);
    if (!m_view.isNull()) {
        // The offset counts view pixels; the picture is drawn from the row
        // that lands there at the view's scale.
        const int row = roundHalfAway(double(m_offset) * m_view.width() / m_view.view().width());
        m_view.show(*painter, QPoint(0, row));
    }
    {
        PainterState state(*painter);
        painter->setPen(QColor(128, 128, 128));
        painter->drawRect(area.adjusted(0, 0, -1, -1));
    }
    m_canvas.present(screen, area);
}
