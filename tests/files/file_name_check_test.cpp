// The name check before a save, and the extension helpers.

#include "files/file_name_check.h"
#include "strings/string_ids.h"

#include <gtest/gtest.h>

// Checks FileNameCheck::Check, which turns a name for one adjustment kind into a FileOutcome. A
// good name gives Done with message 0. A bad one gives Failed with a message id, and nameAtFault
// is set only for the empty-name and bad-character cases. The word original, in any letter case,
// is refused for the Ton kind and accepted for the other two, while Original2 passes. Names made
// only of blanks or tabs count as empty, but spaces around a real name are accepted. The second
// test adds and removes each kind's extension.
TEST(FileNameCheck, RefusesEmptyForbiddenAndReservedNames)
{
    struct Case
    {
        AdjustmentKind kind;
        QString name;
        int message; // 0: accepted
    };
    std::vector<Case> cases = {
        {AdjustmentKind::Ton, "", Str::NoFileName},
        {AdjustmentKind::Ton, "my.file", Str::InvalidFileNameChars},
        {AdjustmentKind::Ton, "ORIGINAL", Str::CannotOverwriteOriginal},
        {AdjustmentKind::Ton, "original", Str::CannotOverwriteOriginal},
        {AdjustmentKind::Ton, "Original2", 0},
        {AdjustmentKind::Gap, "ORIGINAL", 0},
        {AdjustmentKind::Cmb, "Original", 0},
        {AdjustmentKind::Gap, "tono cálido 01", 0},
        {AdjustmentKind::Cmb, "precio €", 0},                     // in the code page
        {AdjustmentKind::Cmb, "名前", Str::InvalidFileNameChars}, // not storable in a record
        {AdjustmentKind::Ton, "", Str::NoFileName},
        {AdjustmentKind::Ton, "   ", Str::NoFileName}, // would list as an empty entry
        {AdjustmentKind::Gap, " \t ", Str::NoFileName},
        {AdjustmentKind::Cmb, " mate ", 0},
    };
    // Each forbidden character, the dot included, goes between two letters, so only that character
    // can cause the refusal.
    for (const QChar c : QStringView(u"/\\:*?\"<>|."))
        cases.push_back({AdjustmentKind::Gap, QString("a") + c + "b", Str::InvalidFileNameChars});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const FileOutcome outcome = FileNameCheck(c.kind).Check(c.name);
        EXPECT_EQ(outcome.kind(), c.message ? FileOutcome::Kind::Failed : FileOutcome::Kind::Done);
        EXPECT_EQ(outcome.message(), c.message);
        // The user retypes a name that cannot be a file name at all.
        EXPECT_EQ(outcome.nameAtFault(),
                  c.message == Str::NoFileName || c.message == Str::InvalidFileNameChars);
    }
}

TEST(FileNameCheck, AddsAndRemovesTheKindsExtension)
{
    const FileNameCheck ton(AdjustmentKind::Ton);
    const FileNameCheck cmb(AdjustmentKind::Cmb);
    EXPECT_EQ(ton.WithExtension("a"), "a.ton");
    // An extension already there in any letter case is not doubled, while another kind's extension
    // counts as part of the name.
    EXPECT_EQ(ton.WithExtension("a.TON"), "a.TON");
    EXPECT_EQ(ton.WithExtension("a.gap"), "a.gap.ton");
    EXPECT_EQ(ton.WithoutExtension("a.Ton"), "a");
    EXPECT_EQ(ton.WithoutExtension("a.gap"), "a.gap");
    // A name that is only the extension leaves nothing.
    EXPECT_EQ(cmb.WithoutExtension(".cmb"), "");
    EXPECT_EQ(cmb.extension(), QLatin1StringView(".cmb"));
}
