#pragma once

// The rule for what the program makes inside a folder that several people
// share: a folder carrying the setgid bit (as the installed working and
// settings folders do) is shared by its group, so every file made in it is
// readable and writable by that group and keeps the folder's group, and every
// folder made in it takes the folder's mode and group - whatever the umask of
// the process and whoever runs it, root included. Outside such folders
// nothing changes. Standard C++ and POSIX only, so that the CUPS filter and
// the file code can use it; writing the files is left to their writers.

#include <optional>
#include <string>
#include <sys/types.h>

class SharedFolder
{
public:
    // The folder's group when the folder is shared (setgid), else nothing.
    static std::optional<gid_t> groupOf(const std::string& folder);

    // The mode a file made in `folder` gets in place of `mode`: in a shared
    // folder, read and write for owner and group, and read for others when
    // the folder lets others in (the filter reads as another user).
    static mode_t fileMode(const std::string& folder, mode_t mode);

    // Gives the open file `fd`, which lies in `folder`, the shared folder's
    // group and file mode. Without effect outside a shared folder; false
    // when the file could not be given them.
    [[nodiscard]] static bool shareFile(int fd, const std::string& folder);

    // Makes `path` and every missing folder above it; each new folder inside
    // a shared one takes its parent's mode and group. True when `path` is a
    // folder afterwards.
    [[nodiscard]] static bool makePath(const std::string& path);

    // The folder part of a path: "." for a bare name, "/" for a name at the top.
    static std::string folderOf(const std::string& path);
};
