#pragma once

// The common part of the adjustment files: a zero-filled record of the kind's
// fixed size, read and written whole, with little-endian and text accessors
// for the classes of each kind, and the date text of the file. It knows
// nothing of the fields themselves; those belong to the derived classes.
//
// Writing replaces the file atomically, so a failed or interrupted write never
// costs the user the old file. Neither reading nor writing shows anything: a
// write returns the question to ask before an existing file is replaced and
// the message of a failure, and the page that saves shows them.

#include "files/file_outcome.h"

#include <QString>
#include <QStringView>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

class RecordFile
{
public:
    virtual ~RecordFile() = default;

    // Reads the first record-size bytes of the file. A missing file or a
    // shorter one fails and leaves the record as it was; a longer one is fine.
    // Nothing in the record is checked.
    [[nodiscard]] bool Read(const QString& path);

    // Writes the record as the file's whole content. With
    // `askBeforeReplacing` on, an existing file is left alone and the outcome
    // is the overwrite question (message 131): the caller asks it and, on OK,
    // calls again with it off. A failed write keeps the old file as it was
    // and fails with "cannot save" (147) naming `path`.
    FileOutcome Write(const QString& path, bool askBeforeReplacing);

    // True when the path names a file that can be opened for reading.
    static bool Exists(const QString& path);

    // The file's modification time as date text in the locale's short-date
    // order, set by every successful Read and Write; empty before the first.
    const QString& FileDateText() const { return m_dateText; }

    // The whole record as stored on disk.
    std::span<const std::uint8_t> bytes() const { return m_record; }

protected:
    explicit RecordFile(std::size_t size);

    // Field accessors. Offsets and sizes are the derived classes' constants;
    // they must lie inside the record.
    std::uint8_t byteAt(std::size_t offset) const;
    void setByteAt(std::size_t offset, std::uint8_t value);
    std::uint16_t u16At(std::size_t offset) const;
    void setU16At(std::size_t offset, std::uint16_t value);
    std::uint32_t u32At(std::size_t offset) const;
    void setU32At(std::size_t offset, std::uint32_t value);
    std::span<std::uint8_t> field(std::size_t offset, std::size_t size);
    std::span<const std::uint8_t> field(std::size_t offset, std::size_t size) const;
    void clearAll();

    // A text field: Windows-1252 bytes up to the first zero or the field's
    // end. Setting zero-fills the field and copies at most `size` characters,
    // or `size` - 1 for a field that must keep a terminating zero; characters
    // outside the code page become '?'.
    QString textAt(std::size_t offset, std::size_t size) const;
    void setTextAt(std::size_t offset, std::size_t size, QStringView text, bool keepTerminator);

private:
    void setDateTextFromFile(const QString& path);

    std::vector<std::uint8_t> m_record;
    QString m_dateText;
};
