#pragma once

// The settings of one print job as the printer driver keeps them: a byte
// record whose size the driver chooses, with a fixed header that every
// driver and the driver-extension library read and write at the same offsets.
// It only stores and checks the bytes; what a setting means for the printed
// page is decided by the spooler (DeviceMetrics) and the driver.
//
// Layout (little-endian):
//   0  u16  record size in bytes, as the driver chose it
//   2  u16  layout version, 1
//   4  u32  fields present: 1 orientation, 2 paper size, 4 resolution, 8 media
//   8  i16  orientation: 1 portrait, 2 landscape
//  10  i16  resolution, dots per inch
//  12  i16  media number (the driver's media setting; 0 = the printer's own choice)
//  14  i16  reserved, 0
//  16  i32  paper width, tenths of a millimetre, as the sheet stands in portrait
//  20  i32  paper height, tenths of a millimetre
//  24  ...  the driver's own bytes, up to the record size
//
// Header only and standard C++ only: the substitute driver-extension library
// writes the media number through the same offsets.

#include <cstdint>
#include <vector>

class JobSettings
{
public:
    enum Field : std::uint32_t
    {
        OrientationField = 1,
        PaperSizeField = 2,
        ResolutionField = 4,
        MediaField = 8,
    };

    static constexpr int kPortrait = 1;
    static constexpr int kLandscape = 2;
    static constexpr int kVersion = 1;

    static constexpr int kSizeOffset = 0;
    static constexpr int kVersionOffset = 2;
    static constexpr int kFieldsOffset = 4;
    static constexpr int kOrientationOffset = 8;
    static constexpr int kResolutionOffset = 10;
    static constexpr int kMediaOffset = 12;
    static constexpr int kPaperWidthOffset = 16;
    static constexpr int kPaperHeightOffset = 20;
    static constexpr int kMinimumSize = 24;
    static constexpr int kMaximumSize = 0xFFFF;

    // A zero-filled record of `size` bytes that states its own size and the
    // layout version; no field is present yet. Sizes outside
    // kMinimumSize..kMaximumSize give an empty, invalid record.
    explicit JobSettings(int size)
    {
        if (size < kMinimumSize || size > kMaximumSize)
            return;
        m_bytes.assign(static_cast<std::size_t>(size), 0);
        put16(kSizeOffset, size);
        put16(kVersionOffset, kVersion);
    }

    int size() const { return static_cast<int>(m_bytes.size()); }
    std::uint8_t* data() { return m_bytes.data(); }
    const std::uint8_t* data() const { return m_bytes.data(); }

    // The record is whole: as large as it says and of our layout version.
    bool isValid() const
    {
        return size() >= kMinimumSize && get16(kSizeOffset) == size() &&
               get16(kVersionOffset) == kVersion;
    }

    bool has(Field field) const { return isValid() && (fields() & field) != 0; }

    int orientation() const { return signed16(kOrientationOffset); }
    int resolution() const { return signed16(kResolutionOffset); }
    int media() const { return signed16(kMediaOffset); }
    int paperWidth() const { return signed32(kPaperWidthOffset); }
    int paperHeight() const { return signed32(kPaperHeightOffset); }

    void setOrientation(int orientation)
    {
        setField(OrientationField, kOrientationOffset, orientation);
    }
    void setResolution(int dpi) { setField(ResolutionField, kResolutionOffset, dpi); }
    void setMedia(int media) { setField(MediaField, kMediaOffset, media); }
    void setPaperSize(int width, int height)
    {
        if (!isValid())
            return;
        put32(kPaperWidthOffset, static_cast<std::uint32_t>(width));
        put32(kPaperHeightOffset, static_cast<std::uint32_t>(height));
        put32(kFieldsOffset, fields() | PaperSizeField);
    }

    bool operator==(const JobSettings& other) const = default;

private:
    std::uint32_t fields() const { return get32(kFieldsOffset); }

    void setField(Field field, int offset, int value)
    {
        if (!isValid())
            return;
        put16(offset, static_cast<std::uint16_t>(value));
        put32(kFieldsOffset, fields() | field);
    }

    int get16(int offset) const
    {
        if (offset + 2 > size())
            return 0;
        return m_bytes[offset] | m_bytes[offset + 1] << 8;
    }
    std::uint32_t get32(int offset) const
    {
        if (offset + 4 > size())
            return 0;
        return static_cast<std::uint32_t>(get16(offset)) |
               static_cast<std::uint32_t>(get16(offset + 2)) << 16;
    }
    int signed16(int offset) const { return static_cast<std::int16_t>(get16(offset)); }
    int signed32(int offset) const { return static_cast<std::int32_t>(get32(offset)); }

    void put16(int offset, int value)
    {
        m_bytes[offset] = static_cast<std::uint8_t>(value & 0xFF);
        m_bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8 & 0xFF);
    }
    void put32(int offset, std::uint32_t value)
    {
        put16(offset, static_cast<int>(value & 0xFFFF));
        put16(offset + 2, static_cast<int>(value >> 16));
    }

    std::vector<std::uint8_t> m_bytes;
};
