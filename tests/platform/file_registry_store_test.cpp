#include "platform/file_registry_store.h"
#include "platform/reg_file_format.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const QString kKey = QStringLiteral("Software\\NALVO\\Printer\\KVR");
constexpr auto LM = RegistryRoot::LocalMachine;
constexpr auto CU = RegistryRoot::CurrentUser;

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class FileRegistryStoreTest : public ::testing::Test
{
protected:
    QTemporaryDir m_dir;
    FileRegistryStore m_store{m_dir.path()};
};

// Lets everything through to the last step and then fails it, remembering
// what the finished temporary file held.
class FailingReplaceStore : public FileRegistryStore
{
public:
    using FileRegistryStore::FileRegistryStore;
    QByteArray temporaryBytes;

protected:
    bool replaceFile(const QString& temporaryPath, const QString&) override
    {
        temporaryBytes = fileBytes(temporaryPath);
        return false;
    }
};

} // namespace

TEST_F(FileRegistryStoreTest, ValuesSurviveInTheirRootsFiles)
{
    ASSERT_TRUE(m_store.createKey(LM, kKey));
    ASSERT_TRUE(m_store.writeDword(LM, kKey, QStringLiteral("Flag"), 0x80000003u));
    ASSERT_TRUE(m_store.writeString(LM, kKey, QStringLiteral("TonFN"),
                                    QStringLiteral("/data/RGB/Gris \"cálido\"\\1.ton")));
    ASSERT_TRUE(m_store.createKey(CU, QStringLiteral("Software\\User")));
    ASSERT_TRUE(m_store.writeString(CU, QStringLiteral("Software\\User"), QStringLiteral("Device"),
                                    QStringLiteral("P,drv,port")));

    // A second store over the same folder sees it all, under any case.
    const FileRegistryStore again(m_dir.path());
    EXPECT_TRUE(again.openKey(LM, QStringLiteral("software\\nalvo")));
    EXPECT_EQ(again.readDword(LM, kKey.toUpper(), QStringLiteral("FLAG")), 0x80000003u);
    EXPECT_EQ(again.readString(LM, kKey, QStringLiteral("tonfn")),
              QStringLiteral("/data/RGB/Gris \"cálido\"\\1.ton"));
    EXPECT_EQ(again.readString(CU, QStringLiteral("SOFTWARE\\USER"), QStringLiteral("device")),
              QStringLiteral("P,drv,port"));

    // Roots are separate files; types are not converted.
    EXPECT_FALSE(again.openKey(CU, kKey));
    EXPECT_FALSE(again.openKey(LM, QStringLiteral("Software\\User")));
    EXPECT_EQ(again.readString(LM, kKey, QStringLiteral("Flag")), std::nullopt);
    EXPECT_EQ(again.readDword(LM, kKey, QStringLiteral("TonFN")), std::nullopt);
    EXPECT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("machine.reg"))));
    EXPECT_TRUE(QFile::exists(m_dir.filePath(QStringLiteral("user.reg"))));
}

TEST_F(FileRegistryStoreTest, WritesNeedAnExistingKey)
{
    EXPECT_FALSE(m_store.openKey(LM, kKey));
    EXPECT_FALSE(m_store.writeDword(LM, kKey, QStringLiteral("Flag"), 1));
    EXPECT_FALSE(m_store.writeString(LM, kKey, QStringLiteral("TonFN"), QString()));
    EXPECT_EQ(m_store.readDword(LM, kKey, QStringLiteral("Flag")), std::nullopt);
    EXPECT_FALSE(m_store.createKey(LM, QStringLiteral("Software\\\\Empty")));
}

TEST_F(FileRegistryStoreTest, CreatesItsFolderOnTheFirstWrite)
{
    const QString folder = m_dir.filePath(QStringLiteral("var/lib/registry"));
    FileRegistryStore store(folder);
    EXPECT_FALSE(store.openKey(LM, kKey));
    ASSERT_TRUE(store.createKey(LM, kKey));
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("machine.reg"))));
}

