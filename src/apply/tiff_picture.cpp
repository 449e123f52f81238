/*
 * Reads a TIFF through libtiff into the command's pixel layout, then writes the corrected rows out
 * as a new single-picture TIFF. libtiff does its input and output through the Stream callbacks,
 * which keep track of place and size themselves so that seeks to the current place cost no system
 * call. open checks the layout, records it and chooses how rows are fetched: contiguous strips go
 * scanline by scanline, while separate-plane strips and tiles go through a chunk buffer that
 * fillChunk refills. readTags copies the tags worth keeping and writeTags sets them again in
 * startWriting. Error text comes from libtiff's global handler into a thread_local string, which
 * each step clears first.
 */
#include "apply/tiff_picture.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>
#include <mutex>
#include <sys/stat.h>
#include <tiffio.h>

namespace {

// libtiff's last complaint about the file at hand. Warnings (tags it does
// not know, say) are no reason to refuse a picture and are not shown.
thread_local std::string g_lastError;

// Error handler for libtiff: it formats the message into g_lastError, cut to 511 characters by the
// fixed buffer.
void keepError(const char*, const char* format, va_list arguments)
{
    char text[512];
    std::vsnprintf(text, sizeof text, format, arguments);
    g_lastError = text;
}

// libtiff's handlers are process-wide, so they are set once, however many pictures or threads come
// through here. With a null warning handler, libtiff drops its warnings.
void installHandlers()
{
    static std::once_flag once;
    std::call_once(once, [] {
        TIFFSetErrorHandler(keepError);
        TIFFSetWarningHandler(nullptr);
    });
}

// Adds libtiff's message in parentheses when there is one; when there is none, `what` comes back
// alone.
std::string withLibraryReason(const std::string& what)
{
    return g_lastError.empty() ? what : what + " (" + g_lastError + ")";
}

// Closes the input file with fclose when its holder lets it go.
struct FileCloser
{
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// A strip is read from the stream's buffer of this size; a new one takes
// one system call.
constexpr std::size_t kStreamBuffer = std::size_t(1) << 20;

// Closes a TIFF with TIFFClose when its TiffHandle lets it go.
struct TiffCloser
{
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
using TiffHandle = std::unique_ptr<TIFF, TiffCloser>;

// Text tags copied from the source and set on the written file again as they came.
constexpr std::array<std::uint32_t, 10> kTextTags = {
    TIFFTAG_DOCUMENTNAME, TIFFTAG_IMAGEDESCRIPTION, TIFFTAG_MAKE,     TIFFTAG_MODEL,
    TIFFTAG_PAGENAME,     TIFFTAG_SOFTWARE,         TIFFTAG_DATETIME, TIFFTAG_ARTIST,
    TIFFTAG_HOSTCOMPUTER, TIFFTAG_COPYRIGHT,
};
// Tags whose values are copied as raw bytes with their length and written back unchanged.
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
        // A listed compression is kept only where this libtiff build has its codec; otherwise the
        // written file falls back to Deflate.
        return TIFFIsCODECConfigured(compression) != 0;
    default:
        return false;
    }
}

// The compressions that may carry a horizontal predictor in startWriting.
bool takesPredictor(std::uint16_t compression)
{
    return compression == COMPRESSION_LZW || compression == COMPRESSION_ADOBE_DEFLATE ||
           compression == COMPRESSION_DEFLATE || compression == COMPRESSION_ZSTD ||
           compression == COMPRESSION_LZMA;
}

// Reads into `tags` what the written file keeps: byte order and BigTIFF form, compression and
// predictor, the kinds of extra samples, orientation, resolution, the ICC profile and the blob and
// text tags. An optional tag missing from the file leaves its field untouched. `length` and `data`
// are reused for each counted tag.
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

// libtiff reads the picture and writes the result through a stdio stream
// with a large buffer: it asks for a strip at a time, a few kilobytes, and
// seeks before each, which a stream serves without a system call when the
// place is where it already is. The stream's place and the file's end are
// kept here, so that such a seek does not flush what is buffered.
struct Stream
{
    // The stdio stream itself; nothing here closes it.
    std::FILE* file = nullptr;
    // Where the stream is, as libtiff sees it; every read, write and seek keeps it in step.
    toff_t position = 0;
    // The file's end: its size when reading, the furthest byte written when writing.
    toff_t end = 0;
};

// Reads through stdio and moves the tracked place only by what was actually read, so a short read
// at the end keeps it true.
tmsize_t streamRead(thandle_t handle, void* buffer, tmsize_t size)
{
    auto* stream = static_cast<Stream*>(handle);
    const std::size_t read = std::fread(buffer, 1, std::size_t(size), stream->file);
    stream->position += read;
    return tmsize_t(read);
}

// Writes through stdio. The end grows only when writing goes past it, so rewriting earlier bytes
// leaves it where it was.
tmsize_t streamWrite(thandle_t handle, void* buffer, tmsize_t size)
{
    auto* stream = static_cast<Stream*>(handle);
    const std::size_t written = std::fwrite(buffer, 1, std::size_t(size), stream->file);
    stream->position += written;
    stream->end = std::max(stream->end, stream->position);
    return tmsize_t(written);
}

// Works out the target from the tracked place and end, and calls fseeko only when the target
// differs from the current place, so a seek to where the stream already is touches neither its
// buffer nor the system. At place 4096, for example, SEEK_CUR by 0 gives 4096 and no call. A
// target beyond off_t's range, or a failed fseeko, returns toff_t(-1).
toff_t streamSeek(thandle_t handle, toff_t offset, int whence)
{
    auto* stream = static_cast<Stream*>(handle);
    const toff_t target = whence == SEEK_SET   ? offset
                          : whence == SEEK_CUR ? stream->position + offset
                                               : stream->end + offset;
    if (target != stream->position) {
        if (target > toff_t(std::numeric_limits<off_t>::max()) ||
            fseeko(stream->file, off_t(target), SEEK_SET) != 0)
            return toff_t(-1);
        stream->position = target;
    }
    return target;
}

// libtiff's close leaves the file open: the input stream belongs to Handles and the output stream
// to the caller.
int streamClose(thandle_t)
{
    return 0;
}

// Answers from the tracked end instead of asking the file, so writes not yet flushed still count.
toff_t streamSize(thandle_t handle)
{
    return static_cast<Stream*>(handle)->end;
}

// Refuses mapping, so libtiff reads the file through streamRead.
int noMap(thandle_t, void**, toff_t*)
{
    return 0;
}
void noUnmap(thandle_t, void*, toff_t) {}

// Sets on the writer the kept tags that the source had, and the profile only when `withProfile` is
// true and the profile is not empty.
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

// One picture's libtiff state. Members are destroyed in reverse order: the writer and reader close
// first, while the streams and file they use still exist, and the buffer goes last.
struct TiffPicture::Handles
{
    std::vector<char> buffer; // the file's, so it goes after it
    std::unique_ptr<std::FILE, FileCloser> file;
    Stream in;
    Stream out;
    TiffHandle reader;
    TiffHandle writer;
};

// Handles live on the heap because libtiff keeps pointers to the streams inside them.
TiffPicture::TiffPicture() : m_handles(std::make_unique<Handles>()) {}

TiffPicture::~TiffPicture() = default;

std::string TiffPicture::open(const std::string& path)
{
    installHandlers();
    // Cleared so that a message left on this thread by an earlier picture is not attached to this
    // one.
    g_lastError.clear();
    // Read, not mapped: the pages of a mapped file would count as the
    // process's memory, the whole picture's worth of them by the end.
    Handles& h = *m_handles;
    h.file.reset(std::fopen(path.c_str(), "rb"));
    struct stat status
    {
    };
    // fstat gives the file's size, which becomes the input stream's end for SEEK_END and for
    // streamSize.
    if (!h.file || ::fstat(::fileno(h.file.get()), &status) != 0)
        return "cannot be opened";
    // The C library takes the size only with a buffer given.
    h.buffer.resize(kStreamBuffer);
    std::setvbuf(h.file.get(), h.buffer.data(), _IOFBF, h.buffer.size());
    h.in = Stream{h.file.get(), 0, toff_t(status.st_size)};
    // Mode "rm" reads without mapping the file.
    h.reader.reset(TIFFClientOpen(path.c_str(), "rm", &h.in, streamRead, streamWrite, streamSeek,
                                  streamClose, streamSize, noMap, noUnmap));
    TIFF* tiff = h.reader.get();
    if (!tiff)
        return withLibraryReason("is not a readable TIFF picture");
    // The writer writes a single directory, so a file with several is refused up front.
    if (TIFFNumberOfDirectories(tiff) > 1)
        return "holds several pictures; only single-picture TIFF files are corrected";
    // The tags must be read before the layout, because readLayout looks at m_tags.compression.
    readTags(tiff, m_tags);
    const std::string layout = readLayout();
    if (!layout.empty())
        return layout;
    std::uint16_t planar = PLANARCONFIG_CONTIG;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
    // With one channel, separate planes lay out their rows the same as contiguous ones, so
    // separate planes count only when there are several channels.
    m_planes = planar == PLANARCONFIG_SEPARATE && m_layout.channels() > 1;
    m_tiled = TIFFIsTiled(tiff) != 0;
    if (m_tiled) {
        std::uint32_t tileWidth = 0;
        TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &tileWidth);
        // A tile's length becomes the chunk's row count, and m_piece holds one tile as libtiff
        // decodes it.
        TIFFGetField(tiff, TIFFTAG_TILELENGTH, &m_chunkRows);
        if (tileWidth == 0 || m_chunkRows == 0)
            return "has tiles of no size";
        m_piece.resize(std::size_t(TIFFTileSize64(tiff)));
    } else {
        const std::size_t lineBytes = std::size_t(TIFFScanlineSize64(tiff));
        // A separate plane's line holds one sample per pixel. For 8-bit RGB 100 pixels wide, for
        // example, that is 300 bytes contiguous and 100 bytes per plane line.
        const std::size_t expected =
            m_planes ? m_layout.rowBytes() / std::size_t(m_layout.channels()) : m_layout.rowBytes();
        if (lineBytes != expected)
            return "has an unexpected row layout";
        if (m_planes) {
            // Separate planes are read one strip per plane at a time; the strip's row count is
            // capped at the picture's height.
            TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &m_chunkRows);
            m_chunkRows = std::min(m_chunkRows, std::uint32_t(m_layout.height));
            m_piece.resize(std::size_t(TIFFStripSize64(tiff)));
        }
    }
    if (m_chunkRows) {
        m_chunk = m_layout;
        m_chunk.height = int(std::min(m_chunkRows, std::uint32_t(m_layout.height)));
        if (!m_chunk.allocate())
            return Pixels::kTooLarge;
        // Row `height` lies outside every chunk, so the first readRows call fills one: in a
        // 1000-row picture, row 0 is below 1000, which triggers fillChunk.
        m_chunkFirst = std::uint32_t(m_layout.height); // nothing read yet
    }
    return {};
}

