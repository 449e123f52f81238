/*
 * Holds a fixed-size byte record that is read and written whole, resolving each path through
 * FileSearch first so that an existing file differing only in case is the one read or replaced. A
 * read copies into the record only after a full-length read succeeds; a write goes through
 * FileReplacer. Both then refresh the date text from the modification time of the resolved file.
 * Field accessors check their bounds with assertions and leave integer coding to the little-endian
 * helpers.
 */
#include "files/record_file.h"

#include "engine/little_endian.h"
#include "files/cp1252.h"
#include "files/date_text.h"
#include "files/file_search.h"
#include "platform/file_replacer.h"
#include "strings/string_ids.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cassert>

RecordFile::RecordFile(std::size_t size) : m_record(size, 0) {}

bool RecordFile::Read(const QString& path)
{
    const QString actual = FileSearch::resolve(path);
    QFile file(actual);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Asking for exactly the record size lets a longer file pass, while a shorter read fails
    // before any byte of the record changes.
    const QByteArray data = file.read(qint64(m_record.size()));
    if (std::size_t(data.size()) != m_record.size())
        return false;
    std::copy(data.begin(), data.end(), m_record.begin());
    setDateTextFromFile(actual);
    return true;
}

FileOutcome RecordFile::Write(const QString& path, bool askBeforeReplacing)
{
    // The user's "foo" and an existing "Foo" are one file, as on the system
    // the files come from: replace that one rather than add a second.
    const QString actual = FileSearch::resolve(path);
    // The question is returned before anything is written, so an existing file stays untouched
    // until the caller repeats the call with asking off.
    if (askBeforeReplacing && QFileInfo(actual).isFile())
        return FileOutcome::question(Str::AskReplaceFile);
    if (!FileReplacer::replace(actual, m_record))
        return FileOutcome::failed(Str::CannotSaveToDisk, path);
    setDateTextFromFile(actual);
    return FileOutcome::done();
}

bool RecordFile::Exists(const QString& path)
{
    QFile file(FileSearch::resolve(path));
    return file.open(QIODevice::ReadOnly);
}

void RecordFile::setDateTextFromFile(const QString& path)
{
    m_dateText = formatDateText(QFileInfo(path).lastModified(), shortDateOrder());
}

std::uint8_t RecordFile::byteAt(std::size_t offset) const
{
    return field(offset, 1)[0];
}

void RecordFile::setByteAt(std::size_t offset, std::uint8_t value)
{
    field(offset, 1)[0] = value;
}

std::uint16_t RecordFile::u16At(std::size_t offset) const
{
    return readLe16(m_record, offset);
}

void RecordFile::setU16At(std::size_t offset, std::uint16_t value)
{
    writeLe16(m_record, offset, value);
}

std::uint32_t RecordFile::u32At(std::size_t offset) const
{
    return readLe32(m_record, offset);
}

void RecordFile::setU32At(std::size_t offset, std::uint32_t value)
{
    writeLe32(m_record, offset, value);
}

std::span<std::uint8_t> RecordFile::field(std::size_t offset, std::size_t size)
{
    // The check is written this way so that adding offset and size can never overflow.
    assert(offset <= m_record.size() && size <= m_record.size() - offset);
    return std::span<std::uint8_t>(m_record).subspan(offset, size);
}

std::span<const std::uint8_t> RecordFile::field(std::size_t offset, std::size_t size) const
{
    assert(offset <= m_record.size() && size <= m_record.size() - offset);
    return std::span<const std::uint8_t>(m_record).subspan(offset, size);
}

void RecordFile::clearAll()
{
    std::fill(m_record.begin(), m_record.end(), 0);
}

QString RecordFile::textAt(std::size_t offset, std::size_t size) const
{
    const auto f = field(offset, size);
    // The text stops at the first zero; a full field with no zero yields all of its bytes.
    const auto end = std::find(f.begin(), f.end(), 0);
    return fromCp1252(QByteArray(reinterpret_cast<const char*>(f.data()), end - f.begin()));
}

void RecordFile::setTextAt(std::size_t offset, std::size_t size, QStringView text,
                           bool keepTerminator)
{
    const auto f = field(offset, size);
    std::fill(f.begin(), f.end(), 0);
    const QByteArray bytes = toCp1252(text);
    // With a terminator, a 32-byte field keeps at most 31 bytes, so its last byte stays zero from
    // the fill above.
    const std::size_t room = keepTerminator ? size - 1 : size;
    std::copy_n(bytes.begin(), std::min(room, std::size_t(bytes.size())), f.begin());
}
