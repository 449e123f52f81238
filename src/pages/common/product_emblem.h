#pragma once

// The product emblem in the corner of the main window, the About box and
// every page: a small picture widget in one of two sizes. The window chooses
// the size when it opens; the picture itself comes from Artwork.

#include "render/artwork.h"

#include <QWidget>

class ProductEmblem : public QWidget
{
    Q_OBJECT

public:
    explicit ProductEmblem(QWidget* parent = nullptr);

    // Small on the wizard pages and the settings page, large on the main
    // window and the About box. The widget takes the emblem's size.
    void setForm(Artwork::EmblemForm form);
    Artwork::EmblemForm form() const { return m_form; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Artwork::EmblemForm m_form = Artwork::EmblemForm::Small;
    QImage m_picture;
};
