#pragma once

// Replaces the whole content of a file so that the old content survives any
// failure: the new bytes go to a hidden file beside the target, are flushed to
// the disk, and only then take the target's place with one rename. It does
// not ask anybody anything and shows no message; callers decide what a
// failure means to the user.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

class FileReplacer
{
public:
    // Writes `bytes` as the new content of `path`, creating the file when it
    // is missing. A symbolic link is followed, so the link stays a link. The
    // file keeps the permissions of the old one; a new file gets the usual
    // ones (0666 less the umask). False on any failure, with `path` as it was.
    static bool replace(const QString& path, std::span<const std::uint8_t> bytes);

    // For tests: every following replace may write at most `bytes` bytes of
    // new content and then fails as a full disk would; nullopt lifts the limit.
    static void setWriteLimitForTesting(std::optional<std::size_t> bytes);
};