TEST_F(FileRegistryStoreTest, UnreadableFileFailsEveryOperationAndStaysByteForByte)
{
    // Damaged after a good file: the last line is cut in the middle of a string.
    const QByteArray damaged = "WINE REGISTRY Version 2\n"
                               "[Software\\\\NALVO\\\\Printer\\\\KVR]\n"
                               "\"Flag\"=dword:00000001\n"
                               "\"TonFN\"=\"/data/RGB/Gr";
    const QString path = m_store.hivePath(LM);
    writeBytes(path, damaged);

    EXPECT_FALSE(m_store.openKey(LM, kKey));
    EXPECT_EQ(m_store.readDword(LM, kKey, QStringLiteral("Flag")), std::nullopt);
    EXPECT_FALSE(m_store.createKey(LM, kKey));
    EXPECT_FALSE(m_store.createKey(LM, QStringLiteral("Software\\New")));
    EXPECT_FALSE(m_store.writeDword(LM, kKey, QStringLiteral("Flag"), 0));
    EXPECT_FALSE(m_store.writeString(LM, kKey, QStringLiteral("TonFN"), QString()));
    EXPECT_EQ(fileBytes(path), damaged);

    // The other root is a file of its own and goes on working.
    EXPECT_TRUE(m_store.createKey(CU, kKey));
}

TEST_F(FileRegistryStoreTest, FailureBeforeTheRenameLeavesTheOldFile)
{
    ASSERT_TRUE(m_store.createKey(LM, kKey));
    ASSERT_TRUE(m_store.writeString(LM, kKey, QStringLiteral("TonFN"), QStringLiteral("old")));
    const QByteArray before = fileBytes(m_store.hivePath(LM));

    FailingReplaceStore failing(m_dir.path());
    EXPECT_FALSE(failing.writeString(LM, kKey, QStringLiteral("TonFN"), QStringLiteral("new")));
    // The new text was complete in the temporary file; it just never replaced the old one.
    EXPECT_TRUE(failing.temporaryBytes.contains("\"TonFN\"=\"new\""));
    EXPECT_EQ(fileBytes(m_store.hivePath(LM)), before);
    EXPECT_EQ(m_store.readString(LM, kKey, QStringLiteral("TonFN")), QStringLiteral("old"));
    // And the temporary file is gone, hidden as it was.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("machine.reg"), QStringLiteral("machine.reg.lock")}));
}

TEST_F(FileRegistryStoreTest, ReplacementKeepsTheFilesPermissions)
{
    ASSERT_TRUE(m_store.createKey(LM, kKey));
    const QString path = m_store.hivePath(LM);
    // Owner, group and others only: the "user" flags depend on who runs the test.
    const auto mode = [&] { return QFile::permissions(path) & QFileDevice::Permissions(0x7077); };
    EXPECT_EQ(mode(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    const auto groupOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path, groupOnly));
    ASSERT_TRUE(m_store.writeDword(LM, kKey, QStringLiteral("Flag"), 1));
    EXPECT_EQ(mode(), groupOnly);
}

// The machine's file comes from the environment with a system-wide default;
// the user's file lies beside it in a store of its own, else in the user's
// configuration folder.
TEST(FileRegistryStoreFolder, ComesFromTheEnvironmentWithASystemWideDefault)
{
    const QByteArray saved = qgetenv("QUILLMERE_REGISTRY_DIR");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    const auto userHive = [] { return FileRegistryStore().hivePath(RegistryRoot::CurrentUser); };
    qputenv("QUILLMERE_REGISTRY_DIR", "/tmp/some/registry");
    qputenv("XDG_CONFIG_HOME", "/home/ana/.config");
    EXPECT_EQ(FileRegistryStore().folder(), QStringLiteral("/tmp/some/registry"));
    EXPECT_EQ(userHive(), QStringLiteral("/tmp/some/registry/user.reg"));
    qunsetenv("QUILLMERE_REGISTRY_DIR");
    EXPECT_EQ(FileRegistryStore().folder(), QStringLiteral("/var/lib/quillmere/registry"));
    EXPECT_EQ(FileRegistryStore().hivePath(LM),
              QStringLiteral("/var/lib/quillmere/registry/machine.reg"));
    EXPECT_EQ(userHive(), QStringLiteral("/home/ana/.config/quillmere/user.reg"));
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(userHive(), QDir::homePath() + QStringLiteral("/.config/quillmere/user.reg"));
    if (!saved.isNull())
        qputenv("QUILLMERE_REGISTRY_DIR", saved);
    if (!savedConfig.isNull())
        qputenv("XDG_CONFIG_HOME", savedConfig);
}

