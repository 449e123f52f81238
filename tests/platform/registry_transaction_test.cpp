// Writes held back for one action: what the files hold afterwards, how often
// they were replaced, and what is read in between.

#include "platform/file_registry_store.h"
#include "platform/registry_transaction.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr auto LM = RegistryRoot::LocalMachine;
constexpr auto CU = RegistryRoot::CurrentUser;
const QString kKey = QStringLiteral("Software\\NALVO\\Printer\\KVR");
const QString kModelKey = kKey + QStringLiteral("\\Lumen 7000\\XXXXXXXXXXXXXXXXXX");

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file store, counting the replacements of each root's file.
class CountingStore : public FileRegistryStore
{
public:
    using FileRegistryStore::FileRegistryStore;
    int replaced = 0;

protected:
    bool replaceFile(const QString& temporaryPath, const QString& hivePath) override
    {
        ++replaced;
        return FileRegistryStore::replaceFile(temporaryPath, hivePath);
    }
};

using Steps = std::function<void(RegistryStore&)>;

// Values a first start and a later pick write, on an empty store and on one
// that holds values already (other keys, other spellings, other types).
void givenNothing(RegistryStore&) {}
void givenEarlierValues(RegistryStore& store)
{
    ASSERT_TRUE(store.createKey(LM, QStringLiteral("software\\nalvo\\printer\\kvr\\lumen 7000")));
    ASSERT_TRUE(store.createKey(LM, kModelKey));
    ASSERT_TRUE(
        store.writeString(LM, kModelKey, QStringLiteral("tonfn"), QStringLiteral("/a.ton")));
    ASSERT_TRUE(store.writeString(LM, kModelKey, QStringLiteral("Flag"), QStringLiteral("1")));
    ASSERT_TRUE(store.createKey(LM, QStringLiteral("Software\\Other")));
    ASSERT_TRUE(store.createKey(CU, kKey));
}
void writeChoices(RegistryStore& store)
{
    ASSERT_TRUE(store.createKey(LM, kModelKey));
    ASSERT_TRUE(store.writeDword(LM, kModelKey, QStringLiteral("Flag"), 0));
    ASSERT_TRUE(store.writeDword(LM, kModelKey, QStringLiteral("Flag"), 1));
    ASSERT_TRUE(
        store.writeString(LM, kModelKey, QStringLiteral("TonFN"), QStringLiteral("/b.ton")));
    ASSERT_TRUE(
        store.writeString(LM, kModelKey, QStringLiteral("GapFN"), QStringLiteral("/c ñ.gap")));
    ASSERT_TRUE(store.createKey(LM, kKey + QStringLiteral("\\ErrorCode")));
    ASSERT_TRUE(store.writeString(LM, kKey + QStringLiteral("\\ErrorCode"), QStringLiteral("E0001"),
                                  QStringLiteral("línea 1\nlínea \"2\"")));
    ASSERT_TRUE(store.createKey(CU, kKey));
    ASSERT_TRUE(store.writeDword(CU, kKey, QStringLiteral("QuitAttentionFlag"), 1));
}

} // namespace

// Held back and made at once, the writes leave each file byte for byte as
// the same writes made one at a time, in one replacement of each file.
TEST(RegistryTransactionTest, OneCommitLeavesTheFilesAsTheWritesOneByOne)
{
    const struct
    {
        const char* name;
        Steps given;
    } cases[] = {
        {"an empty store", givenNothing},
        {"a store with earlier values", givenEarlierValues},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir oneByOne;
        QTemporaryDir atOnce;
        FileRegistryStore separate(oneByOne.path());
        CountingStore together(atOnce.path());
        c.given(separate);
        c.given(together);
        together.replaced = 0;

        writeChoices(separate);
        RegistryTransaction transaction(together);
        writeChoices(transaction);
        EXPECT_EQ(together.replaced, 0) << "written before the commit";
        EXPECT_TRUE(transaction.commit());
        EXPECT_EQ(together.replaced, 2); // the machine's file and the user's
        for (RegistryRoot root : {LM, CU})
            EXPECT_EQ(fileBytes(together.hivePath(root)), fileBytes(separate.hivePath(root)));

        // Committed again, with nothing held back, nothing is written.
        EXPECT_TRUE(transaction.commit());
        EXPECT_EQ(together.replaced, 2);
    }
}

TEST(RegistryTransactionTest, ReadsAnswerWithTheHeldBackWritesOnTopOfTheStore)
{
    QTemporaryDir dir;
    FileRegistryStore store(dir.path());
    givenEarlierValues(store);
    RegistryTransaction transaction(store);
    ASSERT_TRUE(transaction.writeDword(LM, kModelKey, QStringLiteral("FLAG"), 3));
    ASSERT_TRUE(transaction.createKey(LM, QStringLiteral("Software\\New\\Deep")));

    EXPECT_EQ(transaction.readDword(LM, kModelKey, QStringLiteral("Flag")), 3u);
    // A held-back value of another type hides the stored one.
    EXPECT_EQ(transaction.readString(LM, kModelKey, QStringLiteral("Flag")), std::nullopt);
    EXPECT_EQ(transaction.readString(LM, kModelKey, QStringLiteral("TonFN")),
              QStringLiteral("/a.ton"));
    EXPECT_TRUE(transaction.openKey(LM, QStringLiteral("Software\\New")));
    EXPECT_TRUE(transaction.openKey(LM, QStringLiteral("Software\\Other")));
    EXPECT_FALSE(store.openKey(LM, QStringLiteral("Software\\New")));
    // As the store would: no value in a key that is nowhere, no invalid path.
    EXPECT_FALSE(
        transaction.writeDword(LM, QStringLiteral("Software\\Missing"), QStringLiteral("Flag"), 1));
    EXPECT_FALSE(transaction.createKey(LM, QStringLiteral("Software\\\\Empty")));
    EXPECT_FALSE(transaction.writeDword(CU, kModelKey, QStringLiteral("Flag"), 1));

    EXPECT_TRUE(transaction.commit());
    EXPECT_EQ(store.readDword(LM, kModelKey, QStringLiteral("Flag")), 3u);
    EXPECT_TRUE(store.openKey(LM, QStringLiteral("Software\\New\\Deep")));
}

TEST(RegistryTransactionTest, AStoreThatFailsKeepsItsFileAndTheOtherRootIsWritten)
{
    QTemporaryDir dir;
    FileRegistryStore store(dir.path());
    // Cut in the middle of a string.
    const QByteArray damaged = "WINE REGISTRY Version 2\n[Software\\\\NALVO]\n\"TonFN\"=\"/da";
    {
        QFile file(store.hivePath(LM));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    RegistryTransaction transaction(store);
    ASSERT_TRUE(transaction.createKey(LM, kKey));
    ASSERT_TRUE(transaction.createKey(CU, kKey));
    ASSERT_TRUE(transaction.writeDword(CU, kKey, QStringLiteral("QuitAttentionFlag"), 1));
    EXPECT_FALSE(transaction.commit());
    EXPECT_EQ(fileBytes(store.hivePath(LM)), damaged);
    EXPECT_EQ(store.readDword(CU, kKey, QStringLiteral("QuitAttentionFlag")), 1u);
    // What failed is not held back for the next commit.
    EXPECT_FALSE(transaction.openKey(LM, kKey));
}
