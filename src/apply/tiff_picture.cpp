#include "apply/tiff_picture.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <tiffio.h>

namespace {

// libtiff's last complaint about the file at hand. Warnings (tags it does
// not know, say) are no reason to refuse a picture and are not shown.
thread_local std::string g_lastError;

void keepError(const char*, const char* format, va_list arguments)
{
    char text[512];
    std::vsnprintf(text, sizeof text, format, arguments);
    g_lastError = text;
}

void installHandlers()
{
    static std::once_flag once;
    std::call_once(once, [] {
        TIFFSetErrorHandler(keepError);
        TIFFSetWarningHandler(nullptr);
    });
}

std::string withLibraryReason(const std::string& what)
{
    return g_lastError.empty() ? what : what + " (" + g_lastError + ")";
}

struct TiffCloser
{
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
using TiffHandle = std::unique_ptr<TIFF, TiffCloser>;

constexpr std::array<std::uint32_t, 10> kTextTags = {
    TIFFTAG_DOCUMENTNAME, TIFFTAG_IMAGEDESCRIPTION, TIFFTAG_MAKE,     TIFFTAG_MODEL,
    TIFFTAG_PAGENAME,     TIFFTAG_SOFTWARE,         TIFFTAG_DATETIME, TIFFTAG_ARTIST,
    TIFFTAG_HOSTCOMPUTER, TIFFTAG_COPYRIGHT,
};
constexpr std::array<std::uint32_t, 2> kBlobTags = {TIFFTAG_XMLPACKET, TIFFTAG_PHOTOSHOP};

// The compressions written again as they came; others (JPEG, fax codes)
// would change the pixels or cannot hold them, and become Deflate.
bool keepsCompression(std::uint16_t compression)
{
    switch (compression) {
    case COMPRESSION_NONE:
    case COMPRESSION_LZW:
    case COMPRESSION_ADOBE_DEFLATE:
    case COMPRESSION_DEFLATE:
    case COMPRESSION_PACKBITS:
    case COMPRESSION_ZSTD:
    case COMPRESSION_LZMA:
        return TIFFIsCODECConfigured(compression) != 0;
    default:
        return false;
    }
}

bool takesPredictor(std::uint16_t compression)
{
    return compression == COMPRESSION_LZW || compression == COMPRESSION_ADOBE_DEFLATE ||
           compression == COMPRESSION_DEFLATE || compression == COMPRESSION_ZSTD ||
           compression == COMPRESSION_LZMA;
}

void readTags(TIFF* tiff, TiffPicture::Tags& tags)
{
    tags.bigEndian = TIFFIsBigEndian(tiff) != 0;
    tags.bigTiff = TIFFIsBigTIFF(tiff) != 0;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &tags.compression);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PREDICTOR, &tags.predictor);
    std::uint16_t count = 0;
    std::uint16_t* extra = nullptr;
    if (TIFFGetField(tiff, TIFFTAG_EXTRASAMPLES, &count, &extra) && extra)
        tags.extraSamples.assign(extra, extra + count);
    std::uint16_t orientation = 0;
    if (TIFFGetField(tiff, TIFFTAG_ORIENTATION, &orientation))
        tags.orientation = orientation;
    float resolution = 0;
    if (TIFFGetField(tiff, TIFFTAG_XRESOLUTION, &resolution))
        tags.xResolution = resolution;
    if (TIFFGetField(tiff, TIFFTAG_YRESOLUTION, &resolution))
        tags.yResolution = resolution;
    std::uint16_t unit = 0;
    if (TIFFGetField(tiff, TIFFTAG_RESOLUTIONUNIT, &unit))
        tags.resolutionUnit = unit;
    std::uint32_t length = 0;
    void* data = nullptr;
    if (TIFFGetField(tiff, TIFFTAG_ICCPROFILE, &length, &data) && data)
        tags.profile.assign(static_cast<std::uint8_t*>(data),
                            static_cast<std::uint8_t*>(data) + length);
    for (const std::uint32_t tag : kBlobTags) {
        if (TIFFGetField(tiff, tag, &length, &data) && data)
            tags.blobs[tag].assign(static_cast<std::uint8_t*>(data),
                                   static_cast<std::uint8_t*>(data) + length);
    }
    for (const std::uint32_t tag : kTextTags) {
        char* text = nullptr;
        if (TIFFGetField(tiff, tag, &text) && text)
            tags.texts[tag] = text;
    }
}

