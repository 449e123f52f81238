#pragma once

// A PNG picture through libpng. Palette and low-bit gray pictures are read as
// 8-bit samples and a transparency chunk becomes an alpha channel, so what
// is written is plain 8- or 16-bit gray or RGB, with alpha where there was
// transparency, not interlaced. The chunks that say how to show the picture
// (iCCP, sRGB, gAMA, cHRM), its resolution (pHYs), its Exif data (eXIf, where
// the orientation lives), its text and its time stay, those after the
// picture data after it again. Rows are read and written one by one, except
// an interlaced picture's: its rows are only whole once the last pass is
// read, so it is read whole at the start.

#include "apply/picture_file.h"

#include <array>
#include <optional>

class PngPicture : public PictureFile
{
public:
    PngPicture();
    ~PngPicture() override;

    std::string open(const std::string& path) override;
    std::string readRows(Pixels& band) override;
    std::string finishReading() override;
    std::string startWriting(std::FILE* out) override;
    std::string writeRows(Pixels& band) override;
    std::string finishWriting() override;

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
    std::string readWhole();

    struct Library;
    std::unique_ptr<Library> m_library; // libpng's state, for reading and writing
    Chunks m_chunks;
    Chunks m_after; // what came after the picture data
    Pixels m_whole; // an interlaced picture, read at the start
    int m_nextRow = 0;
};
