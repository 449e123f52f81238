#pragma once

// A PNG picture through libpng. Palette and low-bit gray pictures are read as
// 8-bit samples and a transparency chunk becomes an alpha channel, so what
// is written is plain 8- or 16-bit gray or RGB, with alpha where there was
// transparency, not interlaced. The chunks that say how to show the picture
// (iCCP, sRGB, gAMA, cHRM), its resolution (pHYs), its Exif data (eXIf, where
// the orientation lives), its text and its time stay.

#include "apply/picture_file.h"

#include <array>
#include <optional>

class PngPicture : public PictureFile
{
public:
    std::string read(const std::string& path) override;
    std::string encode(std::FILE* out) override;

    struct Text
    {
        int compression = 0;
        std::string key;
        std::string text;
        std::string language;
        std::string translatedKey;
    };
    struct Physical
    {
        std::uint32_t x = 0;
        std::uint32_t y = 0;
        int unit = 0;
    };
    struct Chromaticities
    {
        std::uint32_t white[2]{};
        std::uint32_t red[2]{};
        std::uint32_t green[2]{};
        std::uint32_t blue[2]{};
    };
    // What the file says about itself, written back as it came.
    struct Chunks
    {
        std::string profileName;
        std::vector<std::uint8_t> profile;
        std::optional<int> renderingIntent; // sRGB
        std::optional<std::uint32_t> gamma; // gAMA, times 100000
        std::optional<Chromaticities> chromaticities;
        std::optional<Physical> physical;
        std::vector<std::uint8_t> exif;
        std::vector<Text> texts;
        std::optional<std::array<int, 6>> time; // year, month, day, hour, minute, second
    };

private:
    Chunks m_chunks;
};
