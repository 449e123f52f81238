#include "platform/file_registry_store.h"

#include "platform/file_replacer.h"
#include "platform/reg_file_format.h"
#include "platform/registry_hive.h"
#include "platform/shared_folder.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr char kFolderVariable[] = "QUILLMERE_REGISTRY_DIR";
// The settings folder beside the shared working folder of an installed program.
constexpr char kDefaultFolder[] = QUILL_SHARED_FOLDER "/registry";

// Closes a descriptor when it goes out of scope; closing a lock file's
// descriptor also releases its lock.
class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }

private:
    int m_fd = -1;
};

QString rootName(RegistryRoot root)
{
    return root == RegistryRoot::LocalMachine ? QStringLiteral("HKEY_LOCAL_MACHINE")
                                              : QStringLiteral("HKEY_CURRENT_USER");
}

// Reads a whole file. A missing file reads as no bytes; any other error fails.
bool readWholeFile(const QByteArray& path, QByteArray& bytes)
{
    bytes.clear();
    Descriptor file(::open(path.constData(), O_RDONLY | O_CLOEXEC));
    if (!file.isOpen())
        return errno == ENOENT;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n == 0)
            return true;
        if (n > 0)
            bytes.append(buffer, n);
        else if (errno != EINTR)
            return false;
    }
}

bool lockExclusively(int fd)
{
    while (::flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

} // namespace

QString FileRegistryStore::folderFromEnvironment()
{
    const QString folder = qEnvironmentVariable(kFolderVariable);
    return folder.isEmpty() ? QString::fromLatin1(kDefaultFolder) : folder;
}

QString FileRegistryStore::userFolderFromEnvironment()
{
    if (!qEnvironmentVariable(kFolderVariable).isEmpty())
        return folderFromEnvironment();
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || QDir::isRelativePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/quillmere");
}

FileRegistryStore::FileRegistryStore()
    : FileRegistryStore(folderFromEnvironment(), userFolderFromEnvironment())
{
}

FileRegistryStore::FileRegistryStore(const QString& folder) : FileRegistryStore(folder, folder) {}

FileRegistryStore::FileRegistryStore(const QString& machineFolder, const QString& userFolder)
    : m_folder(machineFolder), m_userFolder(userFolder)
{
}

QString FileRegistryStore::folderOf(RegistryRoot root) const
{
    return root == RegistryRoot::LocalMachine ? m_folder : m_userFolder;
}

QString FileRegistryStore::hivePath(RegistryRoot root) const
{
    const char* name = root == RegistryRoot::LocalMachine ? "machine.reg" : "user.reg";
    return QDir(folderOf(root)).filePath(QString::fromLatin1(name));
}

bool FileRegistryStore::openKey(RegistryRoot root, const QString& keyPath) const
{
    const std::optional<RegistryHive> hive = load(root);
    return hive && hive->hasKey(keyPath);
}

bool FileRegistryStore::createKey(RegistryRoot root, const QString& keyPath)
{
    return update(root, [&](RegistryHive& hive) { return hive.createKey(keyPath); });
}

std::optional<quint32> FileRegistryStore::readDword(RegistryRoot root, const QString& keyPath,
                                                    const QString& name) const
{
    const std::optional<RegistryHive> hive = load(root);
    return hive ? hive->dword(keyPath, name) : std::nullopt;
}

std::optional<QString> FileRegistryStore::readString(RegistryRoot root, const QString& keyPath,
                                                     const QString& name) const
{
    const std::optional<RegistryHive> hive = load(root);
    return hive ? hive->string(keyPath, name) : std::nullopt;
}

bool FileRegistryStore::writeDword(RegistryRoot root, const QString& keyPath, const QString& name,
                                   quint32 value)
{
    return update(root, [&](RegistryHive& hive) { return hive.setValue(keyPath, name, value); });
}

bool FileRegistryStore::writeString(RegistryRoot root, const QString& keyPath, const QString& name,
                                    const QString& text)
{
    return update(root, [&](RegistryHive& hive) { return hive.setValue(keyPath, name, text); });
}

bool FileRegistryStore::writeKeys(RegistryRoot root, const RegistryHive& changes)
{
    return update(root, [&](RegistryHive& hive) { return hive.merge(changes); });
}

bool FileRegistryStore::replaceFile(const QString& temporaryPath, const QString& hivePath)
{
    return FileReplacer::renameInto(temporaryPath, hivePath);
}

std::optional<RegistryHive> FileRegistryStore::load(RegistryRoot root) const
{
    const QString path = hivePath(root);
    QByteArray bytes;
    if (!readWholeFile(QFile::encodeName(path), bytes)) {
        qWarning().noquote() << "Cannot read the registry file" << path;
        return std::nullopt;
    }
    RegFileFormat::ParseResult result = RegFileFormat::parse(bytes);
    if (!result.hive)
        qWarning().noquote() << "Unreadable registry file" << path << "at line" << result.errorLine;
    return std::move(result.hive);
}

bool FileRegistryStore::update(RegistryRoot root, const std::function<bool(RegistryHive&)>& change)
{
    // A change that leaves every key and value as the file holds them is not
    // written: the driver and the other users read this file at any time, a
    // write is one more chance to fail, and whoever may only read a shared
    // file can still start the program when nothing needs changing.
    if (const std::optional<RegistryHive> current = load(root)) {
        RegistryHive changed = *current;
        if (change(changed) && changed == *current)
            return true;
    }
    const std::string folder = QFile::encodeName(folderOf(root)).toStdString();
    if (!SharedFolder::makePath(folder))
        return false;
    const QByteArray lockPath = QFile::encodeName(hivePath(root)) + ".lock";
    const Descriptor lock(::open(lockPath.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644));
    if (!lock.isOpen() || !lockExclusively(lock.get()))
        return false;
    // A lock file that another member made before the folder was shared, or
    // without its group's write access, is mended by whoever owns it.
    (void)SharedFolder::shareFile(lock.get(), folder);
    // Read again under the lock: another process may have changed the file.
    std::optional<RegistryHive> hive = load(root);
    if (!hive || !change(*hive))
        return false;
    return writeHive(root, RegFileFormat::serialize(*hive, rootName(root)));
}

bool FileRegistryStore::writeHive(RegistryRoot root, const QByteArray& bytes)
{
    ReplaceOptions options;
    // A new hive is readable by everyone whatever the umask: the driver's
    // process reads it, often as another user. In a shared folder its group
    // may write it too (see SharedFolder).
    options.newFileMode = 0644;
    options.place = [this](const QString& temporaryPath, const QString& targetPath) {
        return replaceFile(temporaryPath, targetPath);
    };
    const auto data = reinterpret_cast<const std::uint8_t*>(bytes.constData());
    return FileReplacer::replace(hivePath(root), {data, std::size_t(bytes.size())}, options);
}
