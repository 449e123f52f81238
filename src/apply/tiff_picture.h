#pragma once

// A TIFF picture through libtiff: one picture per file, in strips or tiles,
// 8 or 16 bits of unsigned samples, gray (black is zero) or RGB, with or
// without extra samples such as alpha, samples side by side or in planes.
// Rows side by side are read one by one; planes and tiles a strip or a row
// of tiles at a time, which a band is then served from. What is
// written is one RGB picture in strips, samples side by side, in the same
// byte order, with the same compression where libtiff can write it (Deflate
// otherwise), and with the tags that say how to show it: the ICC profile,
// the resolution, the orientation, the XMP packet, Photoshop's resources and
// the descriptive texts. Tags this list does not name, the Exif directory
// among them, are not carried over.

#include "apply/picture_file.h"

#include <map>
#include <optional>

class TiffPicture : public PictureFile
{
public:
    TiffPicture();
    ~TiffPicture() override;

    std::string open(const std::string& path) override;
    std::string readRows(Pixels& band) override;
    std::string startWriting(std::FILE* out) override;
    std::string writeRows(Pixels& band) override;
    std::string finishWriting() override;
    void stopWriting() override;

    struct Tags
    {
        bool bigEndian = false;
        bool bigTiff = false;
        std::uint16_t compression = 1;
        std::uint16_t predictor = 1;
        std::vector<std::uint16_t> extraSamples;
        std::optional<std::uint16_t> orientation;
        std::optional<float> xResolution;
        std::optional<float> yResolution;
        std::optional<std::uint16_t> resolutionUnit;
        std::vector<std::uint8_t> profile;
        std::map<std::uint32_t, std::vector<std::uint8_t>> blobs; // XMP, Photoshop
        std::map<std::uint32_t, std::string> texts;
    };

private:
    std::string readLayout();
    // Reads the strip or row of tiles holding row `y` into m_chunk.
    std::string fillChunk(std::uint32_t y);
    std::string readStripPlanes(std::uint32_t first);
    std::string readTileRow(std::uint32_t first);

    struct Handles;
    std::unique_ptr<Handles> m_handles; // libtiff's, for reading and writing
    Tags m_tags;
    bool m_planes = false;
    bool m_tiled = false;
    std::uint32_t m_chunkRows = 0; // rows of a strip or a row of tiles, when read whole
    std::uint32_t m_chunkFirst = 0;
    Pixels m_chunk;                    // the rows of the strip or row of tiles at hand
    std::vector<std::uint8_t> m_piece; // one plane's strip or one tile, as read
    std::uint32_t m_nextRow = 0;
    std::uint32_t m_nextWritten = 0;
};
