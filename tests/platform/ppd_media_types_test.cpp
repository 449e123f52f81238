// Finding the MediaType choice of a media number in a PPD.

#include "platform/ppd_media_types.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace {

const QByteArray kPpd = R"ppd(*PPD-Adobe: "4.3"
*OpenUI *MediaType/Media Type: PickOne
*OrderDependency: 10 AnySetup *MediaType
*DefaultMediaType: Plain
*MediaType Plain/Plain Paper: "<</MediaType(Plain)/cupsMediaType 0>>setpagedevice"
*MediaType 2/Three: "<</cupsMediaType 3>>setpagedevice"
*MediaType Fine: "<</MediaType(Fine)/cupsMediaType   12 >>setpagedevice"
*MediaType Glossy/Glossy Photo Paper: "<</MediaType(Glossy)
/cupsMediaType 4>>setpagedevice"
*End
*es.MediaType Glossy/Brillante: "<</cupsMediaType 5>>setpagedevice"
*MediaType Coated/Coated: "<</MediaType(Coated)>>setpagedevice"
*MediaType Twin/Twin: "<</cupsMediaType 4>>setpagedevice"
*MediaType Long/Long: "<</cupsMediaType 40>>setpagedevice"
*CloseUI: *MediaType
*% *MediaType Comment/x: "<</cupsMediaType 6>>setpagedevice"
)ppd";

} // namespace

TEST(PpdMediaTypes, TheChoiceWhoseCodeSetsTheMediaNumber)
{
    const PpdMediaTypes types(kPpd);
    const struct
    {
        int media;
        const char* choice;
    } cases[] = {
        {0, "Plain"},  // among the other keys of the code
        {3, "2"},      // the number in the code counts, not the keyword
        {2, ""},       // no choice sets it
        {12, "Fine"},  // a choice without a text, blanks around the number
        {4, "Glossy"}, // code over two lines; the first of two choices wins
        {5, ""},       // translations are not choices
        {6, ""},       // nor comments
        {40, "Long"},  // 4 is not 40
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.media);
        EXPECT_EQ(types.choiceFor(c.media), QString::fromLatin1(c.choice));
    }
}

TEST(PpdMediaTypes, APpdWithoutMediaTypesOrNoPpdAtAllHasNone)
{
    EXPECT_TRUE(PpdMediaTypes(QByteArray("*PPD-Adobe: \"4.3\"\n")).choiceFor(0).isEmpty());
    EXPECT_TRUE(PpdMediaTypes(QByteArray()).choiceFor(0).isEmpty());
}
