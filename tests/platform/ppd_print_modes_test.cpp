// Reading the print modes a driver's PPD offers: its Resolution choices and
// the quality choices it prints by, with their names, labels and resolutions.

#include "platform/ppd_print_modes.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

// The shape of a third-party driver's PPD: choice names kept apart by made-up
// numbers, the true resolution in the code, a quality option beside them.
const QByteArray kPpd = R"ppd(*PPD-Adobe: "4.3"
*PCFileName: "stp-escp2-7900.5.3.ppd"
*OpenUI *StpQuality/Print Quality: PickOne
*DefaultStpQuality: Standard
*StpQuality Draft/Draft:	"<</HWResolution[360 360]/cupsRowFeed 2>>setpagedevice"
*StpQuality Standard/Standard:	"<</HWResolution[720 360]/cupsRowFeed 3>>setpagedevice"
*StpQuality HighPhoto/Super Photo:	"<</HWResolution[1440 1440]/cupsRowFeed 6>>setpagedevice"
*CloseUI: *StpQuality
*OpenUI *Resolution/Resolution: PickOne
*DefaultResolution: 361x360dpi
*Resolution 361x360dpi/Automatic:	"<</HWResolution[720 360]>>setpagedevice"
*StpResolutionMap: 361x360dpi None
*Resolution 720dpi/720 DPI:	"<</HWResolution[720 720]/cupsCompression 4>>setpagedevice"
*Resolution 1440x720dpi/1440 x 1440 DPI:	"<</HWResolution[1440 1440]
/cupsCompression 6>>setpagedevice"
*End
*Resolution 300dpi: ""
*Resolution 720dpi/Again: "<</HWResolution[1 1]>>setpagedevice"
*es.Resolution 720dpi/720 PPP: ""
*% *Resolution 2880dpi/Comment: ""
*CloseUI: *Resolution
)ppd";

} // namespace

TEST(PpdPrintModes, ReadsTheChoicesByNameLabelAndTheResolutionTheirCodeSets)
{
    const PpdPrintModes modes(kPpd);
    const PpdPrintModes::Option& resolution = modes.resolution();
    EXPECT_EQ(resolution.keyword, QStringLiteral("Resolution"));
    EXPECT_EQ(resolution.defaultChoice, QStringLiteral("361x360dpi"));
    const struct
    {
        const char* name;
        const char* label;
        int dpi;
    } expected[] = {
        {"361x360dpi", "Automatic", 720}, // the code says, not the name
        {"720dpi", "720 DPI", 720},       // the first of two wins; translations are not choices
        {"1440x720dpi", "1440 x 1440 DPI", 1440}, // code over two lines
        {"300dpi", "300dpi", 300},                // no label, no code: the name says both
    };
    ASSERT_EQ(resolution.choices.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(resolution.choices[i].name, QString::fromLatin1(expected[i].name));
        EXPECT_EQ(resolution.choices[i].label, QString::fromLatin1(expected[i].label));
        EXPECT_EQ(resolution.choices[i].dpi, expected[i].dpi);
    }

    const PpdPrintModes::Option& quality = modes.quality();
    EXPECT_EQ(quality.keyword, QStringLiteral("StpQuality"));
    EXPECT_EQ(quality.label, QStringLiteral("Print Quality"));
    EXPECT_EQ(quality.defaultChoice, QStringLiteral("Standard"));
    ASSERT_EQ(quality.choices.size(), 3u);
    EXPECT_EQ(quality.find(QStringLiteral("HighPhoto"))->label, QStringLiteral("Super Photo"));
    EXPECT_EQ(quality.find(QStringLiteral("HighPhoto"))->dpi, 1440);
    EXPECT_EQ(quality.find(QStringLiteral("Best")), nullptr);
}

// What CUPS writes for a driverless printer names its choices after the
// printer's resolutions; a PPD without the options has none to offer.
TEST(PpdPrintModes, OffersNoneForADriverlessPrinterOrAPpdWithoutTheOptions)
{
    QByteArray driverless = kPpd;
    driverless.replace("stp-escp2-7900.5.3.ppd", "ippeve.ppd");
    const QByteArray withoutOptions = "*PPD-Adobe: \"4.3\"\n*DefaultResolution: 300dpi\n";
    for (const QByteArray& ppd : {driverless, withoutOptions}) {
        const PpdPrintModes modes(ppd);
        EXPECT_TRUE(modes.isEmpty());
        EXPECT_TRUE(modes.resolution().defaultChoice.isEmpty());
    }
    EXPECT_FALSE(PpdPrintModes(kPpd).isEmpty());
}
