/*
 * Checks the process-wide spooler. replace installs a spooler and returns the one it replaced, and
 * get returns the installed one, building one from QUILLMERE_SPOOLER when none is installed.
 */
#include "desktop/system_spooler.h"
#include "desktop/virtual_spooler.h"
#include "support/virtual_printers.h"

#include <gtest/gtest.h>

TEST(Spooler, SystemSpoolerCanBeReplacedAndRestored)
{
    auto own =
        std::make_unique<VirtualSpooler>(std::vector<VirtualPrinter>{testPrinter(
                                             QStringLiteral("Mine"), QStringLiteral("/d/m.ppd"))},
                                         QString());
    Spooler* expected = own.get();
    // Putting the previous spooler back returns the test's own one, so ownership passes both ways.
    std::unique_ptr<Spooler> previous = SystemSpooler::replace(std::move(own));
    EXPECT_EQ(&SystemSpooler::get(), expected);
    EXPECT_EQ(SystemSpooler::get().defaultPrinter(), QStringLiteral("Mine"));
    EXPECT_EQ(SystemSpooler::replace(std::move(previous)).get(), expected);
}

TEST(Spooler, SystemSpoolerFollowsTheEnvironment)
{
    const QByteArray saved = qgetenv("QUILLMERE_SPOOLER");
    auto previous = SystemSpooler::replace(nullptr);

    qputenv("QUILLMERE_SPOOLER", "virtual:" QUILL_TEST_FIXTURES "/spooler/printers.txt");
    EXPECT_EQ(SystemSpooler::get().defaultPrinter(), QStringLiteral("Lumen 7000"));
    // Taking the loaded spooler out lets it be inspected and leaves the slot empty, so the next
    // get reads the variable again.
    const auto loaded = SystemSpooler::replace(nullptr);
    const auto* spooler = dynamic_cast<const VirtualSpooler*>(loaded.get());
    ASSERT_NE(spooler, nullptr);
    EXPECT_EQ(spooler->outputFolder(), QStringLiteral(QUILL_TEST_FIXTURES "/spooler/output"));

    // An unknown choice prints nowhere.
    qputenv("QUILLMERE_SPOOLER", "carrier-pigeon");
    EXPECT_TRUE(SystemSpooler::get().printers().empty());

    SystemSpooler::replace(std::move(previous));
    // A null value means the variable was unset, so it is removed rather than set empty.
    if (saved.isNull())
        qunsetenv("QUILLMERE_SPOOLER");
    else
        qputenv("QUILLMERE_SPOOLER", saved);
}
