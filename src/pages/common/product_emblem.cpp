#include "pages/common/product_emblem.h"

#include <QPainter>

ProductEmblem::ProductEmblem(QWidget* parent) : QWidget(parent)
{
    setForm(Artwork::EmblemForm::Small);
}

void ProductEmblem::setForm(Artwork::EmblemForm form)
{
    m_form = form;
    m_picture = Artwork::emblem(form);
    setFixedSize(m_picture.size());
    update();
}

void ProductEmblem::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_picture);
}
