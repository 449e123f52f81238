#include "platform/shared_folder.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t kOwnerAndGroupReadWrite = 0660;
constexpr mode_t kOthersRead = 0004;

bool isFolder(const std::string& path)
{
    struct stat st
    {
    };
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Makes one folder below `parent`; the mode and group of a shared parent
// are set explicitly, as mkdir applies the umask and may drop the setgid bit.
bool makeFolder(const std::string& path, const std::string& parent)
{
    if (::mkdir(path.c_str(), 0777) != 0)
        return errno == EEXIST && isFolder(path);
    const std::optional<gid_t> group = SharedFolder::groupOf(parent);
    struct stat st
    {
    };
    if (!group || ::stat(parent.c_str(), &st) != 0)
        return true;
    // A member may give the folder only a group of their own; the setgid
    // parent has already given it that group in any case.
    if (::chown(path.c_str(), uid_t(-1), *group) != 0 && errno != EPERM)
        return false;
    return ::chmod(path.c_str(), st.st_mode & 07777) == 0;
}

} // namespace

std::optional<gid_t> SharedFolder::groupOf(const std::string& folder)
{
    struct stat st
    {
    };
    if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || !(st.st_mode & S_ISGID))
        return std::nullopt;
    return st.st_gid;
}

mode_t SharedFolder::fileMode(const std::string& folder, mode_t mode)
{
    struct stat st
    {
    };
    if (!groupOf(folder) || ::stat(folder.c_str(), &st) != 0)
        return mode;
    return (mode & 07777) | kOwnerAndGroupReadWrite | (st.st_mode & kOthersRead);
}

bool SharedFolder::shareFile(int fd, const std::string& folder)
{
    const std::optional<gid_t> group = groupOf(folder);
    struct stat st
    {
    };
    if (!group)
        return true;
    if (::fstat(fd, &st) != 0)
        return false;
    if (st.st_gid != *group && ::fchown(fd, uid_t(-1), *group) != 0)
        return false;
    const mode_t mode = fileMode(folder, st.st_mode & 07777);
    return mode == (st.st_mode & 07777) || ::fchmod(fd, mode) == 0;
}

bool SharedFolder::makePath(const std::string& path)
{
    if (path.empty())
        return false;
    if (isFolder(path))
        return true;
    const std::string parent = folderOf(path);
    if (parent != path && !makePath(parent))
        return false;
    return makeFolder(path, parent);
}

std::string SharedFolder::folderOf(const std::string& path)
{
    std::string trimmed = path;
    while (trimmed.size() > 1 && trimmed.back() == '/')
        trimmed.pop_back();
    const auto slash = trimmed.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : trimmed.substr(0, slash);
}
