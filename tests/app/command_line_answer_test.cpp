/*
 * Checks which command lines the program answers by itself before it starts. --version, --help and
 * -h produce a text, and the first such option on the line decides which text. Anything else, Qt's
 * options included, gives no answer, so the program runs. Every answer must end with a newline.
 */
#include "app/command_line_answer.h"

#include <gtest/gtest.h>

namespace {

struct AnswerCase
{
    const char* name;
    QStringList arguments;
    const char* expectedStart; // nullptr: the program runs
};

// No translations are installed here: the help is the Spanish original (its
// English is tested with the language tests).
const AnswerCase kCases[] = {
    {"no arguments", {"quillmere"}, nullptr},
    {"Qt's own options pass", {"quillmere", "-platform", "offscreen"}, nullptr},
    {"version", {"quillmere", "--version"}, "quillmere " QUILL_VERSION "\n"},
    {"help", {"/usr/libexec/quillmere/quillmere", "--help"}, "Uso: quillmere [--help"},
    {"short help", {"quillmere", "-h"}, "Uso: quillmere"},
    {"first answering option wins", {"quillmere", "-style", "fusion", "--help", "--version"},
     "Uso: "},
    {"options are whole words", {"quillmere", "--versions", "-help"}, nullptr},
};

TEST(CommandLineAnswerTest, AnswersVersionAndHelpAndLeavesTheRestToQt)
{
    for (const AnswerCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::optional<QString> answer = CommandLineAnswer::forArguments(c.arguments);
        // A null expected start means no answer at all, not an empty one.
        if (!c.expectedStart) {
            EXPECT_FALSE(answer.has_value());
            continue;
        }
        ASSERT_TRUE(answer.has_value());
        // The whole answer is printed on failure, so a wrong text can be read.
        EXPECT_TRUE(answer->startsWith(QString::fromUtf8(c.expectedStart))) << answer->toStdString();
        EXPECT_TRUE(answer->endsWith(u'\n'));
    }
}

// The help must name the working folder, the environment variable for the registry folder and that
// variable's default.
TEST(CommandLineAnswerTest, HelpNamesTheWorkingFolderAndTheSettings)
{
    const QString help = *CommandLineAnswer::forArguments({"quillmere", "--help"});
    EXPECT_TRUE(help.contains("/var/lib/quillmere/workdir"));
    EXPECT_TRUE(help.contains("QUILLMERE_REGISTRY_DIR"));
    EXPECT_TRUE(help.contains("/var/lib/quillmere/registry"));
}

} // namespace
