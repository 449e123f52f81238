/*
 * Drives CorrectionLookup::forModel through each situation a gray balance can be found in for a
 * printer model. Each test gets a temporary folder and a file-backed registry store. A case's
 * setup saves the tables, records a file choice, sets a flag value or rewrites the saved file's
 * bytes. The lookup must then report the expected problem, tables only when there is none, and an
 * error code. Error texts are written to the store first so the text under each code can be
 * compared; the last test shows the code and path still come through when no texts were stored.
 */
#include "correction/correction_lookup.h"
#include "platform/file_registry_store.h"
#include "platform/table_text.h"
#include "strings/string_ids.h"
#include "support/balance_in_force.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString kModel = QStringLiteral("Lumen 7000");

// A registry store and a model folder of the test's own.
class Printing
{
public:
    // Runs after m_dir and the store exist, since members are built before the body; saving into
    // the model's RGB folder needs the folder there.
    Printing() { QDir().mkpath(rgbFolder()); }

    QString rgbFolder() const { return m_dir.filePath(QStringLiteral("Lumen 7000/RGB")); }
    QString file(const char* name) const { return rgbFolder() + u'/' + QLatin1String(name); }

    // Saves the test's tables to path and marks them in force for kModel through the shared
    // helper; the cases that damage the file start from this.
    bool saveInForce(const QString& path) { return saveBalanceInForce(store, kModel, path, tables); }
    bool choose(const QString& path, bool inForce)
    {
        // Records a file choice for kModel and the Ton kind without writing any file, which is how
        // a missing file, an empty path or a folder gets chosen.
        return RegistrySettings(store).WriteFileChoice(kModel, AdjustmentKind::Ton, inForce, path);
    }
    // Changes the saved file's bytes from `offset` on (or its size).
    bool rewrite(const QString& path, const std::function<void(QByteArray&)>& change) const
    {
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        QByteArray bytes = in.readAll();
        in.close();
        change(bytes);
        QFile out(path);
        // Truncate matters: without it a shorter array would leave the old tail in place, and the
        // ShortFile and EmptyFile cases would keep the right size.
        return out.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               out.write(bytes) == bytes.size();
    }

    // Distinct per channel, so tables read back into the wrong channel fail the comparison in the
    // test.
    ChannelTables tables = distinctTables();
    QTemporaryDir m_dir;
    // Declared after m_dir because its path lies inside that folder.
    FileRegistryStore store{m_dir.filePath(QStringLiteral("registry"))};
};

struct LookupCase
{
    const char* name;
    std::function<bool(Printing&)> given; // false when the case could not be set up
    const char* model;
    CorrectionProblem problem;
    const char* code;
};

class CorrectionLookupTest : public ::testing::TestWithParam<LookupCase>
{
};