// libtiff writes the result through the stream it is given; it seeks back
// to fill in where the directory lies.
tmsize_t streamRead(thandle_t handle, void* buffer, tmsize_t size)
{
    return tmsize_t(std::fread(buffer, 1, std::size_t(size), static_cast<std::FILE*>(handle)));
}

tmsize_t streamWrite(thandle_t handle, void* buffer, tmsize_t size)
{
    return tmsize_t(std::fwrite(buffer, 1, std::size_t(size), static_cast<std::FILE*>(handle)));
}

toff_t streamSeek(thandle_t handle, toff_t offset, int whence)
{
    auto* stream = static_cast<std::FILE*>(handle);
    if (std::fseek(stream, long(offset), whence) != 0)
        return toff_t(-1);
    return toff_t(std::ftell(stream));
}

int streamClose(thandle_t)
{
    return 0;
}

toff_t streamSize(thandle_t handle)
{
    auto* stream = static_cast<std::FILE*>(handle);
    const long here = std::ftell(stream);
    std::fseek(stream, 0, SEEK_END);
    const long size = std::ftell(stream);
    std::fseek(stream, here, SEEK_SET);
    return toff_t(size);
}

int noMap(thandle_t, void**, toff_t*)
{
    return 0;
}
void noUnmap(thandle_t, void*, toff_t) {}

void writeTags(TIFF* tiff, const TiffPicture::Tags& tags, bool withProfile)
{
    if (tags.orientation)
        TIFFSetField(tiff, TIFFTAG_ORIENTATION, *tags.orientation);
    if (tags.xResolution)
        TIFFSetField(tiff, TIFFTAG_XRESOLUTION, *tags.xResolution);
    if (tags.yResolution)
        TIFFSetField(tiff, TIFFTAG_YRESOLUTION, *tags.yResolution);
    if (tags.resolutionUnit)
        TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, *tags.resolutionUnit);
    if (withProfile && !tags.profile.empty())
        TIFFSetField(tiff, TIFFTAG_ICCPROFILE, std::uint32_t(tags.profile.size()),
                     tags.profile.data());
    for (const auto& [tag, blob] : tags.blobs)
        TIFFSetField(tiff, tag, std::uint32_t(blob.size()), blob.data());
    for (const auto& [tag, text] : tags.texts)
        TIFFSetField(tiff, tag, text.c_str());
}

} // namespace

std::string TiffPicture::read(const std::string& path)
{
    installHandlers();
    g_lastError.clear();
    TiffHandle tiff(TIFFOpen(path.c_str(), "r"));
    if (!tiff)
        return withLibraryReason("is not a readable TIFF picture");
    if (TIFFNumberOfDirectories(tiff.get()) > 1)
        return "holds several pictures; only single-picture TIFF files are corrected";
    if (TIFFIsTiled(tiff.get()))
        return "is a tiled TIFF; only TIFF pictures in strips are corrected";
    readTags(tiff.get(), m_tags);
    const std::string layout = readLayout(tiff.get());
    if (!layout.empty())
        return layout;
    std::uint16_t planar = PLANARCONFIG_CONTIG;
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_PLANARCONFIG, &planar);
    return readSamples(tiff.get(), planar);
}

std::string TiffPicture::readLayout(void* handle)
{
    TIFF* tiff = static_cast<TIFF*>(handle);
    std::uint32_t width = 0, height = 0;
    std::uint16_t bits = 0, samples = 0, photometric = 0, format = SAMPLEFORMAT_UINT;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLEFORMAT, &format);
    if (!TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric))
        return "does not say how its samples make colours";
    if (photometric == PHOTOMETRIC_SEPARATED)
        return "is a CMYK picture; only RGB and gray pictures are corrected";
    if (photometric == PHOTOMETRIC_YCBCR && m_tags.compression == COMPRESSION_JPEG) {
        // libtiff turns JPEG's YCbCr back into RGB itself.
        TIFFSetField(tiff, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
        photometric = PHOTOMETRIC_RGB;
    }
    if (photometric != PHOTOMETRIC_RGB && photometric != PHOTOMETRIC_MINISBLACK)
        return "is neither an RGB nor a gray picture";
    if ((bits != 8 && bits != 16) || format != SAMPLEFORMAT_UINT)
        return "has samples of " + std::to_string(bits) +
               " bits or not whole numbers; only 8 and 16 bits are corrected";
    const int color = photometric == PHOTOMETRIC_RGB ? 3 : 1;
    if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff || samples < color)
        return "has an impossible size or sample count";
    m_pixels.width = int(width);
    m_pixels.height = int(height);
    m_pixels.colorChannels = color;
    m_pixels.extraChannels = samples - color;
    m_pixels.bitDepth = bits;
    return {};
}

