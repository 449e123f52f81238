#include "engine/paper_table.h"

#include "engine/little_endian.h"

#include <algorithm>
#include <fstream>
#include <system_error>
#include <utility>

PaperTable::PaperTable(std::filesystem::path folder) : m_folder(std::move(folder)) {}

bool PaperTable::Load(std::string_view name)
{
    std::vector<PaperRecord> records;
    std::filesystem::path folder = m_folder;
    std::error_code error;
    if (folder.empty())
        folder = std::filesystem::current_path(error);
    const bool loaded =
        !error && readRecords(folder / (std::string(name) + std::string(kExtension)), records);
    // Never keep the previous table after a failure: a half-replaced table
    // would offer the papers of a model the user did not pick.
    m_records = loaded ? std::move(records) : std::vector<PaperRecord>{};
    return loaded;
}

bool PaperTable::readRecords(const std::filesystem::path& path,
                             std::vector<PaperRecord>& records) const
{
    std::error_code error;
    // A regular file only: a folder or a pipe of that name is no table.
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    const std::uintmax_t fileSize = std::filesystem::file_size(path, error);
    if (error || fileSize < kRecordsOffset)
        return false;

    std::ifstream file(path, std::ios::binary);
    std::array<std::uint8_t, kRecordsOffset> header{};
    if (!file.read(reinterpret_cast<char*>(header.data()), header.size()))
        return false;

    const std::int32_t count = readLeInt32(header, kCountOffset);
    if (count <= 0)
        return true;
    // The count comes from the file: trust it only as far as the file's own
    // size backs it, so a hostile count can neither overflow nor make us
    // allocate more than the file holds.
    if (static_cast<std::uintmax_t>(count) > (fileSize - kRecordsOffset) / PaperRecord::kSize)
        return false;

    records.reserve(static_cast<std::size_t>(count));
    std::array<std::uint8_t, PaperRecord::kSize> bytes{};
    for (std::int32_t i = 0; i < count; ++i) {
        // The file may have shrunk since its size was taken.
        if (!file.read(reinterpret_cast<char*>(bytes.data()), bytes.size()))
            return false;
        records.emplace_back(bytes);
    }
    return true;
}

const PaperRecord* PaperTable::firstWithKey(std::int32_t key) const
{
    const auto it = std::find_if(m_records.begin(), m_records.end(),
                                 [key](const PaperRecord& r) { return r.key() == key; });
    return it == m_records.end() ? nullptr : &*it;
}

bool PaperTable::FindRecord(std::int32_t key, PaperRecord& record) const
{
    const PaperRecord* found = firstWithKey(key);
    record = found ? *found : PaperRecord{};
    return found != nullptr;
}

bool PaperTable::FindLevels(std::int32_t key,
                            std::array<std::uint8_t, PaperRecord::kEntryCount>& levels) const
{
    const PaperRecord* found = firstWithKey(key);
    for (int e = 0; e < PaperRecord::kEntryCount; ++e)
        levels[static_cast<std::size_t>(e)] =
            found ? static_cast<std::uint8_t>(found->entry(e).level() & 0xFF) : 0;
    return found != nullptr;
}

std::vector<PaperListEntry> PaperTable::paperList() const
{
    std::vector<PaperListEntry> list;
    list.reserve(m_records.size());
    for (const PaperRecord& record : m_records)
        list.push_back({record.key(), record.name()});
    return list;
}
