#include "platform/replacement_temporary.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The random tail mkostemp puts in place of "XXXXXX": six letters and digits.
constexpr std::size_t kTailSize = 6;

// Creating can lose a race against a sweep in another process (see the
// constructor); a few tries are plenty, as each loss needs a sweep at that
// very moment.
constexpr int kCreateTries = 5;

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

// ".<name>." - what every temporary of the file begins with.
std::string prefixFor(const std::string& target)
{
    return "." + baseNameOf(target) + ".";
}

bool isTemporaryName(const std::string& entry, const std::string& prefix)
{
    if (entry.size() != prefix.size() + kTailSize || entry.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < entry.size(); ++i) {
        const char c = entry[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// Whether `path` still names the file open on `fd`.
bool namesFile(const std::string& path, int fd)
{
    struct stat byName
    {
    };
    struct stat open
    {
    };
    return ::stat(path.c_str(), &byName) == 0 && ::fstat(fd, &open) == 0 &&
           byName.st_dev == open.st_dev && byName.st_ino == open.st_ino;
}

bool lockExclusively(int fd, int flags)
{
    while (::flock(fd, LOCK_EX | flags) != 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

// Removes one temporary when nobody holds its lock. The name is checked again
// under the lock, so that only the file that was found unlocked goes.
void removeIfAbandoned(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) // a temporary its writer made unreadable: flock needs a descriptor
        fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return;
    struct stat st
    {
    };
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && lockExclusively(fd, LOCK_NB) &&
        namesFile(path, fd))
        ::unlink(path.c_str());
    ::close(fd);
}

} // namespace

ReplacementTemporary::ReplacementTemporary(const std::string& target) : m_folder(folderOf(target))
{
    // Hidden, so that no file list ever shows a leftover of an interrupted write.
    const std::string pattern = m_folder + "/" + prefixFor(target) + "XXXXXX";
    for (int i = 0; i < kCreateTries; ++i) {
        std::string path = pattern;
        const int fd = ::mkostemp(path.data(), O_CLOEXEC);
        if (fd < 0)
            return;
        if (!lockExclusively(fd, 0)) {
            ::unlink(path.c_str());
            ::close(fd);
            return;
        }
        if (namesFile(path, fd)) {
            m_path = path;
            m_descriptor = fd;
            return;
        }
        // Between mkostemp and the lock a sweep found the new file unlocked
        // and removed it: make another.
        ::close(fd);
    }
}

ReplacementTemporary::~ReplacementTemporary()
{
    if (m_descriptor < 0)
        return;
    // Removed while still locked, so that no sweep can take it for abandoned
    // and the name is never free for a moment while the file exists.
    if (!m_placed)
        ::unlink(m_path.c_str());
    ::close(m_descriptor);
}

void ReplacementTemporary::removeAbandoned(const std::string& target)
{
    const std::string folder = folderOf(target);
    const std::string prefix = prefixFor(target);
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (isTemporaryName(name, prefix))
            removeIfAbandoned(folder + "/" + name);
    }
}