std::string TiffPicture::readSamples(void* handle, std::uint16_t planar)
{
    TIFF* tiff = static_cast<TIFF*>(handle);
    const std::size_t lineBytes = std::size_t(TIFFScanlineSize64(tiff));
    const bool planes = planar == PLANARCONFIG_SEPARATE && m_pixels.channels() > 1;
    const std::size_t expected =
        planes ? m_pixels.rowBytes() / std::size_t(m_pixels.channels()) : m_pixels.rowBytes();
    if (lineBytes != expected)
        return "has an unexpected row layout";
    if (!m_pixels.allocate())
        return Pixels::kTooLarge;
    if (!planes) {
        for (int y = 0; y < m_pixels.height; ++y) {
            if (TIFFReadScanline(tiff, m_pixels.row(y), std::uint32_t(y), 0) < 0)
                return withLibraryReason("is damaged or cut short");
        }
        return {};
    }
    // One plane per sample: each row is read sample by sample and interleaved.
    std::vector<std::uint8_t> line(lineBytes);
    const std::size_t size = m_pixels.bytesPerSample();
    const std::size_t step = size * std::size_t(m_pixels.channels());
    for (int sample = 0; sample < m_pixels.channels(); ++sample) {
        for (int y = 0; y < m_pixels.height; ++y) {
            if (TIFFReadScanline(tiff, line.data(), std::uint32_t(y), std::uint16_t(sample)) < 0)
                return withLibraryReason("is damaged or cut short");
            std::uint8_t* to = m_pixels.row(y) + size * std::size_t(sample);
            for (int x = 0; x < m_pixels.width; ++x, to += step)
                std::memcpy(to, line.data() + size * std::size_t(x), size);
        }
    }
    return {};
}

std::string TiffPicture::encode(std::FILE* out)
{
    installHandlers();
    g_lastError.clear();
    const std::string mode =
        std::string("w") + (m_tags.bigEndian ? "b" : "l") + (m_tags.bigTiff ? "8" : "");
    TiffHandle tiff(TIFFClientOpen("picture", mode.c_str(), out, streamRead, streamWrite,
                                   streamSeek, streamClose, streamSize, noMap, noUnmap));
    if (!tiff)
        return withLibraryReason("cannot be written as TIFF");
    TIFF* t = tiff.get();
    const std::uint16_t compression = keepsCompression(m_tags.compression)
                                          ? m_tags.compression
                                          : std::uint16_t(COMPRESSION_ADOBE_DEFLATE);
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, std::uint32_t(m_pixels.width));
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, std::uint32_t(m_pixels.height));
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, std::uint16_t(m_pixels.bitDepth));
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, std::uint16_t(m_pixels.channels()));
    TIFFSetField(t, TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_UINT);
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC,
                 m_pixels.colorChannels == 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK);
    TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(t, TIFFTAG_COMPRESSION, compression);
    if (takesPredictor(compression) && m_tags.predictor != 1)
        TIFFSetField(t, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
    if (m_pixels.extraChannels > 0) {
        std::vector<std::uint16_t> extra = m_tags.extraSamples;
        extra.resize(std::size_t(m_pixels.extraChannels), EXTRASAMPLE_UNSPECIFIED);
        TIFFSetField(t, TIFFTAG_EXTRASAMPLES, std::uint16_t(extra.size()), extra.data());
    }
    TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(t, 0));
    writeTags(t, m_tags, profileFits(m_tags.profile));
    for (int y = 0; y < m_pixels.height; ++y) {
        if (TIFFWriteScanline(t, m_pixels.row(y), std::uint32_t(y), 0) < 0)
            return withLibraryReason("cannot be written as TIFF");
    }
    if (!TIFFWriteDirectory(t) || TIFFFlush(t) != 1)
        return withLibraryReason("cannot be written as TIFF");
    return {};
}
