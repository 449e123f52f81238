// The file lists: what each kind shows and in which order, which entry a fill
// selects, how a name becomes a path and a registry choice, and deletion.

#include "desktop/message_responder.h"
#include "files/file_list.h"
#include "files/registry_settings.h"
#include "files/setting_file.h"
#include "work_folder.h"

#include <gtest/gtest.h>

namespace {

// The model whose folders, under the working folder, the lists resolve.
const QString kModel = QStringLiteral("Lumen 7000");

// Fixture with a working folder, registry settings over that folder's registry, and a MemoryList
// that receives a list's entries.
class FileListTest : public ::testing::Test
{
protected:
    // Builds a list of the given kind whose folders resolve for kModel and whose entries go to the
    // given control.
    FileList list(FileListKind kind, MemoryList& control)
    {
        FileList l(kind, control, work.registry());
        l.setResolver(ModelFolderResolver(kModel));
        return l;
    }

    // Empty files are enough for listing; their content is never read there.
    void touch(const QString& relative) { work.write(relative, QByteArray()); }

    WorkFolder work;
    // Uses the same registry as the lists, so choices a list stores can be checked here and
    // choices written here are seen by Fill.
    RegistrySettings registry{work.registry()};
    MemoryList control;
    MessageResponder responder;
};

} // namespace

