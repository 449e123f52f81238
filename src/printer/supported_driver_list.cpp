#include "printer/supported_driver_list.h"

#include "strings/string_ids.h"
#include "strings/string_table.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <istream>
#include <string>

namespace {

// What is left of a line once its comment is cut: everything from the first
// "/" on goes. A line that loses everything that way but begins with "/" and
// another character is read from its third character on instead: "/x" marks a
// line without hiding it, while "//" stays a comment.
std::string_view lineText(std::string_view line)
{
    const std::string_view kept = line.substr(0, line.find('/'));
    if (!kept.empty())
        return kept;
    // An empty line or a lone "/" has no third character to start from.
    if (line.size() >= 2 && line[1] != '/')
        return line.substr(2);
    return {};
}

std::string_view beforeComma(std::string_view text)
{
    return text.substr(0, text.find(','));
}

// Decimal integer with optional leading blanks and sign; no digits read as 0.
// Values too large for any count saturate instead of wrapping.
int countValue(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';
    long long value = 0;
    while (pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
        value = std::min(value * 10 + (text[pos++] - '0'), 1'000'000'000LL);
    }
    return static_cast<int>(negative ? -value : value);
}

// Reads lines with their line ends removed; a Windows line end loses its
// carriage return too.
bool readLine(std::istream& in, std::string& line)
{
    if (!std::getline(in, line))
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

} // namespace

int SupportedDriverList::ReadSupportedDrivers(const std::filesystem::path& folder)
{
    std::ifstream in(folder / std::string(stringText(Str::SupportedListFile)));
    if (!in) {
        clear();
        return 0;
    }
    return ReadSupportedDrivers(in);
}

int SupportedDriverList::ReadSupportedDrivers(std::istream& in)
{
    clear();
    std::string line;
    std::string_view text;
    while (text.empty()) {
        if (!readLine(in, line))
            return 0;
        text = lineText(line);
    }
    const int declared = countValue(beforeComma(text));
    if (declared == 0 || declared > MaxDrivers)
        return 0;

    // A negative count leaves the list empty: no printer is supported.
    const int wanted = std::max(declared, 0);
    int stored = 0;
    while (stored < wanted && readLine(in, line)) {
        text = lineText(line);
        // Only lines that begin with the maker word name a driver.
        if (!text.starts_with(MakerWord))
            continue;
        const std::string_view name = beforeComma(text);
        // A name too long for its slot is skipped rather than cut short: the
        // shortened name would match a different driver.
        if (name.size() >= SlotSize)
            continue;
        std::copy(name.begin(), name.end(), m_slots[stored].begin());
        ++stored;
    }
    m_count = static_cast<std::int16_t>(stored);
    return 1;
}

int SupportedDriverList::CopyDrivers(std::span<Slot> buffer) const
{
    const int copied = std::min<int>(m_count, static_cast<int>(buffer.size()));
    std::copy_n(m_slots.begin(), copied, buffer.begin());
    return copied;
}

std::string_view SupportedDriverList::driverName(int index) const
{
    if (index < 0 || index >= m_count)
        return {};
    return {m_slots[index].data()};
}

void SupportedDriverList::clear()
{
    m_slots = {};
    m_count = 0;
}
