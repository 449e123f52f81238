// The gray balance published into a queue's PPD: what is written reads back
// the same, every line fits the PPD format, and a block that was cut, changed
// or mixed up reads as damaged instead of as tables.

#include "correction/published_correction.h"
#include "support/balance_in_force.h"

#include <QByteArrayList>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QByteArray kBlock = "*% quillmere-correct-queue: the lines up to the end mark set the queue "
                          "up for the gray balance filter\n*QuillmereModel: \"Estudio P900\"\n"
                          "*% quillmere-correct-queue: end\n";
const QByteArray kPpd = "*PPD-Adobe: \"4.3\"\n*NickName: \"Estudio P900\"\n" + kBlock;
const PublishedCorrection::Origin kOrigin{QStringLiteral("ana"), QStringLiteral("estudio-2"),
                                          QStringLiteral("2026-12-13T18:04:55Z")};

PublishedCorrection published()
{
    // A name that would end a quoted PPD value as it is.
    return PublishedCorrection::inForce(distinctTables(), QStringLiteral("Mate \"Lucía\" 100%.ton"),
                                        QStringLiteral("13/12/2026 18:00"), kOrigin);
}

TEST(PublishedCorrectionTest, ReadsBackWhatItWroteWithEveryLineInsideThePpdLimits)
{
    const std::optional<QByteArray> amended = published().amend(kPpd);
    ASSERT_TRUE(amended);
    for (const QByteArray& line : amended->split('\n'))
        EXPECT_LE(line.size(), 255) << line.toStdString();
    // The lines are the block's last, and the PPD around them is unchanged.
    EXPECT_TRUE(amended->startsWith(kPpd.chopped(32)));
    EXPECT_TRUE(amended->endsWith("\n*% quillmere-correct-queue: end\n"));

    const PublishedCorrection read = PublishedCorrection::read(*amended);
    ASSERT_EQ(read.state(), PublishedCorrection::State::InForce) << read.problem().toStdString();
    EXPECT_EQ(read.tables(), distinctTables());
    EXPECT_EQ(read.fileName(), published().fileName());
    EXPECT_EQ(read.fileDate(), QStringLiteral("13/12/2026 18:00"));
    EXPECT_EQ(read.origin().by, kOrigin.by);
    EXPECT_EQ(read.origin().from, kOrigin.from);
    EXPECT_EQ(read.origin().at, kOrigin.at);
    EXPECT_TRUE(read.sameCorrection(published()));

    // Switched off over it: the tables go, and a second amend leaves one block.
    const std::optional<QByteArray> off = PublishedCorrection::switchedOff(kOrigin).amend(*amended);
    ASSERT_TRUE(off);
    EXPECT_EQ(PublishedCorrection::read(*off).state(), PublishedCorrection::State::Off);
    EXPECT_FALSE(off->contains("QuillmereTable"));
    EXPECT_EQ(*published().amend(*off), *amended);

    EXPECT_EQ(PublishedCorrection::read(kPpd).state(), PublishedCorrection::State::Absent);
    // A queue the script never set up has no block to publish into.
    EXPECT_FALSE(published().amend("*PPD-Adobe: \"4.3\"\n"));
}

TEST(PublishedCorrectionTest, ABlockThatDoesNotAddUpIsDamaged)
{
    const QByteArray good = *published().amend(kPpd);
    const struct
    {
        const char* name;
        std::function<QByteArray()> damage;
    } cases[] = {
        {"a table line lost",
         [&] {
             QByteArray ppd = good;
             const qsizetype at = ppd.indexOf("*QuillmereTableGreen3");
             return ppd.remove(at, ppd.indexOf('\n', at) + 1 - at);
         }},
        {"a level changed",
         [&] {
             QByteArray ppd = good;
             const qsizetype at = ppd.indexOf("*QuillmereTableBlue2: \"") + 30;
             ppd[at] = ppd[at] == 'a' ? 'b' : 'a';
             return ppd;
         }},
        {"a line cut short", [&] { return good.left(good.indexOf("*QuillmereTableRed4") + 60); }},
        {"the check lost",
         [&] {
             QByteArray ppd = good;
             const qsizetype at = ppd.indexOf("*QuillmerePublishedCheck");
             return ppd.remove(at, ppd.indexOf('\n', at) + 1 - at);
         }},
        {"another file named",
         [&] {
             QByteArray ppd = good;
             return ppd.replace("\"Mate %22Luc", "\"Brillo %22Luc");
         }},
        {"switched off with tables left",
         [&] {
             QByteArray ppd = good;
             return ppd.replace("*QuillmerePublished: \"On\"", "*QuillmerePublished: \"Off\"");
         }},
        {"a line twice",
         [&] {
             const qsizetype at = good.indexOf("*QuillmereTableRed1");
             return good + good.mid(at, good.indexOf('\n', at) + 1 - at);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PublishedCorrection read = PublishedCorrection::read(c.damage());
        EXPECT_EQ(read.state(), PublishedCorrection::State::Damaged);
        EXPECT_FALSE(read.tables());
        EXPECT_FALSE(read.problem().isEmpty());
    }
}

} // namespace