// Two processes writing different values at the same time: the lock makes
// each change start from the other's last one, so none is lost.
TEST_F(FileRegistryStoreTest, ConcurrentWritersLoseNoValue)
{
    constexpr int kCount = 60;
    QProcess first;
    QProcess second;
    const QStringList common = {QString::number(kCount), QStringLiteral("16")};
    first.start(QStringLiteral(REGISTRY_WRITER), QStringList{m_dir.path(), "A"} + common);
    second.start(QStringLiteral(REGISTRY_WRITER), QStringList{m_dir.path(), "B"} + common);
    ASSERT_TRUE(first.waitForFinished(60000));
    ASSERT_TRUE(second.waitForFinished(60000));
    ASSERT_EQ(first.exitCode(), 0);
    ASSERT_EQ(second.exitCode(), 0);

    const QString key = QStringLiteral("Software\\Test");
    for (const char* prefix : {"A", "B"}) {
        for (int i = 0; i < kCount; ++i) {
            const QString name = QString::fromLatin1(prefix) + QString::number(i);
            EXPECT_TRUE(m_store.readString(LM, key, name).has_value()) << name.toStdString();
        }
    }
}

// A reader in this process keeps reading the raw file while another process
// rewrites it about a hundred times: every snapshot is a whole, readable file
// whose values are whole.
TEST_F(FileRegistryStoreTest, ReaderNeverSeesATornFile)
{
    constexpr int kCount = 120;
    constexpr int kLength = 4000;
    QProcess writer;
    writer.start(QStringLiteral(REGISTRY_WRITER),
                 {m_dir.path(), "V", QString::number(kCount), QString::number(kLength)});
    ASSERT_TRUE(writer.waitForStarted());

    const QString path = m_store.hivePath(LM);
    int snapshots = 0;
    int withValues = 0;
    // However slowly a loaded machine runs the writer, the reader keeps up
    // with it until it ends; a writer that hangs fails the test in the end.
    const QDeadlineTimer deadline(std::chrono::minutes(2));
    while (!deadline.hasExpired() && writer.state() != QProcess::NotRunning) {
        writer.waitForFinished(0); // lets the process object notice the end
        const QByteArray bytes = fileBytes(path);
        ++snapshots;
        const RegFileFormat::ParseResult result = RegFileFormat::parse(bytes);
        ASSERT_TRUE(result.hive.has_value()) << "torn at line " << result.errorLine;
        for (const RegistryHive::Key& key : result.hive->keys()) {
            for (const RegistryHive::NamedValue& v : key.values) {
                const QString text = std::get<QString>(v.value);
                ASSERT_EQ(text.size(), kLength);
                ASSERT_EQ(text.count(text[0]), kLength);
                ++withValues;
            }
        }
    }
    ASSERT_EQ(writer.state(), QProcess::NotRunning);
    EXPECT_EQ(writer.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(writer.exitCode(), 0);
    EXPECT_GT(snapshots, 10);
    EXPECT_GT(withValues, 0);
}

// Writers killed with SIGKILL in the middle of their saves: whatever hidden
// temporaries they leave, the next save clears away, and the file stays whole.
// Each writer is killed once a temporary of its saves has been seen, a little
// later each round, so that temporaries are really left behind to clear.
TEST_F(FileRegistryStoreTest, ASaveAfterKilledWritersLeavesNoTemporaryBehind)
{
    const auto temporaries = [this] {
        return QDir(m_dir.path())
            .entryList({QStringLiteral(".machine.reg.*")}, QDir::Files | QDir::Hidden);
    };
    int leftBehind = 0;
    for (int round = 0; round < 20; ++round) {
        QProcess writer;
        writer.start(QStringLiteral(REGISTRY_WRITER),
                     {m_dir.path(), QString::number(round), "400", "20000"});
        ASSERT_TRUE(writer.waitForStarted());
        const QDeadlineTimer deadline(std::chrono::seconds(60));
        while (temporaries().isEmpty() && !deadline.hasExpired() &&
               writer.state() != QProcess::NotRunning)
            writer.waitForFinished(0); // lets the process object notice the end
        writer.waitForFinished(round % 4 * 5);
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished());
        ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit) << "the writer ended before its kill";
        if (!temporaries().isEmpty())
            ++leftBehind;
    }
    // A kill may come just as a save renames its temporary into place, but
    // not every time.
    ASSERT_GT(leftBehind, 0);
    ASSERT_TRUE(m_store.createKey(LM, kKey));
    ASSERT_TRUE(m_store.writeDword(LM, kKey, QStringLiteral("Flag"), 1));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"machine.reg", "machine.reg.lock"}));
    EXPECT_EQ(m_store.readDword(LM, kKey, QStringLiteral("Flag")), 1u);
}

