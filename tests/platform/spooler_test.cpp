/*
 * Checks the process-wide spooler. replaceSystem installs a spooler and hands back the previous
 * owner. With none installed, system() builds one from QUILLMERE_SPOOLER, where a virtual: prefix
 * names a printer list and an unknown value gives a spooler without printers.
 */
#include "platform/spooler.h"
#include "platform/virtual_spooler.h"
#include "support/virtual_printers.h"

#include <gtest/gtest.h>

TEST(Spooler, SystemSpoolerCanBeReplacedAndRestored)
{
    auto own =
        std::make_unique<VirtualSpooler>(std::vector<VirtualPrinter>{testPrinter(
                                             QStringLiteral("Mine"), QStringLiteral("/d/m.ppd"))},
                                         QString());
    Spooler* expected = own.get();
    std::unique_ptr<Spooler> previous = Spooler::replaceSystem(std::move(own));
    EXPECT_EQ(&Spooler::system(), expected);
    EXPECT_EQ(Spooler::system().defaultPrinter(), QStringLiteral("Mine"));
    EXPECT_EQ(Spooler::replaceSystem(std::move(previous)).get(), expected);
}

TEST(Spooler, SystemSpoolerFollowsTheEnvironment)
{
    const QByteArray saved = qgetenv("QUILLMERE_SPOOLER");
    // Emptying the slot makes the next system() call read the environment.
    auto previous = Spooler::replaceSystem(nullptr);

    qputenv("QUILLMERE_SPOOLER", "virtual:" QUILL_TEST_FIXTURES "/spooler/printers.txt");
    EXPECT_EQ(Spooler::system().defaultPrinter(), QStringLiteral("Lumen 7000"));
    // Taking the spooler out again makes the next call read the new value. Here the output folder
    // is the one named output beside printers.txt.
    const auto loaded = Spooler::replaceSystem(nullptr);
    const auto* spooler = dynamic_cast<const VirtualSpooler*>(loaded.get());
    ASSERT_NE(spooler, nullptr);
    EXPECT_EQ(spooler->outputFolder(), QStringLiteral(QUILL_TEST_FIXTURES "/spooler/output"));

    // An unknown choice prints nowhere.
    qputenv("QUILLMERE_SPOOLER", "carrier-pigeon");
    EXPECT_TRUE(Spooler::system().printers().empty());

    Spooler::replaceSystem(std::move(previous));
    // A null saved value means the variable was unset, so it is restored as unset rather than as
    // empty.
    if (saved.isNull())
        qunsetenv("QUILLMERE_SPOOLER");
    else
        qputenv("QUILLMERE_SPOOLER", saved);
}
