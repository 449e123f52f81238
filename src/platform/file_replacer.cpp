#include "platform/file_replacer.h"

#include <QFile>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::optional<std::size_t> g_writeLimit;

// The file the path stands for: a symbolic link's target, else the path itself.
std::string targetOf(const std::string& path)
{
    struct stat st
    {
    };
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved) == nullptr)
        return path;
    return resolved;
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseNameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

mode_t modeFor(const std::string& target, std::optional<unsigned> newFileMode)
{
    struct stat st
    {
    };
    if (stat(target.c_str(), &st) == 0)
        return st.st_mode & 07777;
    if (newFileMode)
        return mode_t(*newFileMode & 07777);
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes)
{
    std::size_t allowed = bytes.size();
    if (g_writeLimit && *g_writeLimit < allowed)
        allowed = *g_writeLimit;
    std::size_t done = 0;
    while (done < allowed) {
        const ssize_t n = ::write(fd, bytes.data() + done, allowed - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return done == bytes.size();
}

// Makes the rename itself durable; a folder that refuses fsync is no reason to
// report the already complete replacement as failed.
void syncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// A file that exists but may not be written keeps its content: the rename
// would otherwise replace it behind the back of its permissions. A file with
// no write bit at all counts as read-only even for root, who could write it
// in place, because somebody made it so on purpose.
bool isReadOnly(const std::string& target)
{
    struct stat st
    {
    };
    if (stat(target.c_str(), &st) != 0)
        return false;
    return (st.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0;
}

bool placeFile(const ReplaceOptions& options, const std::string& temp, const std::string& target)
{
    const QString from = QFile::decodeName(QByteArray::fromStdString(temp));
    const QString to = QFile::decodeName(QByteArray::fromStdString(target));
    return options.place ? options.place(from, to) : FileReplacer::renameInto(from, to);
}

} // namespace

bool FileReplacer::replace(const QString& path, std::span<const std::uint8_t> bytes)
{
    return replace(path, bytes, ReplaceOptions{});
}

bool FileReplacer::replace(const QString& path, std::span<const std::uint8_t> bytes,
                           const ReplaceOptions& options)
{
    const std::string target = targetOf(QFile::encodeName(path).toStdString());
    if (isReadOnly(target))
        return false;
    const std::string folder = folderOf(target);
    // Hidden, so that no file list ever shows a leftover of an interrupted write.
    std::string temp = folder + "/." + baseNameOf(target) + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::fchmod(fd, modeFor(target, options.newFileMode)) == 0 &&
                         writeAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || !placeFile(options, temp, target)) {
        ::unlink(temp.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

bool FileReplacer::renameInto(const QString& temporaryPath, const QString& targetPath)
{
    return ::rename(QFile::encodeName(temporaryPath).constData(),
                    QFile::encodeName(targetPath).constData()) == 0;
}

void FileReplacer::setWriteLimitForTesting(std::optional<std::size_t> bytes)
{
    g_writeLimit = bytes;
}
