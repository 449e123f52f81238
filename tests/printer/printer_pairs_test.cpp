/*
 * Tests matchSupportedPrinters, which keeps the installed printer and driver pairs whose driver
 * name is in a SupportedDriverList. It also tests driverNameOf and ModelPart, the helpers used
 * once a printer is chosen. Results keep the order of the installed list, and enrolled pairs are
 * kept whatever the list holds.
 */
#include "printer/printer_pairs.h"
#include "printer/supported_driver_list.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

// Reads three names; the comment cut leaves the third stored as "NALVO Y " with its trailing
// space.
SupportedDriverList supportedList()
{
    std::istringstream in("3,\nNALVO Lumen 7000\nNALVO Lumen 9000\nNALVO Y // note\n");
    SupportedDriverList list;
    EXPECT_EQ(list.ReadSupportedDrivers(in), 1);
    return list;
}

} // namespace

TEST(PrinterPairs, OnlyExactDriverNamesMatchInSpoolerOrder)
{
    // Matching is exact, so case and a trailing space both count: "noted" matches the stored
    // "NALVO Y ", while "unnoted", "lower" and "trailing" do not. Both printers sharing one driver
    // are kept.
    const QList<PrinterPair> installed = {
        {"Studio-9000", "NALVO Lumen 9000"},
        {"office", "Generic PostScript Printer"},
        {"lower", "nalvo lumen 7000"},
        {"trailing", "NALVO Lumen 7000 "},
        {"Lab", "NALVO Lumen 7000"},
        {"noted", "NALVO Y "},
        {"unnoted", "NALVO Y"},
        {"Lab copy", "NALVO Lumen 7000"},
    };
    const QList<PrinterPair> pairs = matchSupportedPrinters(installed, supportedList());
    QStringList names;
    for (const PrinterPair& pair : pairs)
        names << pair.printerName;
    EXPECT_EQ(names, QStringList({"Studio-9000", "Lab", "noted", "Lab copy"}));
    EXPECT_EQ(pairs[1].driverName, "NALVO Lumen 7000");

    // An empty list matches nothing when no pair is enrolled.
    EXPECT_TRUE(matchSupportedPrinters(installed, SupportedDriverList{}).isEmpty());
}

// An administrator may enroll a printer under a model of its own, of this
// maker or another: it is offered whatever the list says.
TEST(PrinterPairs, EnrolledPrintersAreOfferedBesideTheSupportedOnes)
{
    const QList<PrinterPair> installed = {
        {"office", "Generic PostScript Printer"},
        {"P900", "Estudio P900", true},
        {"Lab", "NALVO Lumen 7000"},
        {"Lab 5000", "NALVO Lumen 5000", true},
    };
    QStringList names;
    for (const PrinterPair& pair : matchSupportedPrinters(installed, supportedList()))
        names << pair.printerName;
    EXPECT_EQ(names, QStringList({"P900", "Lab", "Lab 5000"}));
    names.clear();
    for (const PrinterPair& pair : matchSupportedPrinters(installed, SupportedDriverList{}))
        names << pair.printerName;
    EXPECT_EQ(names, QStringList({"P900", "Lab 5000"}));
}

TEST(PrinterPairs, ModelPartOfTheSelectedPrinter)
{
    const QList<PrinterPair> pairs = {{"Studio-9000", "NALVO Lumen 9000"},
                                      {"Lab", "NALVO Lumen 7000"}};
    // Printer names match without regard to case but must match whole, so "Lab2" finds nothing.
    const std::optional<QString> driver = driverNameOf(pairs, "lab");
    ASSERT_TRUE(driver.has_value());
    EXPECT_EQ(*driver, "NALVO Lumen 7000");
    // ModelPart drops the first word and the space after it, so a name of one word gives an empty
    // string.
    EXPECT_EQ(ModelPart(*driver), "Lumen 7000");
    EXPECT_EQ(driverNameOf(pairs, "STUDIO-9000"), QString("NALVO Lumen 9000"));
    EXPECT_FALSE(driverNameOf(pairs, "Lab2").has_value());
    EXPECT_FALSE(driverNameOf({}, "Lab").has_value());

    EXPECT_EQ(ModelPart("NALVO Y "), "Y ");
    EXPECT_EQ(ModelPart("NALVO"), "");
    // A model of another maker loses its own maker word.
    EXPECT_EQ(ModelPart("Estudio P900"), "P900");
    EXPECT_EQ(ModelPart("Estudio Pro 7900"), "Pro 7900");
    EXPECT_EQ(ModelPart("Estudio"), "");
}
