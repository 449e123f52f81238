/*
 * While the About dialog is shown, the ModalAnswer records the emblem's form and size and every
 * label's text, then clicks the dialog's push button.
 */
#include "app/about_dialog.h"
#include "modal_answer.h"
#include "pages/common/product_emblem.h"

#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(AboutDialog, ShowsTheLargeEmblemTheNameAndTheVersion)
{
    QStringList texts;
    std::optional<Artwork::EmblemForm> emblemForm;
    QSize emblemSize;
    ModalAnswer answer([&](QDialog& dialog) {
        if (const auto* emblem = dialog.findChild<ProductEmblem*>()) {
            emblemForm = emblem->form();
            emblemSize = emblem->size();
        }
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            texts << label->text();
        dialog.findChild<QPushButton*>()->click();
    });

    AboutDialog::ShowAbout(nullptr);

    // Without an answer nothing was recorded, so the checks below would mean nothing.
    ASSERT_TRUE(answer.answered());
    EXPECT_EQ(emblemForm, Artwork::EmblemForm::Large);
    EXPECT_EQ(emblemSize, Artwork::emblemSize(Artwork::EmblemForm::Large));
    EXPECT_TRUE(texts.contains(QStringLiteral("NALVO Quillmere")));
    // When this fails, all the label texts are printed, joined by "|".
    EXPECT_TRUE(texts.contains(QStringLiteral("Versión " QUILL_VERSION)))
        << texts.join(u'|').toStdString();
}
