#include "platform/file_replacer.h"

#include "platform/replacement_temporary.h"
#include "platform/shared_folder.h"

#include <QFile>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

// Gives the temporary what the file it replaces has: owner and group where the
// process may set them (root may; others may only pass the file to a group
// of their own), then the mode - after the owner, which may clear set-id bits.
// A new file gets `newFileMode`, or 0666 less the umask. In a shared folder
// the file keeps the folder's group and its group may write it, whoever
// replaces it (see SharedFolder).
bool takeOverAttributes(int fd, const std::string& target, std::optional<unsigned> newFileMode)
{
    const std::string folder = SharedFolder::folderOf(target);
    const std::optional<gid_t> sharedGroup = SharedFolder::groupOf(folder);
    struct stat st
    {
    };
    if (::stat(target.c_str(), &st) == 0) {
        const gid_t group = sharedGroup.value_or(st.st_gid);
        if (::fchown(fd, st.st_uid, group) != 0 && ::fchown(fd, uid_t(-1), group) != 0) {
            // Neither is ours to give: the file keeps the owner and group it was made with.
        }
        return ::fchmod(fd, SharedFolder::fileMode(folder, st.st_mode & 07777)) == 0;
    }
    mode_t mode = 0;
    if (newFileMode) {
        mode = mode_t(*newFileMode & 07777);
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (sharedGroup && ::fchown(fd, uid_t(-1), *sharedGroup) != 0) {
        // The folder's setgid bit has given the file its group already.
    }
    return ::fchmod(fd, SharedFolder::fileMode(folder, mode)) == 0;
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

// Writes the content through a stream of its own over the temporary's
// descriptor (closing the stream leaves the descriptor, and the lock, open).
bool writeThroughStream(int fd, const FileReplacer::ContentWriter& write)
{
    const int copy = ::dup(fd);
    std::FILE* stream = copy < 0 ? nullptr : ::fdopen(copy, "w+b");
    if (!stream) {
        if (copy >= 0)
            ::close(copy);
        return false;
    }
    // Pictures are written in pieces of a few kilobytes; a large buffer
    // spares calls. The C library takes the size only with a buffer given.
    std::vector<char> buffer(std::size_t(1) << 20);
    std::setvbuf(stream, buffer.data(), _IOFBF, buffer.size());
    const bool written = write(stream) && std::fflush(stream) == 0 && !std::ferror(stream);
    return std::fclose(stream) == 0 && written;
}

} // namespace

bool FileReplacer::replace(const QString& path, std::span<const std::uint8_t> bytes)
{
    return replace(path, bytes, ReplaceOptions{});
}

bool FileReplacer::replace(const QString& path, const ContentWriter& write)
{
    return replaceWith(path, ReplaceOptions{},
                       [&](int fd) { return writeThroughStream(fd, write); });
}

bool FileReplacer::replace(const QString& path, std::span<const std::uint8_t> bytes,
                           const ReplaceOptions& options)
{
    return replaceWith(path, options, [&](int fd) { return writeAll(fd, bytes); });
}

bool FileReplacer::replaceWith(const QString& path, const ReplaceOptions& options,
                               const std::function<bool(int)>& fill)
{
    const std::string target = targetOf(QFile::encodeName(path).toStdString());
    if (isReadOnly(target))
        return false;
    // Writers killed half-way leave their temporaries behind; each write
    // clears away those of the file it replaces.
    ReplacementTemporary::removeAbandoned(target);
    ReplacementTemporary temp(target);
    if (!temp.isOpen())
        return false;
    // fsync reports any error of the writes, so the descriptor can stay open
    // (and the temporary locked) until the file is in place.
    if (!takeOverAttributes(temp.descriptor(), target, options.newFileMode) ||
        !fill(temp.descriptor()) || ::fsync(temp.descriptor()) != 0 ||
        !placeFile(options, temp.path(), target))
        return false;
    temp.placed();
    syncFolder(temp.folder());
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
