/*
 * Builds the About box from its form, fills the build version into the version text and runs it
 * modally until OK accepts it.
 */
#include "app/about_dialog.h"

#include "pages/common/caption_fit.h"
#include "ui_about_dialog.h"

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::AboutDialog>())
{
    m_ui->setupUi(this);
    CaptionFit::apply(*this);
    // Pinned to the size the caption fit left.
    setFixedSize(size());
    m_ui->emblem->setForm(Artwork::EmblemForm::Large);
    m_ui->version->setText(m_ui->version->text().arg(QStringLiteral(QUILL_VERSION)));
    connect(m_ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::ShowAbout(QWidget* owner)
{
    AboutDialog dialog(owner);
    dialog.exec();
}
