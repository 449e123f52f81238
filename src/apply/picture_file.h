#pragma once

// One picture file of a format the command corrects (PNG, TIFF, JPEG): read,
// its pixels handed out to be changed, and written again in the same format
// with what the file said about itself (ICC profile, resolution, orientation
// and the other metadata the format's library keeps). Reading and encoding
// report a failure as a short reason without the file's name, which the
// caller adds.

#include "apply/pixels.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

enum class PictureFormat
{
    Unknown,
    Png,
    Tiff,
    Jpeg,
};

class PictureFile
{
public:
    virtual ~PictureFile() = default;

    // The format the first bytes of a file announce.
    static PictureFormat formatOf(std::span<const std::uint8_t> start);
    // A reader and writer for the format; null for Unknown.
    static std::unique_ptr<PictureFile> forFormat(PictureFormat format);
    // The name of the format, as the messages say it.
    static const char* nameOf(PictureFormat format);

    // Reads the whole picture; empty on success, otherwise the reason.
    virtual std::string read(const std::string& path) = 0;
    // Writes the file with the pixels as they are now to `out`, a stream at
    // the start of an empty file; empty on success, otherwise the reason.
    // Notes about what could not be kept go to warnings().
    virtual std::string encode(std::FILE* out) = 0;

    Pixels& pixels() { return m_pixels; }
    const std::vector<std::string>& warnings() const { return m_warnings; }

protected:
    // An ICC profile describes one kind of colour: a gray one cannot stay
    // with the RGB pixels a gray picture becomes. True when `profile` may go
    // with the pixels as they are now; otherwise it notes why it is left out.
    [[nodiscard]] bool profileFits(std::span<const std::uint8_t> profile);

    Pixels m_pixels;
    std::vector<std::string> m_warnings;
};
