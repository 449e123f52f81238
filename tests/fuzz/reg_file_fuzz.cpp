// The registry store's hive files. Text that reads must be written back as
// text that reads as the same keys and values: a save rewrites the whole
// file, and must never change what it was not asked to change.

#include "fuzz/fuzz_check.h"
#include "platform/reg_file_format.h"

#include <cstdint>

namespace {

bool sameHive(const RegistryHive& a, const RegistryHive& b)
{
    if (a.keys().size() != b.keys().size())
        return false;
    for (std::size_t k = 0; k < a.keys().size(); ++k) {
        const RegistryHive::Key& x = a.keys()[k];
        const RegistryHive::Key& y = b.keys()[k];
        if (x.path != y.path || x.values.size() != y.values.size())
            return false;
        for (std::size_t v = 0; v < x.values.size(); ++v) {
            if (x.values[v].name != y.values[v].name || x.values[v].value != y.values[v].value)
                return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const RegFileFormat::ParseResult first = RegFileFormat::parse(bytes);
    if (!first.hive)
        return 0;
    const QByteArray written = RegFileFormat::serialize(*first.hive, QStringLiteral("HKLM"));
    const RegFileFormat::ParseResult second = RegFileFormat::parse(written);
    fuzzCheck(second.hive.has_value(), "what was written reads again");
    fuzzCheck(sameHive(*first.hive, *second.hive), "a save keeps every key and value");
    return 0;
}