// Checks that the picture is unsigned 8- or 16-bit RGB or gray of a usable size and records that
// in m_layout. For any other kind it returns a reason and leaves m_layout as it was.
std::string TiffPicture::readLayout()
{
    TIFF* tiff = m_handles->reader.get();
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
    // Sizes must fit Pixels' int fields, and the samples must include the colour ones. Any samples
    // beyond those become extra channels: 4 samples of RGB give 1 extra.
    if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff || samples < color)
        return "has an impossible size or sample count";
    m_layout.width = int(width);
    m_layout.height = int(height);
    m_layout.colorChannels = color;
    m_layout.extraChannels = samples - color;
    m_layout.bitDepth = bits;
    return {};
}

// Copies band.height rows into the band, starting at m_nextRow and moving m_nextRow on row by row.
std::string TiffPicture::readRows(Pixels& band)
{
    g_lastError.clear();
    TIFF* tiff = m_handles->reader.get();
    const std::size_t rowBytes = band.rowBytes();
    for (int y = 0; y < band.height; ++y, ++m_nextRow) {
        // Without a chunk row count, rows come straight from libtiff one scanline at a time,
        // always in increasing order since m_nextRow never goes back.
        if (!m_chunkRows) {
            if (TIFFReadScanline(tiff, band.row(y), m_nextRow, 0) < 0)
                return withLibraryReason("is damaged or cut short");
            continue;
        }
        // A row outside the buffered chunk loads the chunk that holds it. With 64-row chunks, for
        // example, row 130 loads rows 128 to 191 and is copied from chunk row 2.
        if (m_nextRow < m_chunkFirst || m_nextRow >= m_chunkFirst + std::uint32_t(m_chunk.height)) {
            const std::string reason = fillChunk(m_nextRow);
            if (!reason.empty())
                return reason;
        }
        std::memcpy(band.row(y), m_chunk.row(int(m_nextRow - m_chunkFirst)), rowBytes);
    }
    return {};
}

