// What the program makes in a folder its group shares (setgid, as the
// installed working and settings folders are) stays writable by that group
// and keeps the folder's group, whatever the umask of the process; elsewhere
// the usual permissions hold.

#include "platform/file_registry_store.h"
#include "platform/file_replacer.h"
#include "platform/shared_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::array<std::uint8_t, 3> kBytes = {'a', 'b', 'c'};

struct Attributes
{
    unsigned mode = 0; // permission and set-id bits
    gid_t group = 0;
};

Attributes attributesOf(const QString& path)
{
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {unsigned(st.st_mode & 07777), st.st_gid};
}

// A group the folder can be given that the process does not create files
// in by default, so that keeping the folder's group shows: any group for
// root, a supplementary one for others, else the process's own.
gid_t otherGroup()
{
    if (::geteuid() == 0)
        return ::getegid() == 65534 ? 0 : 65534;
    gid_t groups[64];
    const int count = ::getgroups(64, groups);
    for (int i = 0; i < count; ++i) {
        if (groups[i] != ::getegid())
            return groups[i];
    }
    return ::getegid();
}

// The strictest umask a user may have: without the shared folder's rule
// every file would be the owner's alone.
class StrictUmask
{
public:
    StrictUmask() : m_saved(::umask(077)) {}
    ~StrictUmask() { ::umask(m_saved); }
    StrictUmask(const StrictUmask&) = delete;
    StrictUmask& operator=(const StrictUmask&) = delete;

private:
    mode_t m_saved;
};

class SharedFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const QByteArray path = QFile::encodeName(m_dir.path());
        ASSERT_EQ(::chown(path.constData(), uid_t(-1), m_group), 0);
        ASSERT_EQ(::chmod(path.constData(), 02775), 0);
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    const gid_t m_group = otherGroup();
    StrictUmask m_umask;
};

} // namespace

TEST_F(SharedFolderTest, NewFilesLocksAndFoldersStayTheGroups)
{
    ASSERT_TRUE(FileReplacer::replace(path(QStringLiteral("Mine.ton")), kBytes));
    FileRegistryStore store(m_dir.path());
    ASSERT_TRUE(store.createKey(RegistryRoot::LocalMachine, QStringLiteral("Software\\Test")));
    ASSERT_TRUE(SharedFolder::makePath(QFile::encodeName(path("Lumen 7000/RGB")).toStdString()));

    const struct
    {
        const char* name;
        unsigned mode;
    } cases[] = {
        {"Mine.ton", 0664},    {"machine.reg", 0664},     {"machine.reg.lock", 0664},
        {"Lumen 7000", 02775}, {"Lumen 7000/RGB", 02775},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Attributes attributes = attributesOf(path(QString::fromUtf8(c.name)));
        EXPECT_EQ(attributes.mode, c.mode);
        EXPECT_EQ(attributes.group, m_group);
    }
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Hidden | QDir::Files).size(), 3)
        << "a temporary was left behind";
}

// A file written before the folder's rule held (mode 0644, another group)
// is mended by its next replacement instead of locking the group out.
TEST_F(SharedFolderTest, AReplacementGivesAnOldFileToTheGroup)
{
    const QString file = path(QStringLiteral("machine.reg"));
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    }
    const QByteArray name = QFile::encodeName(file);
    ASSERT_EQ(::chmod(name.constData(), 0644), 0);
    (void)::chown(name.constData(), uid_t(-1), ::getegid());
    ASSERT_TRUE(FileReplacer::replace(file, kBytes));
    EXPECT_EQ(attributesOf(file).mode, 0664u);
    EXPECT_EQ(attributesOf(file).group, m_group);
}

TEST(SharedFolder, AnOrdinaryFolderKeepsTheUsualPermissions)
{
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const StrictUmask umask;
    const QString file = dir.filePath(QStringLiteral("Mine.ton"));
    const QString folder = dir.filePath(QStringLiteral("Lumen 7000"));
    ASSERT_TRUE(FileReplacer::replace(file, kBytes));
    ASSERT_TRUE(SharedFolder::makePath(QFile::encodeName(folder).toStdString()));
    EXPECT_EQ(attributesOf(file).mode, 0600u);
    EXPECT_EQ(attributesOf(folder).mode, 0700u);
    EXPECT_FALSE(SharedFolder::groupOf(QFile::encodeName(dir.path()).toStdString()));
}
