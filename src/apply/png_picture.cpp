/*
 * Reads a PNG through libpng into the command's pixel layout, then writes the corrected rows back
 * out as a new PNG that keeps the file's descriptive chunks. open sets up the reader and its
 * transforms. readRows then hands out bands in order, taking them from a whole copy for interlaced
 * files, and finishReading collects the chunks that follow the image data. startWriting, writeRows
 * and finishWriting do the same steps in turn on the writer. Both libpng structs live in one
 * Library, and each libpng call that may fail runs inside pngGuarded, which leaves its message in
 * that side's reason string.
 */
#include "apply/png_picture.h"

#include "apply/png_guard.h"

#include <bit>
#include <cstdio>
#include <cstring>
#include <png.h>

namespace {

// Deleter that closes the file with fclose when its unique_ptr lets it go.
struct FileCloser
{
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Copies the chunks libpng has parsed into `info` over to `chunks`; a chunk that is absent leaves
// its field as it was. It runs outside pngGuarded, so it may build strings and vectors. Text
// fields that libpng leaves null become empty strings.
void readChunks(png_structp png, png_infop info, PngPicture::Chunks& chunks)
{
    png_charp name = nullptr;
    int compression = 0;
    png_bytep profile = nullptr;
    png_uint_32 length = 0;
    if (png_get_iCCP(png, info, &name, &compression, &profile, &length) == PNG_INFO_iCCP) {
        chunks.profileName = name;
        chunks.profile.assign(profile, profile + length);
    }
    int intent = 0;
    if (png_get_sRGB(png, info, &intent) == PNG_INFO_sRGB)
        chunks.renderingIntent = intent;
    png_fixed_point gamma = 0;
    if (png_get_gAMA_fixed(png, info, &gamma) == PNG_INFO_gAMA)
        chunks.gamma = std::uint32_t(gamma);
    // cHRM comes in the order libpng gives it: white x and y, then red, green and blue x and y,
    // all in the same fixed-point form as gamma.
    png_fixed_point c[8]{};
    if (png_get_cHRM_fixed(png, info, &c[0], &c[1], &c[2], &c[3], &c[4], &c[5], &c[6], &c[7]) ==
        PNG_INFO_cHRM) {
        PngPicture::Chromaticities values;
        values.white[0] = std::uint32_t(c[0]), values.white[1] = std::uint32_t(c[1]);
        values.red[0] = std::uint32_t(c[2]), values.red[1] = std::uint32_t(c[3]);
        values.green[0] = std::uint32_t(c[4]), values.green[1] = std::uint32_t(c[5]);
        values.blue[0] = std::uint32_t(c[6]), values.blue[1] = std::uint32_t(c[7]);
        chunks.chromaticities = values;
    }
    png_uint_32 x = 0, y = 0;
    int unit = 0;
    if (png_get_pHYs(png, info, &x, &y, &unit) == PNG_INFO_pHYs)
        chunks.physical = PngPicture::Physical{x, y, unit};
    png_uint_32 exifLength = 0;
    png_bytep exif = nullptr;
    if (png_get_eXIf_1(png, info, &exifLength, &exif) == PNG_INFO_eXIf)
        chunks.exif.assign(exif, exif + exifLength);
    png_textp texts = nullptr;
    int count = 0;
    png_get_text(png, info, &texts, &count);
    for (int i = 0; i < count; ++i) {
        const png_text& t = texts[i];
        PngPicture::Text text{t.compression, t.key, std::string(t.text ? t.text : ""),
                              t.lang ? t.lang : "", t.lang_key ? t.lang_key : ""};
        chunks.texts.push_back(std::move(text));
    }
    png_timep time = nullptr;
    if (png_get_tIME(png, info, &time) == PNG_INFO_tIME)
        chunks.time = std::array<int, 6>{time->year, time->month,  time->day,
                                         time->hour, time->minute, time->second};
}

// Sets on `info` each chunk that `chunks` holds. It runs inside a guarded step, so the png_text
// entries go into `texts`, which the caller owns outside the step: a long jump out of png_set_text
// would skip the destructor of a vector made here. The entries point into the strings of `chunks`,
// so those strings must stay alive meanwhile. The casts only meet libpng's non-const fields.
void writeChunks(png_structp png, png_infop info, const PngPicture::Chunks& chunks,
                 bool withProfile, std::vector<png_text>& texts)
{
    // An empty profile is never set, and `withProfile` false keeps the profile out whatever it
    // holds.
    if (withProfile && !chunks.profile.empty())
        png_set_iCCP(png, info, chunks.profileName.c_str(), PNG_COMPRESSION_TYPE_BASE,
                     chunks.profile.data(), png_uint_32(chunks.profile.size()));
    if (chunks.renderingIntent)
        png_set_sRGB(png, info, *chunks.renderingIntent);
    if (chunks.gamma)
        png_set_gAMA_fixed(png, info, png_fixed_point(*chunks.gamma));
    if (const auto& c = chunks.chromaticities)
        png_set_cHRM_fixed(png, info, png_fixed_point(c->white[0]), png_fixed_point(c->white[1]),
                           png_fixed_point(c->red[0]), png_fixed_point(c->red[1]),
                           png_fixed_point(c->green[0]), png_fixed_point(c->green[1]),
                           png_fixed_point(c->blue[0]), png_fixed_point(c->blue[1]));
    if (const auto& p = chunks.physical)
        png_set_pHYs(png, info, p->x, p->y, p->unit);
    if (!chunks.exif.empty())
        png_set_eXIf_1(png, info, png_uint_32(chunks.exif.size()),
                       const_cast<png_bytep>(chunks.exif.data()));
    for (const PngPicture::Text& t : chunks.texts) {
        // Zero-initialised, so the fields not set below stay zero.
        png_text text{};
        text.compression = t.compression;
        text.key = const_cast<png_charp>(t.key.c_str());
        text.text = const_cast<png_charp>(t.text.c_str());
        text.text_length = t.text.size();
        text.lang = const_cast<png_charp>(t.language.c_str());
        text.lang_key = const_cast<png_charp>(t.translatedKey.c_str());
        texts.push_back(text);
    }
    if (!texts.empty())
        png_set_text(png, info, texts.data(), int(texts.size()));
    if (const auto& t = chunks.time) {
        // The stored ints are narrowed back to tIME's field widths: the year to 16 bits, the rest
        // to a byte each.
        png_time time{png_uint_16((*t)[0]), png_byte((*t)[1]), png_byte((*t)[2]),
                      png_byte((*t)[3]),    png_byte((*t)[4]), png_byte((*t)[5])};
        png_set_tIME(png, info, &time);
    }
}

} // namespace

// All of libpng's state for one picture. The reason strings are the error pointers handed to
// libpng; pngError writes the message there before it jumps back.
struct PngPicture::Library
{
    std::vector<char> buffer; // the file's, so it goes after it
    std::unique_ptr<std::FILE, FileCloser> file;
    png_structp reader = nullptr;
    png_infop readInfo = nullptr;
    png_infop endInfo = nullptr;
    std::string readReason;
    png_structp writer = nullptr;
    png_infop writeInfo = nullptr;
    std::string writeReason;