// Loads the chunk of rows that holds `y`. The chunk starts at `y` rounded down to a multiple of
// m_chunkRows, and the last one is cut at the picture's bottom: for 1000 rows in chunks of 256 and
// y = 800, the chunk starts at 768 with a height of 232. m_chunk's bytes stay sized for a full
// chunk.
std::string TiffPicture::fillChunk(std::uint32_t y)
{
    const std::uint32_t first = y - y % m_chunkRows;
    m_chunkFirst = first;
    m_chunk.height = int(std::min(m_chunkRows, std::uint32_t(m_layout.height) - first));
    return m_tiled ? readTileRow(first) : readStripPlanes(first);
}

// One strip of each plane, its samples put side by side.
std::string TiffPicture::readStripPlanes(std::uint32_t first)
{
    TIFF* tiff = m_handles->reader.get();
    const std::size_t size = m_layout.bytesPerSample();
    const std::size_t step = size * std::size_t(m_layout.channels());
    const std::size_t planeRow = size * std::size_t(m_layout.width);
    for (int sample = 0; sample < m_layout.channels(); ++sample) {
        // The strip of this plane that holds row `first`; here chunk rows match rows per strip, so
        // `first` starts a strip.
        const std::uint32_t strip = TIFFComputeStrip(tiff, first, std::uint16_t(sample));
        const tmsize_t read = TIFFReadEncodedStrip(
            tiff, strip, m_piece.data(), tmsize_t(planeRow * std::size_t(m_chunk.height)));
        // A strip that comes back short is refused, so old bytes are never left in the chunk.
        if (read < tmsize_t(planeRow * std::size_t(m_chunk.height)))
            return withLibraryReason("is damaged or cut short");
        for (int row = 0; row < m_chunk.height; ++row) {
            const std::uint8_t* from = m_piece.data() + planeRow * std::size_t(row);
            // Interleaves the samples: sample s of pixel x lands at x times the pixel size plus s
            // times the sample size. For 16-bit RGB, green of pixel 3 lands at 3 times 6 plus 2,
            // byte 20.
            std::uint8_t* to = m_chunk.row(row) + size * std::size_t(sample);
            for (int x = 0; x < m_layout.width; ++x, to += step, from += size)
                std::memcpy(to, from, size);
        }
    }
    return {};
}

