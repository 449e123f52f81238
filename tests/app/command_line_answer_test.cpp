#include "app/command_line_answer.h"

#include <gtest/gtest.h>

namespace {

struct AnswerCase
{
    const char* name;
    QStringList arguments;
    const char* expectedStart; // nullptr: the program runs
    int status;
    bool isRefusal;
};

// No translations are installed here: the texts are the Spanish originals
// (their English is tested with the language tests).
const AnswerCase kCases[] = {
    {"no arguments", {"quillmere"}, nullptr, 0, false},
    {"Qt's own options pass",
     {"quillmere", "-platform", "offscreen", "-reverse"},
     nullptr,
     0,
     false},
    {"version", {"quillmere", "--version"}, "quillmere " QUILL_VERSION "\n", 0, false},
    {"help", {"/usr/libexec/quillmere/quillmere", "--help"}, "Uso: quillmere [--help", 0, false},
    {"short help", {"quillmere", "-h"}, "Uso: quillmere", 0, false},
    {"first answering option wins",
     {"quillmere", "-style", "fusion", "--help", "--version"},
     "Uso: ",
     0,
     false},
    {"unknown option",
     {"quillmere", "--versions"},
     "quillmere: opción desconocida --versions\nUso: quillmere [--help | --version]\n",
     2,
     true},
    {"refused before a later help",
     {"quillmere", "-help", "--help"},
     "quillmere: opción desconocida -help\n",
     2,
     true},
    {"a Qt option's value is taken", {"quillmere", "-style", "--fusion"}, nullptr, 0, false},
    {"a Qt option without its value",
     {"quillmere", "-platform"},
     "quillmere: la opción -platform necesita un valor\n",
     2,
     true},
    {"no file arguments",
     {"quillmere", "Mine.ton"},
     "quillmere: argumento inesperado Mine.ton\n",
     2,
     true},
};

TEST(CommandLineAnswerTest, AnswersVersionAndHelpLetsQtOptionsPassAndRefusesTheRest)
{
    for (const AnswerCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::optional<CommandLineAnswer> answer =
            CommandLineAnswer::forArguments(c.arguments);
        if (!c.expectedStart) {
            EXPECT_FALSE(answer.has_value());
            continue;
        }
        ASSERT_TRUE(answer.has_value());
        EXPECT_TRUE(answer->text.startsWith(QString::fromUtf8(c.expectedStart)))
            << answer->text.toStdString();
        EXPECT_TRUE(answer->text.endsWith(u'\n'));
        EXPECT_EQ(answer->status, c.status);
        EXPECT_EQ(answer->isRefusal, c.isRefusal);
    }
}

TEST(CommandLineAnswerTest, HelpNamesTheWorkingFolderAndTheEnvironment)
{
    const QString help = CommandLineAnswer::forArguments({"quillmere", "--help"})->text;
    EXPECT_TRUE(help.contains("/var/lib/quillmere/workdir"));
    EXPECT_TRUE(help.contains("/var/lib/quillmere/registry"));
    for (const char* variable :
         {"QUILLMERE_REGISTRY_DIR", "XDG_CONFIG_HOME", "QUILLMERE_SPOOLER ",
          "QUILLMERE_SPOOLER_OUTPUT", "CUPS_SERVER ", "CUPS_SERVERROOT", "XDG_RUNTIME_DIR"}) {
        SCOPED_TRACE(variable);
        EXPECT_TRUE(help.contains(QString::fromLatin1(variable)));
    }
}

} // namespace