TEST_F(FileListTest, EachKindListsItsFoldersWithItsFixedEntries)
{
    struct Case
    {
        const char* name;
        FileListKind kind;
        QStringList files; // relative to the working folder
        QStringList entries;
        bool filled;
    };
    const QString m = kModel + u'/';
    // The cases show "***Sin Ajustes***" first for settings and gray balances, "Neutro" first for
    // gray tones only when such a file exists, extensions matched without regard to case, a bare
    // ".cmb" left out, and Fill failing when no files are found, even if a fixed entry is shown.
    const Case cases[] = {
        {"settings sorted without regard to case, other files left out",
         FileListKind::Setting,
         {m + "CMB/b.cmb", m + "CMB/A.cmb", m + "CMB/C.CMB", m + "CMB/d.ton", m + "CMB/.cmb"},
         {"***Sin Ajustes***", "A", "b", "C"},
         true},
        {"an empty setting folder still has its first entry",
         FileListKind::Setting,
         {},
         {"***Sin Ajustes***"},
         false},
        {"Neutro first, then the files of both folders sorted together",
         FileListKind::GrayTone,
         {m + "GAP/x.gap", m + "GAP/Neutro.gap", "DGT/y.gap", "DGT/a.gap"},
         {"Neutro", "a", "x", "y"},
         true},
        {"no Neutro file, no Neutro entry",
         FileListKind::GrayTone,
         {m + "GAP/x.gap", "DGT/y.gap"},
         {"x", "y"},
         true},
        {"a name in both gray tone folders is listed twice",
         FileListKind::GrayTone,
         {m + "GAP/Neutro.gap", "DGT/Neutro.gap", "DGT/b.gap"},
         {"Neutro", "b", "Neutro"},
         true},
        {"Original second, after no adjustment",
         FileListKind::GrayBalance,
         {m + "RGB/z.ton", m + "RGB/Original.ton", m + "RGB/a.ton"},
         {"***Sin Ajustes***", "Original", "a", "z"},
         true},
        {"test pictures of the shared folder",
         FileListKind::TestImage,
         {"IMG/SamplePic.jpg", "IMG/beach.JPG", "IMG/notes.txt"},
         {"beach", "SamplePic"},
         true},
        {"no picture folder, no pictures", FileListKind::TestImage, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder and entry list for each case keeps files and entries from carrying over.
        WorkFolder fresh;
        for (const QString& f : c.files)
            fresh.write(f, QByteArray());
        MemoryList entries;
        FileList l(c.kind, entries, fresh.registry());
        l.setResolver(ModelFolderResolver(kModel));
        EXPECT_EQ(l.Fill(), c.filled);
        EXPECT_EQ(entries.items(), c.entries);
        // Fill selects the first entry, or nothing (-1) when the list is empty.
        EXPECT_EQ(entries.currentIndex(), c.entries.isEmpty() ? -1 : 0);
    }
}

TEST_F(FileListTest, FillMakesTheModelsFoldersButNotTheSharedOnes)
{
    FileList tones = list(FileListKind::GrayTone, control);
    // Fill creates the model's GAP folder and then fails because it holds no files; the shared DGT
    // folder is not created.
    EXPECT_FALSE(tones.Fill());
    EXPECT_TRUE(QFileInfo(work.path(kModel + "/GAP")).isDir());
    EXPECT_FALSE(QFileInfo::exists(work.path("DGT")));
}

TEST_F(FileListTest, FillFailsEmptyWithoutAModelOrWhenTheFolderCannotBeMade)
{
    // Without setResolver there is no model, so Fill fails and adds nothing.
    FileList noModel(FileListKind::Setting, control, work.registry());
    EXPECT_FALSE(noModel.Fill());
    EXPECT_EQ(control.count(), 0);

    // A plain file named RGB blocks making the folder, so Fill fails and leaves the control empty.
    touch(kModel + "/RGB"); // a file where the folder should be
    FileList balances = list(FileListKind::GrayBalance, control);
    EXPECT_FALSE(balances.Fill());
    EXPECT_EQ(control.count(), 0);
}

TEST_F(FileListTest, MakesTheDefaultGrayBalanceFileOnlyWhenMissing)
{
    // Its bytes are checked with the default file itself; here only that the
    // list makes it, once, and never over a file of that name in any case.
    touch(kModel + "/RGB/mine.ton");
    FileList balances = list(FileListKind::GrayBalance, control);
    ASSERT_TRUE(balances.Fill());
    // Fill made Original.ton, so it appears as the second entry.
    EXPECT_EQ(control.items(), (QStringList{"***Sin Ajustes***", "Original", "mine"}));
    EXPECT_EQ(work.read(kModel + "/RGB/Original.ton").size(), 4864);

    // A file already named Original.ton is kept byte for byte, even when its content is not the
    // default.
    work.write(kModel + "/RGB/Original.ton", QByteArray(4864, 'k'));
    ASSERT_TRUE(balances.Fill());
    EXPECT_EQ(work.read(kModel + "/RGB/Original.ton"), QByteArray(4864, 'k'));

    WorkFolder other;
    // An uppercase ORIGINAL.TON counts as the default file: no second file is made and it still
    // lists as "Original".
    other.write(kModel + "/RGB/ORIGINAL.TON", QByteArray(4864, 'u'));
    FileList upper(FileListKind::GrayBalance, control, other.registry());
    upper.setResolver(ModelFolderResolver(kModel));
    ASSERT_TRUE(upper.Fill());
    EXPECT_EQ(other.namesIn(kModel + "/RGB"), QStringList{"ORIGINAL.TON"});
    EXPECT_EQ(control.items(), (QStringList{"***Sin Ajustes***", "Original"}));
}

TEST_F(FileListTest, SelectsTheGivenNameOrTheRegistrysChoice)
{
    for (const char* f : {"Test.ton", "Other.ton"})
        touch(kModel + "/RGB/" + f);
    FileList balances = list(FileListKind::GrayBalance, control);

    // Only the file name of the stored path counts; folder and case are ignored when Fill looks
    // for it.
    ASSERT_TRUE(registry.WriteFileChoice(kModel, AdjustmentKind::Ton, true,
                                         QString("/somewhere/else/Test.TON")));
    ASSERT_TRUE(balances.Fill());
    EXPECT_EQ(control.currentText(), "Test");
    // CurrentName gives the file name with its extension, in the case on disk, not the entry text.
    EXPECT_EQ(balances.CurrentName(), "Test.ton");

    // A name given to Fill wins over the registry's choice.
    ASSERT_TRUE(balances.Fill("other.ton"));
    EXPECT_EQ(control.currentText(), "Other");

    // A given name with no file selects entry 0, "***Sin Ajustes***", and CurrentName is then
    // empty.
    ASSERT_TRUE(balances.Fill("gone.ton"));
    EXPECT_EQ(control.currentIndex(), 0);
    EXPECT_EQ(balances.CurrentName(), "");

    // A path with backslashes is matched by its last part as well.
    ASSERT_TRUE(registry.WriteFileChoice(kModel, AdjustmentKind::Ton, true,
                                         QString("C:\\old\\RGB\\Other.ton")));
    ASSERT_TRUE(balances.Fill());
    EXPECT_EQ(control.currentText(), "Other");

    ASSERT_TRUE(registry.WriteFileChoice(kModel, AdjustmentKind::Ton, false));
    ASSERT_TRUE(balances.Fill());
    EXPECT_EQ(control.currentIndex(), 0) << "a choice not in force selects nothing";
}

TEST_F(FileListTest, SelectByNameMatchesTheWholeEntryWithoutRegardToCase)
{
    for (const char* f : {"ab.gap", "abc.gap", "Neutro.gap"})
        touch(kModel + "/GAP/" + f);
    FileList tones = list(FileListKind::GrayTone, control);
    ASSERT_TRUE(tones.Fill());
    EXPECT_EQ(tones.CurrentName(), "Neutro.gap") << "entry 0 of the gray tone list is a file";
    // The entries here are Neutro, ab and abc, so the whole-name match lands on index 2.
    EXPECT_EQ(tones.SelectByName("ABC.gap"), 2);
    // No match returns kNotFound and leaves the selection where it was.
    EXPECT_EQ(tones.SelectByName("a.gap"), FileList::kNotFound);
    EXPECT_EQ(control.currentIndex(), 0);
    // The extension is part of the match, so a bare name fails, and so does an empty one.
    EXPECT_EQ(tones.SelectByName("ab"), FileList::kNotFound);
    EXPECT_EQ(tones.SelectByName(""), FileList::kNotFound);
}

TEST_F(FileListTest, LocateTellsWhichFolderHoldsAFile)
{
    touch(kModel + "/RGB/Original.ton");
    touch(kModel + "/RGB/mine.ton");
    touch(kModel + "/GAP/both.gap");
    touch("DGT/both.gap");
    touch("DGT/shared.gap");
    touch(kModel + "/secret.gap");
    MemoryList other;
    const FileList balances = list(FileListKind::GrayBalance, control);
    const FileList tones = list(FileListKind::GrayTone, other);

    struct Case
    {
        const FileList& list;
        const char* name;
        FileFound found;
        const char* folder;
    };
    // Own means the model's folder, yet Original.ton in RGB reports Shared; for a name in both
    // gray tone folders the model's copy wins; paths climbing out with ".." and empty names are
    // found nowhere.
    const Case cases[] = {
        {balances, "mine.ton", FileFound::Own, "RGB"},
        {balances, "ORIGINAL.TON", FileFound::Shared, "RGB"},
        {balances, "none.ton", FileFound::Nowhere, ""},
        {tones, "both.gap", FileFound::Own, "GAP"},
        {tones, "shared.gap", FileFound::Shared, "DGT"},
        {tones, "../secret.gap", FileFound::Nowhere, ""},
        {tones, "", FileFound::Nowhere, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileLocation at = c.list.Locate(c.name);
        EXPECT_EQ(at.found, c.found);
        EXPECT_EQ(at.folderName, c.folder);
        // FullPath gives the same path Locate reports, empty exactly when nothing is found.
        EXPECT_EQ(c.list.FullPath(c.name), at.path);
        EXPECT_EQ(at.path.isEmpty(), c.found == FileFound::Nowhere);
    }
    // The path uses the file's case on disk, not the case asked for.
    EXPECT_EQ(balances.FullPath("MINE.ton"), work.path(kModel + "/RGB/mine.ton"));
}

TEST_F(FileListTest, LoadReadsTheNamedFileAndAcceptsNoName)
{
    SettingFile stored;
    // The second field is the gray tone name read back below.
    stored.setFields(u"a.ton", u"b.gap", u"c");
    QDir().mkpath(work.path(kModel + "/CMB"));
    ASSERT_TRUE(stored.Write(work.path(kModel + "/CMB/s.cmb"), false));
    const FileList settings = list(FileListKind::Setting, control);

    SettingFile file;
    // An empty name is accepted without reading anything.
    EXPECT_TRUE(settings.Load("", file));
    EXPECT_TRUE(file.FileDateText().isEmpty()) << "nothing was read";
    // Names match without regard to case: "S.cmb" loads s.cmb.
    EXPECT_TRUE(settings.Load("S.cmb", file));
    EXPECT_EQ(file.grayToneName(), "b.gap");
    // A name with no file fails.
    EXPECT_FALSE(settings.Load("t.cmb", file));
}

TEST_F(FileListTest, StoreChoiceRecordsTheFullPathOrNone)
{
    touch(kModel + "/RGB/b.ton");
    touch("DGT/t.gap");
    const FileList balances = list(FileListKind::GrayBalance, control);
    MemoryList other;
    const FileList tones = list(FileListKind::GrayTone, other);

    ASSERT_TRUE(balances.StoreChoice("b.ton"));
    // The registry gets the full path where the file was found.
    EXPECT_EQ(registry.ReadFileChoice(kModel, AdjustmentKind::Ton),
              work.path(kModel + "/RGB/b.ton"));

    // An empty name takes the choice out of force, which reads back as no value at all.
    ASSERT_TRUE(balances.StoreChoice("")); // "***Sin Ajustes***": out of force
    EXPECT_EQ(registry.ReadFileChoice(kModel, AdjustmentKind::Ton), std::nullopt);

    ASSERT_TRUE(tones.StoreChoice("t.gap"));
    EXPECT_EQ(registry.ReadFileChoice(kModel, AdjustmentKind::Gap), work.path("DGT/t.gap"));
    ASSERT_TRUE(tones.StoreChoice("missing.gap")); // a vanished file is recorded as none
    // This "none" is an empty path, distinct from the out-of-force empty optional above.
    EXPECT_EQ(registry.ReadFileChoice(kModel, AdjustmentKind::Gap), QString());
}

TEST_F(FileListTest, DeleteNeverTouchesTheSharedGrayTones)
{
    touch(kModel + "/GAP/both.gap");
    touch("DGT/both.gap");
    touch(kModel + "/GAP/own.gap");
    touch(kModel + "/RGB/B.TON");
    touch(kModel + "/CMB/s.cmb");
    MemoryList other, third;
    const FileList tones = list(FileListKind::GrayTone, control);
    const FileList balances = list(FileListKind::GrayBalance, other);
    const FileList settings = list(FileListKind::Setting, third);

    // The model's own copy is the one the list shows first: it goes, the
    // shared one stays, and a shared file alone is left in place without error.
    EXPECT_TRUE(tones.DeleteFile("both.gap"));
    EXPECT_FALSE(work.exists(kModel + "/GAP/both.gap"));
    EXPECT_TRUE(work.exists("DGT/both.gap"));
    // Deleting again finds only the shared copy, leaves it in place and still succeeds.
    EXPECT_TRUE(tones.DeleteFile("both.gap"));
    EXPECT_TRUE(work.exists("DGT/both.gap"));

    EXPECT_TRUE(tones.DeleteFile("own.gap"));
    EXPECT_FALSE(work.exists(kModel + "/GAP/own.gap"));
    // Balance deletion matches "b.ton" to B.TON without regard to case.
    EXPECT_TRUE(balances.DeleteFile("b.ton"));
    EXPECT_FALSE(work.exists(kModel + "/RGB/B.TON"));
    EXPECT_TRUE(settings.DeleteFile("s.cmb"));
    EXPECT_FALSE(work.exists(kModel + "/CMB/s.cmb"));

    // Deleting a file that is already gone fails, unlike the shared gray tone case above.
    EXPECT_FALSE(settings.DeleteFile("s.cmb"));
    // A name that climbs out of the folder is refused, and the shared file stays.
    EXPECT_FALSE(tones.DeleteFile("../../DGT/both.gap"));
    EXPECT_TRUE(work.exists("DGT/both.gap"));
}