// The tiles across the picture at `first`, each plane's where the samples
// lie in planes; the tiles' parts beyond the picture's edges are left out.
std::string TiffPicture::readTileRow(std::uint32_t first)
{
    TIFF* tiff = m_handles->reader.get();
    std::uint32_t tileWidth = 0;
    TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &tileWidth);
    const std::size_t size = m_layout.bytesPerSample();
    const std::size_t pixelBytes = size * std::size_t(m_layout.channels());
    const int planes = m_planes ? m_layout.channels() : 1;
    const std::size_t tilePixel = m_planes ? size : pixelBytes;
    // Steps across the picture one tile width at a time, and the last tile's columns are cut at
    // the right edge: 1000 pixels in 256-wide tiles give 232 columns for the tile at 768.
    for (std::uint32_t x = 0; x < std::uint32_t(m_layout.width); x += tileWidth) {
        const std::uint32_t columns = std::min(tileWidth, std::uint32_t(m_layout.width) - x);
        for (int plane = 0; plane < planes; ++plane) {
            if (TIFFReadTile(tiff, m_piece.data(), x, first, 0, std::uint16_t(plane)) < 0)
                return withLibraryReason("is damaged or cut short");
            for (int row = 0; row < m_chunk.height; ++row) {
                // Tile rows lie a full tile width apart, padding included, however many of their
                // columns are kept.
                const std::uint8_t* from =
                    m_piece.data() + tilePixel * tileWidth * std::size_t(row);
                // Each tile's pixels start at column x of the chunk row, and a plane's samples
                // start at their offset within the pixel.
                std::uint8_t* to = m_chunk.row(row) + pixelBytes * x + size * std::size_t(plane);
                if (!m_planes) {
                    std::memcpy(to, from, pixelBytes * columns);
                    continue;
                }
                for (std::uint32_t c = 0; c < columns; ++c, to += pixelBytes, from += size)
                    std::memcpy(to, from, size);
            }
        }
    }
    return {};
}

