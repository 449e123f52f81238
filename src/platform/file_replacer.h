#pragma once

// Replaces the whole content of a file so that the old content survives any
// failure: the new bytes go to a hidden file beside the target, are flushed to
// the disk, and only then take the target's place with one rename. The hidden
// files that writers killed half-way leave behind are removed by the next
// replacement of the same file (see ReplacementTemporary). It does not ask
// anybody anything, takes no lock on the target and shows no message; callers
// decide what a failure means to the user and keep other writers out.
//
// The new file is a new inode: it keeps the old one's mode, and its owner and
// group where the process may set them, but a hard link to the old file keeps
// the old content. In a shared folder (see SharedFolder) the file is given
// the folder's group and group write access besides.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <span>

// What a caller may change about a replacement; the defaults suit the
// adjustment files.
struct ReplaceOptions
{
    // Permissions of a file that did not exist yet; unset, the usual ones
    // (0666 less the umask).
    std::optional<unsigned> newFileMode;
    // Puts the finished, synced temporary file in the target's place; unset,
    // FileReplacer::renameInto. A failure here still removes the temporary.
    std::function<bool(const QString& temporaryPath, const QString& targetPath)> place;
};

class FileReplacer
{
public:
    // Writes `bytes` as the new content of `path`, creating the file when it
    // is missing. A symbolic link is followed, so the link stays a link. The
    // file keeps the permissions of the old one, and its owner and group as
    // far as the process may give them; a read-only file is refused, as
    // writing over it in place would be. False on any failure, with
    // `path` as it was and no temporary file left behind.
    [[nodiscard]] static bool replace(const QString& path, std::span<const std::uint8_t> bytes,
                                      const ReplaceOptions& options);
    [[nodiscard]] static bool replace(const QString& path, std::span<const std::uint8_t> bytes);

    // Writes the new content through `write`, which gets a stream open for
    // writing (and reading back) at the start of the hidden file, for content
    // too large to be held twice in memory. False from `write`, or an error
    // of the stream, fails the replacement as a failed write would.
    using ContentWriter = std::function<bool(std::FILE* stream)>;
    [[nodiscard]] static bool replace(const QString& path, const ContentWriter& write);

    // The ordinary last step of a replacement: one rename, which readers in
    // other processes see as a single change from the old file to the new.
    [[nodiscard]] static bool renameInto(const QString& temporaryPath, const QString& targetPath);

private:
    // A replacement whose content `fill` writes to the temporary's descriptor.
    static bool replaceWith(const QString& path, const ReplaceOptions& options,
                            const std::function<bool(int descriptor)>& fill);

public:
    // For tests: every following replace may write at most `bytes` bytes of
    // new content and then fails as a full disk would; nullopt lifts the limit.
    static void setWriteLimitForTesting(std::optional<std::size_t> bytes);
};
