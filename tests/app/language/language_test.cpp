// The program speaks the language of the locale it is started in. The same
// program runs under several locales (see tests/app/CMakeLists.txt); each run
// picks the suite of the language it expects, English or Spanish, and the
// suite EveryLanguage, whose expectations hold in both.

#include "app/command_line_answer.h"
#include "desktop/job_settings_dialog.h"
#include "files/adjustment_kind.h"
#include "files/gray_balance_file.h"
#include "main_window_fixture.h"
#include "platform/job_settings.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace {

struct Expected
{
    // Captions of the main window's form and a text of the string table on it.
    const char* startBalance;
    const char* openSettings;
    const char* note;
    const char* noSettings;
    // The message of a start without printers, with its advice.
    const char* noPrinter;
    // Qt's standard buttons and the program's own dialog around them.
    const char* ok;
    const char* cancel;
    const char* propertiesTitle;
    const char* resolution;
    const char* helpStart;
};

const Expected kEnglish{"St&art",
                        "Sett&ings",
                        "Note: Clean and align your printer before using this utility.",
                        "***None***",
                        "The printer does not exist.\n\nThere is no print queue: add the printer "
                        "to the printing system (CUPS) first.\n",
                        "OK",
                        "Cancel",
                        "Lumen Properties",
                        "360 dpi",
                        "Usage: quillmere [--help | --version]\n"};

const Expected kSpanish{"&Iniciar",
                        "Aj&ustes",
                        "Nota: Limpie y alinee su impresora antes de usar esta utilidad.",
                        "***Sin Ajustes***",
                        "No existe la impresora.\n\nNo hay ninguna cola de impresión: añada "
                        "primero la impresora al sistema de impresión (CUPS).\n",
                        "Aceptar",
                        "Cancelar",
                        "Propiedades de Lumen",
                        "360 ppp",
                        "Uso: quillmere [--help | --version]\n"};

// Texts compared as UTF-8, so that a failure shows them readably.
std::string utf8(const QString& text)
{
    return text.toStdString();
}

class LanguageTest : public ::testing::Test, public MainWindowSetup
{
protected:
    void expectMainWindow(const Expected& e)
    {
        ASSERT_TRUE(open());
        EXPECT_EQ(utf8(widget<QAbstractButton>("startBalance")->text()), e.startBalance);
        EXPECT_EQ(utf8(widget<QAbstractButton>("openSettings")->text()), e.openSettings);
        EXPECT_EQ(utf8(widget<QLabel>("note")->text()), e.note);
        EXPECT_EQ(utf8(entries("settingList").value(0)), e.noSettings);
        // The product's name is the same in every language.
        EXPECT_EQ(utf8(window().windowTitle()), "NALVO Quillmere");
    }

    void expectMessages(const Expected& e)
    {
        usePrinters({});
        EXPECT_FALSE(open());
        ASSERT_EQ(m_messages.messages().size(), 1u);
        EXPECT_EQ(utf8(m_messages.messages().front().text), e.noPrinter);
    }
};

void expectQtAndCommandLine(const Expected& e)
{
    const JobSettingsDialog dialog(QStringLiteral("Lumen"), JobSettings(64), {360});
    EXPECT_EQ(utf8(dialog.windowTitle()), e.propertiesTitle);
    const auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(utf8(buttons->button(QDialogButtonBox::Ok)->text()), e.ok);
    EXPECT_EQ(utf8(buttons->button(QDialogButtonBox::Cancel)->text()), e.cancel);
    QStringList choices;
    for (const QComboBox* list : dialog.findChildren<QComboBox*>())
        for (int i = 0; i < list->count(); ++i)
            choices << list->itemText(i);
    EXPECT_TRUE(choices.contains(e.resolution)) << choices.join(", ").toStdString();
    QMessageBox box(QMessageBox::Warning, QStringLiteral("NALVO Quillmere"), QStringLiteral("?"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(utf8(box.button(QMessageBox::Ok)->text()), e.ok);
    EXPECT_EQ(utf8(box.button(QMessageBox::Cancel)->text()), e.cancel);

    const QString help =
        CommandLineAnswer::forArguments({"quillmere", "--help"}).value_or(CommandLineAnswer{}).text;
    EXPECT_TRUE(help.startsWith(QString::fromUtf8(e.helpStart))) << help.toStdString();
}

using English = LanguageTest;
using Spanish = LanguageTest;
using EveryLanguage = LanguageTest;

TEST_F(English, TheMainWindowSpeaksEnglish)
{
    expectMainWindow(kEnglish);
}
TEST_F(English, MessagesSpeakEnglish)
{
    expectMessages(kEnglish);
}
TEST_F(English, QtsButtonsAndTheCommandLineSpeakEnglish)
{
    expectQtAndCommandLine(kEnglish);
}

TEST_F(Spanish, TheMainWindowSpeaksSpanish)
{
    expectMainWindow(kSpanish);
}
TEST_F(Spanish, MessagesSpeakSpanish)
{
    expectMessages(kSpanish);
}
TEST_F(Spanish, QtsButtonsAndTheCommandLineSpeakSpanish)
{
    expectQtAndCommandLine(kSpanish);
}

// Whatever the interface speaks, what is stored is what the printer driver
// and every later run read: file names, the driver's error texts in the
// settings and the comment of the default gray balance file, all Spanish.
TEST_F(EveryLanguage, StoredTextsAreSpanish)
{
    ASSERT_TRUE(open());
    EXPECT_EQ(utf8(entries("balanceList").value(1)), "Original");
    EXPECT_EQ(utf8(entries("toneList").value(0)), "Neutro");

    EXPECT_EQ(utf8(registry().ReadErrorText(QStringLiteral("E1002")).value_or("")),
              "No coincide la versión del archivo.\n"
              "No hay ningún efecto para esta impresión. ¿Quiere ejecutar NALVO Corvanta y "
              "confirmar el archivo ? ");
    GrayBalanceFile original;
    ASSERT_TRUE(original.Read(modelFile(QStringLiteral("RGB"), QStringLiteral("Original.ton"))));
    EXPECT_TRUE(original.comment().startsWith(
        QStringLiteral("Seleccione el filtro de Tono de Grises inferior")))
        << original.comment().toStdString();
}

} // namespace
