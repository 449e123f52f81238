/*
 * Keeps the emblem picture for the chosen form and paints it, fetching it again whenever the
 * screen's pixel density differs from the one it was made at.
 */
#include "pages/common/product_emblem.h"

#include "platform/table_text.h"
#include "strings/string_ids.h"

#include <QPainter>

ProductEmblem::ProductEmblem(QWidget* parent) : QWidget(parent)
{
    setForm(Artwork::EmblemForm::Small);
    setAccessibleName(tableText(Str::ProductTitle));
    setAccessibleDescription(tableText(Str::EmblemDescription));
}

void ProductEmblem::setForm(Artwork::EmblemForm form)
{
    m_form = form;
    m_picture = Artwork::emblem(form);
    // The fixed size follows the form, so changing the form resizes the widget.
    setFixedSize(Artwork::emblemSize(form));
    update();
}

void ProductEmblem::paintEvent(QPaintEvent*)
{
    // Drawn again at the screen's own pixel density, so that it stays sharp.
    if (m_picture.devicePixelRatio() != devicePixelRatioF())
        m_picture = Artwork::emblem(m_form, devicePixelRatioF());
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}
