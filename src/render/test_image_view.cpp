/*
 * Fits the loaded test picture to the view's width and draws it from a scroll origin through
 * Picture::draw.
 */
#include "render/test_image_view.h"

#include "engine/rounding.h"

#include <QDir>
#include <QPainter>
#include <algorithm>

TestImageView::TestImageView(const QRect& view) : m_view(view) {}

PictureLoad TestImageView::loadTestImage(const QString& name)
{
    return loadByKind(QDir::current().filePath(QStringLiteral("IMG")), name, Kind::Jpeg);
}

bool TestImageView::show(QPainter& painter, const QPoint& origin) const
{
    if (name().isEmpty() || isNull() || m_view.width() <= 0)
        return false;
    // Rows that fill the view at its width: a picture 1000 pixels wide in a 250 × 200 view takes
    // 800 rows.
    const int rows = roundHalfAway(double(m_view.height()) * width() / m_view.width());
    const QRect source(origin.x(), origin.y(), width(), std::min(height(), rows));
    draw(painter, m_view, source);
    return true;
}

void TestImageView::clear(QPainter& painter, const QRect& rect)
{
    painter.fillRect(rect, Qt::white);
}
