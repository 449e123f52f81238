#pragma once

// How the program and the printer driver's extension library talk: the
// exports the library must offer, the shapes of the calls the program makes,
// the item numbers and the byte layouts of the records passed. Every call
// returns 0 for success and anything else for failure. Shared by the binding
// (DriverExtension) and the substitute library built in tools/.

#include <cstdint>

namespace DriverExtensionAbi {

// The library's file, looked for in the folder of the printer driver's file.
inline constexpr char kLibraryName[] = "QXSET32.so";

// The exports, in the order they are resolved; every one must be present.
inline constexpr const char* kExports[] = {
    "QXDM_Open",    "QXDM_GetDriverInfo", "QXDM_GetCommandLevel", "QXDM_Close",
    "QXDM_GetData", "QXDM_SetData",       "QXDM_GetDevMode",      "QXDM_DeleteDC",
    "QXDM_ResetDC", "QXDM_CreateDC",      "QXDM_GetRange",        "QXDM_UpdateDevMode",
};
inline constexpr int kExportCount = sizeof(kExports) / sizeof(kExports[0]);

// Index of each called export in kExports.
enum Export
{
    Open = 0,
    Close = 3,
    GetData = 4,
    SetData = 5,
    GetDevMode = 6,
    GetRange = 10
};

// Shapes of the calls the program makes.
using OpenCall = std::int32_t (*)(const char* printer, const char* port, std::int32_t mode,
                                  void* jobSettings, std::int32_t* connection);
using CloseCall = std::int32_t (*)(std::int32_t connection);
using GetRangeCall = std::int32_t (*)(std::int32_t connection, std::int32_t item, void* range);
using GetDataCall = std::int32_t (*)(std::int32_t connection, std::int32_t item, void* record);
using SetDataCall = std::int32_t (*)(std::int32_t connection, std::int32_t item, void* record);
using GetDevModeCall = std::int32_t (*)(std::int32_t connection, void* jobSettings);

inline constexpr std::int32_t kOpenMode = 2;
inline constexpr std::int32_t kMediaListItem = 60;    // the media numbers the driver accepts
inline constexpr std::int32_t kMediaSettingItem = 70; // the current media setting

// Range record: i16 entry count at 0, i16 entry width (16-bit values per
// entry) at 2, and at 8 the address of a buffer of count x width 16-bit
// values, null when only the count and width are asked for. The address
// takes a pointer's width, placed where a C compiler aligns it.
inline constexpr int kRangeCountOffset = 0;
inline constexpr int kRangeWidthOffset = 2;
inline constexpr int kRangeBufferOffset = 8;
inline constexpr int kRangeRecordSize = kRangeBufferOffset + sizeof(void*);

// Media setting record: bytes 0..3 the driver's own (filled by GetData and
// handed back unchanged), i16 media number at 4, i16 2 at 6.
inline constexpr int kMediaRecordSize = 8;
inline constexpr int kMediaNumberOffset = 4;
inline constexpr int kMediaMarkOffset = 6;
inline constexpr std::int16_t kMediaMark = 2;

} // namespace DriverExtensionAbi
