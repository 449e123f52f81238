#include "platform/file_registry_store.h"
#include "platform/registry_snapshot.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kKey = QStringLiteral("Software\\NALVO\\Printer\\KVR\\Lumen 7000");
const QString kFlag = QStringLiteral("Flag");
const QString kFile = QStringLiteral("TonFN");
constexpr auto LM = RegistryRoot::LocalMachine;
constexpr auto CU = RegistryRoot::CurrentUser;

class RegistrySnapshotTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_store.createKey(LM, kKey));
        ASSERT_TRUE(m_store.writeDword(LM, kKey, kFlag, 1));
        ASSERT_TRUE(m_store.writeString(LM, kKey, kFile, QStringLiteral("/a.ton")));
    }

    QTemporaryDir m_dir;
    FileRegistryStore m_store{m_dir.path()};
};

} // namespace

// Every answer comes from the first reading of the root: values the program
// writes afterwards, even a file replaced or gone, are the next snapshot's.
TEST_F(RegistrySnapshotTest, AnswersFromTheFirstReadingOfEachRoot)
{
    RegistrySnapshot snapshot(m_store);
    ASSERT_EQ(snapshot.readDword(LM, kKey, kFlag), 1u);

    ASSERT_TRUE(m_store.writeDword(LM, kKey, kFlag, 0));
    ASSERT_TRUE(m_store.writeString(LM, kKey, kFile, QStringLiteral("/b.ton")));
    ASSERT_TRUE(m_store.createKey(CU, kKey));
    EXPECT_EQ(snapshot.readDword(LM, kKey, kFlag), 1u);
    EXPECT_EQ(snapshot.readString(LM, kKey, kFile), QStringLiteral("/a.ton"));
    // The user's root had not been asked about yet: it is read now.
    EXPECT_TRUE(snapshot.openKey(CU, kKey));

    ASSERT_TRUE(QFile::remove(m_store.hivePath(LM)));
    EXPECT_TRUE(snapshot.openKey(LM, kKey));
    EXPECT_EQ(RegistrySnapshot(m_store).readString(LM, kKey, kFile), std::nullopt);
}

// Reads keep the store's rules: a value of the other type or name is none,
// and a file that cannot be read answers nothing.
TEST_F(RegistrySnapshotTest, ReadsAsTheStoreDoes)
{
    const RegistrySnapshot snapshot(m_store);
    EXPECT_EQ(snapshot.readString(LM, kKey, kFlag), std::nullopt);
    EXPECT_EQ(snapshot.readDword(LM, kKey, kFile), std::nullopt);
    EXPECT_EQ(snapshot.readDword(LM, kKey.toUpper(), kFlag.toLower()), 1u);
    EXPECT_FALSE(snapshot.openKey(LM, kKey + QStringLiteral("\\Missing")));

    QFile file(m_store.hivePath(LM));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_GT(file.write("not a registry file\n"), 0);
    file.close();
    const RegistrySnapshot unreadable(m_store);
    EXPECT_FALSE(unreadable.openKey(LM, kKey));
    EXPECT_EQ(unreadable.readDword(LM, kKey, kFlag), std::nullopt);
}

// A snapshot only reads: every write is refused and the file stays as it was.
TEST_F(RegistrySnapshotTest, RefusesEveryWrite)
{
    QFile file(m_store.hivePath(LM));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    RegistrySnapshot snapshot(m_store);
    EXPECT_FALSE(snapshot.createKey(LM, kKey + QStringLiteral("\\New")));
    EXPECT_FALSE(snapshot.writeDword(LM, kKey, kFlag, 0));
    EXPECT_FALSE(snapshot.writeString(LM, kKey, kFile, QStringLiteral("/c.ton")));
    EXPECT_EQ(snapshot.readDword(LM, kKey, kFlag), 1u);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}
