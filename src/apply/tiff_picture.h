#pragma once

// A TIFF picture through libtiff: one picture per file, in strips, 8 or 16
// bits of unsigned samples, gray (black is zero) or RGB, with or without
// extra samples such as alpha, samples side by side or in planes. What is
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
    std::string read(const std::string& path) override;
    std::string encode(std::FILE* out) override;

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
    std::string readLayout(void* tiff);
    std::string readSamples(void* tiff, std::uint16_t planar);

    Tags m_tags;
};
