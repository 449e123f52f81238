#pragma once

// The paper table of one printer model: the papers that can be balanced on it,
// read whole from "<table name>.tct" in the working folder. It loads and looks
// up records; which table a job uses is choosePaperTable's business, and
// showing the paper list is the page's.

#include "engine/paper_record.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// One line of the paper list, in file order.
struct PaperListEntry
{
    std::int32_t key = 0;
    std::string name;
};

class PaperTable
{
public:
    // File layout: 256 header bytes nobody reads, the signed 32-bit record
    // count, then the records.
    static constexpr std::size_t kHeaderSize = 256;
    static constexpr std::size_t kCountOffset = 256;
    static constexpr std::size_t kRecordsOffset = 260;
    static constexpr std::string_view kExtension = ".tct";

    // An empty folder means the process's current folder, read at each load as
    // the program always does; tests name a folder of their own.
    explicit PaperTable(std::filesystem::path folder = {});

    // Reads "<folder>/<name>.tct". On success the table holds the file's
    // records (none for a count of zero or less). A file that is missing,
    // shorter than its header, or shorter than its count promises fails and
    // leaves the table empty, so no caller goes on with another model's papers.
    [[nodiscard]] bool Load(std::string_view name);

    // Copies the first record with this key; false (and a zero record) if none.
    bool FindRecord(std::int32_t key, PaperRecord& record) const;

    // The low byte of each of the 20 entry levels of the first record with
    // this key; false (and zero levels) if none.
    bool FindLevels(std::int32_t key,
                    std::array<std::uint8_t, PaperRecord::kEntryCount>& levels) const;

    // Every record's key and name in file order, for the paper drop-down list.
    std::vector<PaperListEntry> paperList() const;

    std::size_t recordCount() const { return m_records.size(); }

private:
    const PaperRecord* firstWithKey(std::int32_t key) const;
    bool readRecords(const std::filesystem::path& path, std::vector<PaperRecord>& records) const;

    std::filesystem::path m_folder;
    std::vector<PaperRecord> m_records;
};
