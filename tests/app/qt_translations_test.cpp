// Qt's own texts speak the program's language once its translations are in.

#include "app/qt_translations.h"
#include "platform/job_settings.h"
#include "platform/job_settings_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

TEST(QtTranslations, TheStandardButtonsOfQtsDialogsSpeakSpanish)
{
    QTranslator* translator = installQtTranslations();
    ASSERT_NE(translator, nullptr) << "Qt's translations (qt6-translations-l10n) must be installed";

    // The printer's properties dialog is built of Qt's standard buttons.
    const JobSettingsDialog dialog(QStringLiteral("Lumen"), JobSettings(64), {360});
    const auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Aceptar"));
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
    // So are the program's message boxes.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("NALVO Quillmere"), QStringLiteral("?"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QStringLiteral("Aceptar"));
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Cancelar"));

    // Other tests of this program see Qt as it was.
    QCoreApplication::removeTranslator(translator);
    delete translator;
}
