/*
 * Picks a file's format from its opening bytes and makes the matching reader and writer. It also
 * gives subclasses two shared helpers. One leaves a gray ICC profile out of the RGB result and
 * records a warning. The other gives the layout that corrected rows are written in.
 */
#include "apply/picture_file.h"

#include "apply/jpeg_picture.h"
#include "apply/png_picture.h"
#include "apply/tiff_picture.h"

#include <algorithm>
#include <array>

namespace {

bool startsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> prefix)
{
    // A start shorter than the prefix never matches, so a file of two bytes is Unknown.
    return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

// Where an ICC profile's header names the colour space of the device side.
constexpr std::size_t kProfileColorSpace = 16;

} // namespace

PictureFormat PictureFile::formatOf(std::span<const std::uint8_t> start)
{
    static constexpr std::array<std::uint8_t, 8> png = {0x89, 'P',  'N',  'G',
                                                        '\r', '\n', 0x1a, '\n'};
    // Classic TIFF has 42 after the byte-order mark and BigTIFF has 43; both byte orders are
    // accepted.
    static constexpr std::array<std::uint8_t, 4> tiffLittle = {'I', 'I', 42, 0};
    static constexpr std::array<std::uint8_t, 4> tiffBig = {'M', 'M', 0, 42};
    static constexpr std::array<std::uint8_t, 4> bigTiffLittle = {'I', 'I', 43, 0};
    static constexpr std::array<std::uint8_t, 4> bigTiffBig = {'M', 'M', 0, 43};
    // A JPEG starts with the SOI marker and the 0xff of the next marker.
    static constexpr std::array<std::uint8_t, 3> jpeg = {0xff, 0xd8, 0xff};
    if (startsWith(start, png))
        return PictureFormat::Png;
    if (startsWith(start, tiffLittle) || startsWith(start, tiffBig) ||
        startsWith(start, bigTiffLittle) || startsWith(start, bigTiffBig))
        return PictureFormat::Tiff;
    if (startsWith(start, jpeg))
        return PictureFormat::Jpeg;
    return PictureFormat::Unknown;
}

std::unique_ptr<PictureFile> PictureFile::forFormat(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Png:
        return std::make_unique<PngPicture>();
    case PictureFormat::Tiff:
        return std::make_unique<TiffPicture>();
    case PictureFormat::Jpeg:
        return std::make_unique<JpegPicture>();
    case PictureFormat::Unknown:
        break;
    }
    return nullptr;
}

const char* PictureFile::nameOf(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Png:
        return "PNG";
    case PictureFormat::Tiff:
        return "TIFF";
    case PictureFormat::Jpeg:
        return "JPEG";
    case PictureFormat::Unknown:
        break;
    }
    return "unknown";
}

bool PictureFile::profileFits(std::span<const std::uint8_t> profile)
{
    static constexpr std::array<std::uint8_t, 4> gray = {'G', 'R', 'A', 'Y'};
    // The profile needs more than 20 bytes, with GRAY at offset 16. An empty profile, or one for
    // any other colour space, fits without a warning.
    const bool grayProfile = profile.size() > kProfileColorSpace + gray.size() &&
                             startsWith(profile.subspan(kProfileColorSpace), gray);
    if (grayProfile) {
        m_warnings.emplace_back(
            "its gray ICC profile does not describe the RGB result and was left out");
        return false;
    }
    return true;
}

Pixels PictureFile::writtenLayout() const
{
    Pixels written;
    written.width = m_layout.width;
    written.height = m_layout.height;
    // Always three colour channels, with the original's extra channels and depth.
    written.colorChannels = 3;
    written.extraChannels = m_layout.extraChannels;
    written.bitDepth = m_layout.bitDepth;
    return written;
}