// Opens the writer on `out` and sets the header and the kept tags. The mode keeps the source's
// byte order and adds BigTIFF where the source was one.
std::string TiffPicture::startWriting(std::FILE* out)
{
    installHandlers();
    g_lastError.clear();
    const std::string mode =
        std::string("w") + (m_tags.bigEndian ? "b" : "l") + (m_tags.bigTiff ? "8" : "");
    // `out` is taken to be at the start of an empty file, so place and end both begin at 0.
    m_handles->out = Stream{out, 0, 0};
    m_handles->writer.reset(TIFFClientOpen("picture", mode.c_str(), &m_handles->out, streamRead,
                                           streamWrite, streamSeek, streamClose, streamSize, noMap,
                                           noUnmap));
    TIFF* t = m_handles->writer.get();
    if (!t)
        return withLibraryReason("cannot be written as TIFF");
    const Pixels written = writtenLayout();
    const std::uint16_t compression = keepsCompression(m_tags.compression)
                                          ? m_tags.compression
                                          : std::uint16_t(COMPRESSION_ADOBE_DEFLATE);
    TIFFSetField(t, TIFFTAG_IMAGEWIDTH, std::uint32_t(written.width));
    TIFFSetField(t, TIFFTAG_IMAGELENGTH, std::uint32_t(written.height));
    TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, std::uint16_t(written.bitDepth));
    TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, std::uint16_t(written.channels()));
    TIFFSetField(t, TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_UINT);
    // Written samples are always RGB and contiguous, whatever the source had.
    TIFFSetField(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(t, TIFFTAG_COMPRESSION, compression);
    // A predictor is set only where the compression takes one and the source's predictor did not
    // read as 1, which means none.
    if (takesPredictor(compression) && m_tags.predictor != 1)
        TIFFSetField(t, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
    if (written.extraChannels > 0) {
        // The source's kinds of extra samples, padded with unspecified ones or trimmed to the
        // written count; with no tag and one extra channel this gives one unspecified entry.
        std::vector<std::uint16_t> extra = m_tags.extraSamples;
        extra.resize(std::size_t(written.extraChannels), EXTRASAMPLE_UNSPECIFIED);
        TIFFSetField(t, TIFFTAG_EXTRASAMPLES, std::uint16_t(extra.size()), extra.data());
    }
    // The strip height is left to libtiff's default for this layout.
    TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(t, 0));
    writeTags(t, m_tags, profileFits(m_tags.profile));
    return {};
}

// Writes rows numbered by m_nextWritten, which only grows, so the bands must come top to bottom.
std::string TiffPicture::writeRows(Pixels& band)
{
    g_lastError.clear();
    TIFF* t = m_handles->writer.get();
    for (int y = 0; y < band.height; ++y, ++m_nextWritten) {
        // The predictor works on the row in place.
        if (TIFFWriteScanline(t, band.row(y), m_nextWritten, 0) < 0)
            return withLibraryReason("cannot be written as TIFF");
    }
    return {};
}

std::string TiffPicture::finishWriting()
{
    g_lastError.clear();
    TIFF* t = m_handles->writer.get();
    // Both the directory and the flush must succeed. The writer is closed either way, and any
    // complaint made while closing also reaches the reason.
    const bool written = TIFFWriteDirectory(t) && TIFFFlush(t) == 1;
    m_handles->writer.reset();
    if (!written)
        return withLibraryReason("cannot be written as TIFF");
    return {};
}

// Ends a write that will not be finished; unlike finishWriting, it writes no directory.
void TiffPicture::stopWriting()
{
    // Closing flushes what libtiff holds into the stream, which is still
    // open here and is thrown away with the unfinished file.
    m_handles->writer.reset();
}
