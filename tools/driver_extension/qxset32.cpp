// The substitute for the printer driver's extension library: the twelve
// exports with their call shapes, a fixed media list and the media setting of
// each open connection kept in memory. It lets the program bind, select media
// and print without the maker's driver.
//
// Built in variants (compile definitions):
//   QXSET32_WITHOUT_999            the media list lacks 999 (the number of
//                                  adjustments made without a paper table)
//   QXSET32_WITHOUT_UPDATE_DEVMODE QXDM_UpdateDevMode is not exported
//
// Two environment variables help tests and the demo see what happens:
//   QXSET32_TRACE=<file>  every call appends one line to the file
//   QXSET32_FAIL=<export> that export (e.g. QXDM_GetData) reports failure

#include "platform/job_settings.h"
#include "printer/driver_extension_abi.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace abi = DriverExtensionAbi;

namespace {

constexpr std::int32_t kOk = 0;
constexpr std::int32_t kFailed = 1;

// The media numbers the driver accepts: the paper keys of the shipped paper
// tables (1, 2, 3 of the "Lumen 7000" papers; 1, 2 and 999 of the generic
// table), each entry followed in the second half of the list by its feed
// code, which is not a media number.
#ifdef QXSET32_WITHOUT_999
const std::vector<std::int16_t> kMedia{1, 2, 3};
#else
const std::vector<std::int16_t> kMedia{1, 2, 3, 999};
#endif
constexpr std::int16_t kEntryWidth = 2;
constexpr std::int16_t kFeedCodeBase = 200;

// The first four bytes of a media setting record as this driver hands them out.
constexpr std::uint8_t kRecordTag[4] = {'Q', 'X', 'M', 'S'};

struct Connection
{
    std::int16_t media = 0;
};

std::map<std::int32_t, Connection>& connections()
{
    static std::map<std::int32_t, Connection> open;
    return open;
}

std::int16_t get16(const void* record, int offset)
{
    const auto* bytes = static_cast<const std::uint8_t*>(record);
    return static_cast<std::int16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

void put16(void* record, int offset, std::int16_t value)
{
    auto* bytes = static_cast<std::uint8_t*>(record);
    bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8 & 0xFF);
}

bool fails(const char* exportName)
{
    const char* fail = std::getenv("QXSET32_FAIL");
    return fail && std::strcmp(fail, exportName) == 0;
}

std::int32_t trace(const std::string& line, std::int32_t result)
{
    if (const char* path = std::getenv("QXSET32_TRACE")) {
        if (FILE* file = std::fopen(path, "a")) {
            std::fprintf(file, "%s -> %d\n", line.c_str(), result);
            std::fclose(file);
        }
    }
    return result;
}

// The outcome of a call: failure when told to fail, else `ok`'s verdict.
std::int32_t result(const char* exportName, bool ok)
{
    return fails(exportName) || !ok ? kFailed : kOk;
}

Connection* find(std::int32_t connection)
{
    const auto it = connections().find(connection);
    return it == connections().end() ? nullptr : &it->second;
}

bool validJobSettings(const void* jobSettings)
{
    return jobSettings && get16(jobSettings, JobSettings::kSizeOffset) >= JobSettings::kMinimumSize;
}

bool acceptsMedia(std::int16_t media)
{
    for (const std::int16_t accepted : kMedia) {
        if (accepted == media)
            return true;
    }
    return false;
}

std::string hex(const void* record, int size)
{
    std::string text;
    char byte[4];
    for (int i = 0; i < size; ++i) {
        std::snprintf(byte, sizeof byte, "%02x", static_cast<const std::uint8_t*>(record)[i]);
        text += byte;
    }
    return text;
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) std::int32_t QXDM_Open(const char* printer, const char* port,
                                                              std::int32_t mode, void* jobSettings,
                                                              std::int32_t* connection)
{
    static std::int32_t lastConnection = 0;
    const bool ok =
        printer && port && connection && mode == abi::kOpenMode && validJobSettings(jobSettings);
    const std::string line = std::string("QXDM_Open ") + (printer ? printer : "") + "|" +
                             (port ? port : "") + " mode=" + std::to_string(mode);
    const std::int32_t rc = result("QXDM_Open", ok);
    if (rc == kOk) {
        *connection = ++lastConnection;
        connections()[*connection].media = get16(jobSettings, JobSettings::kMediaOffset);
    }
    return trace(line, rc);
}

__attribute__((visibility("default"))) std::int32_t
QXDM_GetDriverInfo(std::int32_t connection, void* buffer, std::int32_t size)
{
    static const char kInfo[] = "Quillmere substitute driver extension 1.0";
    const bool ok = find(connection) && buffer && size >= static_cast<std::int32_t>(sizeof kInfo);
    if (ok)
        std::memcpy(buffer, kInfo, sizeof kInfo);
    return trace("QXDM_GetDriverInfo", result("QXDM_GetDriverInfo", ok));
}

__attribute__((visibility("default"))) std::int32_t QXDM_GetCommandLevel(std::int32_t connection,
                                                                         std::int32_t* level)
{
    const bool ok = find(connection) && level;
    if (ok)
        *level = 1;
    return trace("QXDM_GetCommandLevel", result("QXDM_GetCommandLevel", ok));
}

__attribute__((visibility("default"))) std::int32_t QXDM_Close(std::int32_t connection)
{
    const bool ok = connections().erase(connection) == 1;
    return trace("QXDM_Close", result("QXDM_Close", ok));
}

__attribute__((visibility("default"))) std::int32_t QXDM_GetRange(std::int32_t connection,
                                                                  std::int32_t item, void* range)
{
    if (!range)
        return trace("QXDM_GetRange", kFailed);
    void* buffer = nullptr;
    std::memcpy(&buffer, static_cast<std::uint8_t*>(range) + abi::kRangeBufferOffset,
                sizeof buffer);
    const auto count = static_cast<std::int16_t>(kMedia.size());
    std::string line = "QXDM_GetRange " + std::to_string(item);
    bool ok = find(connection) && item == abi::kMediaListItem;
    if (!buffer) {
        line += " buffer=none";
        if (ok) {
            put16(range, abi::kRangeCountOffset, count);
            put16(range, abi::kRangeWidthOffset, kEntryWidth);
        }
    } else {
        // The caller allocated what the record says; fill only if that is
        // what this driver reported.
        const std::int16_t askedCount = get16(range, abi::kRangeCountOffset);
        const std::int16_t askedWidth = get16(range, abi::kRangeWidthOffset);
        line += " buffer=" + std::to_string(askedCount) + "x" + std::to_string(askedWidth);
        ok = ok && askedCount == count && askedWidth == kEntryWidth;
        if (ok) {
            auto* values = static_cast<std::int16_t*>(buffer);
            for (int i = 0; i < count; ++i) {
                values[i] = kMedia[i];
                values[count + i] = static_cast<std::int16_t>(kFeedCodeBase + i);
            }
        }
    }
    return trace(line, result("QXDM_GetRange", ok));
}

__attribute__((visibility("default"))) std::int32_t QXDM_GetData(std::int32_t connection,
                                                                 std::int32_t item, void* record)
{
    const Connection* open = find(connection);
    const bool ok = open && record && item == abi::kMediaSettingItem;
    if (ok) {
        std::memcpy(record, kRecordTag, sizeof kRecordTag);
        put16(record, abi::kMediaNumberOffset, open->media);
        put16(record, abi::kMediaMarkOffset, abi::kMediaMark);
    }
    return trace("QXDM_GetData " + std::to_string(item), result("QXDM_GetData", ok));
}

__attribute__((visibility("default"))) std::int32_t QXDM_SetData(std::int32_t connection,
                                                                 std::int32_t item, void* record)
{
    Connection* open = find(connection);
    std::string line = "QXDM_SetData " + std::to_string(item);
    bool ok = open && record && item == abi::kMediaSettingItem;
    if (ok) {
        line += " " + hex(record, abi::kMediaRecordSize);
        const std::int16_t media = get16(record, abi::kMediaNumberOffset);
        ok = std::memcmp(record, kRecordTag, sizeof kRecordTag) == 0 &&
             get16(record, abi::kMediaMarkOffset) == abi::kMediaMark && acceptsMedia(media);
        if (ok && !fails("QXDM_SetData"))
            open->media = media;
    }
    return trace(line, result("QXDM_SetData", ok));
}

__attribute__((visibility("default"))) std::int32_t QXDM_GetDevMode(std::int32_t connection,
                                                                    void* jobSettings)
{
    const Connection* open = find(connection);
    const bool ok = open && validJobSettings(jobSettings);
    if (ok && !fails("QXDM_GetDevMode")) {
        put16(jobSettings, JobSettings::kMediaOffset, open->media);
        auto* fields = static_cast<std::uint8_t*>(jobSettings) + JobSettings::kFieldsOffset;
        fields[0] |= JobSettings::MediaField;
    }
    return trace("QXDM_GetDevMode", result("QXDM_GetDevMode", ok));
}

__attribute__((visibility("default"))) std::int32_t QXDM_DeleteDC(std::int32_t connection)
{
    return trace("QXDM_DeleteDC", result("QXDM_DeleteDC", find(connection) != nullptr));
}

__attribute__((visibility("default"))) std::int32_t QXDM_ResetDC(std::int32_t connection,
                                                                 void* jobSettings)
{
    const bool ok = find(connection) && validJobSettings(jobSettings);
    return trace("QXDM_ResetDC", result("QXDM_ResetDC", ok));
}

__attribute__((visibility("default"))) std::int32_t QXDM_CreateDC(std::int32_t connection)
{
    return trace("QXDM_CreateDC", result("QXDM_CreateDC", find(connection) != nullptr));
}

#ifndef QXSET32_WITHOUT_UPDATE_DEVMODE
__attribute__((visibility("default"))) std::int32_t QXDM_UpdateDevMode(std::int32_t connection,
                                                                       void* jobSettings)
{
    return QXDM_GetDevMode(connection, jobSettings);
}
#endif

} // extern "C"
