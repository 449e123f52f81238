#pragma once

// The printer drivers the program works with, read at start-up from the
// supported-driver list file of the working folder. It only reads and holds
// the names; matching them against the installed printers is left to
// printer_pairs.h, and telling the user about a failure to the main window.

#include <array>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <span>
#include <string_view>

class SupportedDriverList
{
public:
    static constexpr int MaxDrivers = 256;
    static constexpr int SlotSize = 32; // 31 characters and a terminating NUL
    // Every supported driver name begins with the maker word.
    static constexpr std::string_view MakerWord = "NALVO";
    using Slot = std::array<char, SlotSize>;

    // Reads the list file (string 102) from `folder`, normally the working
    // folder. 1 on success; 0 when the file cannot be opened, holds no
    // non-empty line, or declares a count of 0 or more than 256. A negative
    // count reads successfully into an empty list.
    [[nodiscard]] int ReadSupportedDrivers(const std::filesystem::path& folder);
    [[nodiscard]] int ReadSupportedDrivers(std::istream& in);

    std::int16_t DriverCount() const { return m_count; }

    // Copies the names in use into consecutive slots of `buffer`, as many as fit; returns
    // how many were copied.
    int CopyDrivers(std::span<Slot> buffer) const;

    // Name `index` of those in use; empty when out of range.
    std::string_view driverName(int index) const;

private:
    void clear();

    std::array<Slot, MaxDrivers> m_slots{};
    std::int16_t m_count = 0;
};