    // The body runs before the members are destroyed, so libpng's structs are freed before the
    // file is closed.
    ~Library()
    {
        png_destroy_read_struct(&reader, &readInfo, &endInfo);
        png_destroy_write_struct(&writer, &writeInfo);
    }
};

// The libpng state lives on the heap, so its address stays fixed while libpng holds pointers to
// its reason strings.
PngPicture::PngPicture() : m_library(std::make_unique<Library>()) {}

PngPicture::~PngPicture() = default;

std::string PngPicture::open(const std::string& path)
{
    Library& l = *m_library;
    l.file.reset(std::fopen(path.c_str(), "rb"));
    if (!l.file)
        return "cannot be opened";
    // The library reads a few kilobytes at a time; a large buffer spares
    // calls. The C library takes the size only with a buffer given.
    l.buffer.resize(std::size_t(1) << 20);
    std::setvbuf(l.file.get(), l.buffer.data(), _IOFBF, l.buffer.size());
    // `l.readReason` becomes the error pointer, so after pngGuarded returns false the failure's
    // message is found there.
    l.reader = png_create_read_struct(PNG_LIBPNG_VER_STRING, &l.readReason, pngError, pngWarning);
    l.readInfo = l.reader ? png_create_info_struct(l.reader) : nullptr;
    l.endInfo = l.reader ? png_create_info_struct(l.reader) : nullptr;
    // A null reader leaves both info pointers null, so this one test also covers the reader.
    if (!l.readInfo || !l.endInfo)
        return "out of memory";
    png_structp png = l.reader;
    png_infop info = l.readInfo;
    png_uint_32 width = 0, height = 0;
    int depth = 0, colorType = 0, interlace = 0;
    const bool ok = pngGuarded(png, [&] {
        png_init_io(png, l.file.get());
        // Pictures of any size; libpng's default stops at a million pixels
        // a side.
        png_set_user_limits(png, 0x7fffffff, 0x7fffffff);
        png_read_info(png, info);
        png_get_IHDR(png, info, &width, &height, &depth, &colorType, &interlace, nullptr, nullptr);
        png_set_expand(png);
        // PNG keeps 16-bit samples high byte first; the pixels are in host order.
        if (depth == 16 && std::endian::native == std::endian::little)
            png_set_swap(png);
        // Asks libpng to handle the interlace passes itself instead of handing them out one by
        // one.
        png_set_interlace_handling(png);
        // Updates `info` for the transforms above, so the channel count, bit depth and row size
        // read below describe the rows libpng will hand back.
        png_read_update_info(png, info);
    });
    if (!ok)
        return "is not a readable PNG picture (" + l.readReason + ")";
    // The chunks read so far are those before the image data; the ones after it go to m_after in
    // finishReading.
    readChunks(png, info, m_chunks);
    m_layout.width = int(width);
    m_layout.height = int(height);
    const int channels = png_get_channels(png, info);
    // After expansion libpng gives 1 to 4 channels: 1 is gray, 2 gray and alpha, 3 RGB, 4 RGB and
    // alpha. So 2 gives 1 colour channel and 1 extra, and 4 gives 3 and 1.
    m_layout.colorChannels = channels >= 3 ? 3 : 1;
    m_layout.extraChannels = channels - m_layout.colorChannels;
    m_layout.bitDepth = png_get_bit_depth(png, info);
    // Guards the copies that follow: each row libpng writes must be exactly one Pixels row, or the
    // bands would overrun or shift.
    if (std::size_t(png_get_rowbytes(png, info)) != m_layout.rowBytes())
        return "is not a readable PNG picture (it has an unexpected row layout)";
    // An interlaced picture is read whole here, before any band is asked for.
    return interlace == PNG_INTERLACE_NONE ? std::string() : readWhole();
}

// Holds the whole decoded picture in m_whole; allocate checks its size before libpng writes into
// it.
std::string PngPicture::readWhole()
{
    m_whole = m_layout;
    if (!m_whole.allocate())
        return Pixels::kTooLarge;
    // The row pointers are built outside the guarded step, which must own nothing with a
    // destructor.
    std::vector<png_bytep> rows(std::size_t(m_whole.height));
    for (int y = 0; y < m_whole.height; ++y)
        rows[std::size_t(y)] = m_whole.row(y);
    Library& l = *m_library;
    if (!pngGuarded(l.reader, [&] { png_read_image(l.reader, rows.data()); }))
        return "is not a readable PNG picture (" + l.readReason + ")";
    return {};
}

// Hands out the next band.height rows. m_nextRow moves on before the read, so it counts the rows
// asked for, also when the read fails.
std::string PngPicture::readRows(Pixels& band)
{
    Library& l = *m_library;
    const int first = m_nextRow;
    m_nextRow += band.height;
    // Only an interlaced picture fills m_whole. Its rows are contiguous like the band's, so one
    // copy takes them all: a 64-row band from row 128 copies 64 row sizes starting at row 128.
    if (!m_whole.bytes.empty()) {
        std::memcpy(band.row(0), m_whole.row(first), band.rowBytes() * std::size_t(band.height));
        return {};
    }
    const bool ok = pngGuarded(l.reader, [&] {
        for (int y = 0; y < band.height; ++y)
            png_read_row(l.reader, band.row(y), nullptr);
    });
    if (!ok)
        return "is not a readable PNG picture (" + l.readReason + ")";
    return {};
}

// Reads what follows the image data, so it must come after every row has been read. The chunks
// found there go to m_after, and finishWriting puts them after the data again.
std::string PngPicture::finishReading()
{
    Library& l = *m_library;
    if (!pngGuarded(l.reader, [&] { png_read_end(l.reader, l.endInfo); }))
        return "is not a readable PNG picture (" + l.readReason + ")";
    readChunks(l.reader, l.endInfo, m_after);
    return {};
}

// Sets up the writer on `out` and writes everything that comes before the image data; the rows
// follow through writeRows.
std::string PngPicture::startWriting(std::FILE* out)
{
    Library& l = *m_library;
    l.writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, &l.writeReason, pngError, pngWarning);
    l.writeInfo = l.writer ? png_create_info_struct(l.writer) : nullptr;
    if (!l.writeInfo)
        return "out of memory";
    const bool withProfile = profileFits(m_chunks.profile);
    const Pixels written = writtenLayout();
    // The colour bit is always set, so written pictures are RGB. Alpha is declared only when the
    // written layout has extra channels.
    const int colorType =
        PNG_COLOR_MASK_COLOR | (written.extraChannels > 0 ? PNG_COLOR_MASK_ALPHA : 0);
    png_structp png = l.writer;
    png_infop info = l.writeInfo;
    std::vector<png_text> texts;
    const bool ok = pngGuarded(png, [&] {
        png_init_io(png, out);
        png_set_IHDR(png, info, png_uint_32(written.width), png_uint_32(written.height),
                     written.bitDepth, colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
                     PNG_FILTER_TYPE_BASE);
        writeChunks(png, info, m_chunks, withProfile, texts);
        png_write_info(png, info);
        // Set after the header is written, so that only the rows given to png_write_row are turned
        // into PNG's high-byte-first order.
        if (written.bitDepth == 16 && std::endian::native == std::endian::little)
            png_set_swap(png);
    });
    if (!ok)
        return "cannot be written as PNG (" + l.writeReason + ")";
    return {};
}

// Writes rows in the order the bands come; the interlace type is none, so each row goes out once.
std::string PngPicture::writeRows(Pixels& band)
{
    Library& l = *m_library;
    const bool ok = pngGuarded(l.writer, [&] {
        for (int y = 0; y < band.height; ++y)
            png_write_row(l.writer, band.row(y));
    });
    if (!ok)
        return "cannot be written as PNG (" + l.writeReason + ")";
    return {};
}

std::string PngPicture::finishWriting()
{
    Library& l = *m_library;
    // The text, time and Exif data that came after the picture data follow
    // it again.
    std::vector<png_text> texts;
    const bool ok = pngGuarded(l.writer, [&] {
        // The profile flag is false because an ICC profile goes only before the image data.
        writeChunks(l.writer, l.writeInfo, m_after, false, texts);
        png_write_end(l.writer, l.writeInfo);
    });
    if (!ok)
        return "cannot be written as PNG (" + l.writeReason + ")";
    return {};
}