TEST_P(CorrectionLookupTest, FindsTheTablesInForceOrSaysWhyNot)
{
    const LookupCase& c = GetParam();
    Printing printing;
    // Without these texts errorText would be empty in every case; the test at the end covers such
    // a store.
    ASSERT_TRUE(RegistrySettings(printing.store).WriteErrorTexts());
    ASSERT_TRUE(c.given(printing));

    const CorrectionInForce found =
        CorrectionLookup(printing.store).forModel(QString::fromLatin1(c.model));
    EXPECT_EQ(found.problem, c.problem);
    // Tables come back exactly when there is no problem.
    EXPECT_EQ(found.tables.has_value(), c.problem == CorrectionProblem::None);
    if (found.tables) {
        EXPECT_EQ(found.tables->tables(), printing.tables);
    }
    EXPECT_EQ(found.errorCode, QString::fromLatin1(c.code));
    if (!found.errorCode.isEmpty()) {
        // The text the program stored for the driver under that code.
        const int message =
            c.problem == CorrectionProblem::WrongSize      ? Str::ErrorInvalidRgbTable
            : c.problem == CorrectionProblem::WrongVersion ? Str::ErrorVersionMismatch
                                                           : Str::ErrorInvalidFile;
        EXPECT_EQ(found.errorText, tableText(message) + u'\n' + tableText(Str::ErrorNoEffect));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CorrectionLookupTest,
    ::testing::Values(
        LookupCase{"BitSet",
                   [](Printing& p) { return p.saveInForce(p.file("Estudio.ton")); },
                   "Lumen 7000", CorrectionProblem::None, ""},
        LookupCase{"ModelNameInAnotherCase",
                   [](Printing& p) { return p.saveInForce(p.file("Estudio.ton")); },
                   "LUMEN 7000", CorrectionProblem::None, ""},
        LookupCase{"FileNameInAnotherCase",
                   [](Printing& p) {
                       // The choice names the file in capitals while it was saved in mixed case;
                       // the expected None means the lookup still finds and reads it.
                       return p.saveInForce(p.file("Estudio.ton")) &&
                              p.choose(p.file("ESTUDIO.TON"), true);
                   },
                   "Lumen 7000", CorrectionProblem::None, ""},
        LookupCase{"BitClear",
                   [](Printing& p) {
                       // Same file, but the choice now clears the in-force flag.
                       return p.saveInForce(p.file("Estudio.ton")) &&
                              p.choose(p.file("Estudio.ton"), false);
                   },
                   "Lumen 7000", CorrectionProblem::NotInForce, ""},
        // Bit value 2 is another kind's: the gray balance stays out of force.
        LookupCase{"OnlyTheOtherBitSet",
                   [](Printing& p) {
                       return p.saveInForce(p.file("Estudio.ton")) &&
                              p.store.writeDword(RegistryRoot::LocalMachine,
                                                 RegistrySettings::modelKeyPath(kModel),
                                                 QStringLiteral("Flag"), 2);
                   },
                   "Lumen 7000", CorrectionProblem::NotInForce, ""},
        LookupCase{"AnotherModel",
                   [](Printing& p) { return p.saveInForce(p.file("Estudio.ton")); },
                   "Lumen 9000", CorrectionProblem::NotInForce, ""},
        LookupCase{"NothingStoredYet", [](Printing&) { return true; }, "Lumen 7000",
                   CorrectionProblem::NotInForce, ""},
        LookupCase{"MissingFile",
                   [](Printing& p) { return p.choose(p.file("Borrado.ton"), true); },
                   "Lumen 7000", CorrectionProblem::FileMissing, "E0001"},
        LookupCase{"BitSetWithoutPath", [](Printing& p) { return p.choose(QString(), true); },
                   "Lumen 7000", CorrectionProblem::FileMissing, "E0001"},
        LookupCase{"FolderInsteadOfFile",
                   [](Printing& p) { return p.choose(p.rgbFolder(), true); }, "Lumen 7000",
                   CorrectionProblem::FileMissing, "E0001"},
        LookupCase{"ShortFile",
                   [](Printing& p) {
                       const QString path = p.file("Estudio.ton");
                       return p.saveInForce(path) &&
                              p.rewrite(path, [](QByteArray& b) { b.chop(1); });
                   },
                   "Lumen 7000", CorrectionProblem::WrongSize, "E0101"},
        LookupCase{"LongFile",
                   [](Printing& p) {
                       const QString path = p.file("Estudio.ton");
                       // 136 zero bytes more fail as surely as one byte fewer: only the exact size
                       // passes.
                       return p.saveInForce(path) &&
                              p.rewrite(path, [](QByteArray& b) { b.append(136, '\0'); });
                   },
                   "Lumen 7000", CorrectionProblem::WrongSize, "E0101"},
        LookupCase{"EmptyFile",
                   [](Printing& p) {
                       const QString path = p.file("Estudio.ton");
                       return p.saveInForce(path) && p.rewrite(path, [](QByteArray& b) { b.clear(); });
                   },
                   "Lumen 7000", CorrectionProblem::WrongSize, "E0101"},
        LookupCase{"TablesDeclaredElsewhere",
                   [](Printing& p) {
                       const QString path = p.file("Estudio.ton");
                       // The size stays right and one byte changes, so the problem is WrongVersion
                       // with its own code rather than WrongSize.
                       return p.saveInForce(path) &&
                              p.rewrite(path, [](QByteArray& b) { b[101] = 0x0c; });
                   },
                   "Lumen 7000", CorrectionProblem::WrongVersion, "E1002"}),
    [](const ::testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

// The texts are the program's: a store the program never started on has
// none, and the code alone must still tell what went wrong.
TEST(CorrectionLookupWithoutTexts, GivesTheCodeWithAnEmptyText)
{
    Printing printing;
    // WriteErrorTexts is never called on this store.
    ASSERT_TRUE(printing.choose(printing.file("Borrado.ton"), true));
    const CorrectionInForce found = CorrectionLookup(printing.store).forModel(kModel);
    EXPECT_EQ(found.errorCode, QStringLiteral("E0001"));
    EXPECT_TRUE(found.errorText.isEmpty());
    // The chosen path is still reported, though no file is there.
    EXPECT_EQ(found.path, printing.file("Borrado.ton"));
}

} // namespace