// The driver and every other user read the file at any time: a write that
// leaves every key and value as the file holds them does not replace it, nor
// even take its lock, whatever spelling of the names it uses.
TEST_F(FileRegistryStoreTest, AWriteThatChangesNothingLeavesTheFileAlone)
{
    const QString flag = QStringLiteral("Flag");
    const QString ton = QStringLiteral("TonFN");
    const struct
    {
        const char* name;
        std::function<bool(FileRegistryStore&)> write;
        bool replaces;
    } cases[] = {
        {"an existing key", [](auto& s) { return s.createKey(LM, kKey); }, false},
        {"its parent, known only through it until now",
         [](auto& s) { return s.createKey(LM, QStringLiteral("SOFTWARE\\NALVO")); }, true},
        {"the same number", [&](auto& s) { return s.writeDword(LM, kKey, flag, 3); }, false},
        {"another number", [&](auto& s) { return s.writeDword(LM, kKey, flag, 2); }, true},
        {"the same text under another spelling",
         [&](auto& s) {
             return s.writeString(LM, kKey, QStringLiteral("tonfn"), QStringLiteral("/a.ton"));
         },
         false},
        {"the text as a number", [&](auto& s) { return s.writeDword(LM, kKey, ton, 0); }, true},
        {"a new key", [](auto& s) { return s.createKey(LM, kKey + QStringLiteral("\\New")); },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        FileRegistryStore store(dir.path());
        ASSERT_TRUE(store.createKey(LM, kKey));
        ASSERT_TRUE(store.writeDword(LM, kKey, flag, 3));
        ASSERT_TRUE(store.writeString(LM, kKey, ton, QStringLiteral("/a.ton")));
        const QString path = store.hivePath(LM);
        const QByteArray before = fileBytes(path);
        ASSERT_TRUE(QFile::remove(path + QStringLiteral(".lock")));
        // A file put in place by a replacement is another file: its inode differs.
        const auto inode = [&] {
            struct stat status
            {
            };
            return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
        };
        const auto first = inode();

        EXPECT_TRUE(c.write(store));
        EXPECT_EQ(inode() != first, c.replaces);
        EXPECT_EQ(QFile::exists(path + QStringLiteral(".lock")), c.replaces);
        if (!c.replaces) {
            EXPECT_EQ(fileBytes(path), before);
        }
    }
}
