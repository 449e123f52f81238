/*
 * Reads a JPEG band by band through libjpeg's IJG calls and writes its corrected copy. A Library
 * holds one decoder and one encoder, each with its own ErrorTrap. A library error jumps by longjmp
 * back to the setjmp in the wrapper that made the call; that wrapper returns false, and the member
 * function turns the trap's message into a reason. open must come first: it fills m_layout and
 * m_coding, which startWriting reuses for tables, sampling, progression, density and markers.
 */
#include "apply/jpeg_picture.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

// jpeglib.h expects FILE and size_t to be declared before it.
#include <jerror.h>
#include <jpeglib.h>

namespace {

// A gray original has no colour tables to reuse, so the encoder takes the standard tables scaled
// to this quality.
constexpr int kGrayQuality = 92;
// APP2, the marker that ICC profile blocks travel in.
constexpr int kIccMarker = JPEG_APP0 + 2;

// The library's error manager with a way back: errors jump to the caller
// instead of ending the process. The manager must come first; the library
// only knows that part.
struct ErrorTrap
{
    jpeg_error_mgr manager;
    std::jmp_buf back;
    // Filled by leaveOnError just before the jump, so the wrapper's caller can quote it after
    // setjmp returns nonzero.
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void leaveOnError(j_common_ptr info)
{
    // The cast holds because manager is ErrorTrap's first member and info->err points at it.
    auto* trap = reinterpret_cast<ErrorTrap*>(info->err);
    info->err->format_message(info, trap->message);
    // Goes to the latest setjmp on this trap and never returns to the library.
    std::longjmp(trap->back, 1);
}

// A warning means picture data is missing or wrong and the library would
// carry on with gray blocks; a corrected copy of that must not pass for a
// good picture. Only labels the pixels do not depend on are let by.
void onMessage(j_common_ptr info, int level)
{
    // Negative levels are warnings; zero and above are trace messages, which are ignored.
    if (level >= 0)
        return;
    if (info->err->msg_code != JWRN_JFIF_MAJOR && info->err->msg_code != JWRN_ADOBE_XFORM)
        leaveOnError(info);
    ++info->err->num_warnings;
}

struct FileCloser
{
    void operator()(std::FILE* f) const { std::fclose(f); }
};

void installTrap(j_common_ptr info, ErrorTrap& trap)
{
    // jpeg_std_error fills in the standard handlers. Replacing two of them afterwards sends errors
    // and warnings to the trap.
    info->err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = leaveOnError;
    trap.manager.emit_message = onMessage;
    trap.message[0] = 0;
}

// The headers the library writes again for the new picture itself.
bool writtenByTheLibrary(const jpeg_marker_struct& marker)
{
    // The length is checked first, so memcmp never reads past a short marker. For JFIF the five
    // bytes include the terminating zero; for Adobe they are the five letters.
    const auto startsWith = [&](const char* tag, unsigned length) {
        return marker.data_length >= length && std::memcmp(marker.data, tag, length) == 0;
    };
    return (marker.marker == JPEG_APP0 && startsWith("JFIF", 5)) ||
           (marker.marker == JPEG_APP0 + 14 && startsWith("Adobe", 5));
}

void keepCoding(const jpeg_decompress_struct& decoder, JpegPicture::Coding& coding)
{
    coding.color = decoder.num_components == 3;
    coding.progressive = decoder.progressive_mode != 0;
    // Copying stops at the first empty slot, so `tables` keeps the slot numbers that the
    // components' quant_tbl_no refers to.
    for (const JQUANT_TBL* table : decoder.quant_tbl_ptrs) {
        if (!table)
            break;
        std::array<unsigned, 64> values{};
        for (int i = 0; i < DCTSIZE2; ++i)
            values[std::size_t(i)] = table->quantval[i];
        coding.tables.push_back(values);
    }
    for (int c = 0; c < decoder.num_components; ++c) {
        const jpeg_component_info& component = decoder.comp_info[c];
        coding.components.push_back(
            {component.h_samp_factor, component.v_samp_factor, component.quant_tbl_no});
    }
    // Density is kept only when the original had a JFIF header.
    coding.density = decoder.saw_JFIF_marker != 0;
    coding.densityUnit = decoder.density_unit;
    coding.xDensity = decoder.X_density;
    coding.yDensity = decoder.Y_density;
    // The list holds only the markers that startDecoding asked jpeg_save_markers to keep.
    for (jpeg_saved_marker_ptr m = decoder.marker_list; m; m = m->next) {
        if (!writtenByTheLibrary(*m))
            coding.markers.push_back(
                {m->marker, std::vector<std::uint8_t>(m->data, m->data + m->data_length)});
    }
}

// The bytes the coefficients of the whole picture take in the encoder.
std::size_t wholeCoefficientBytes(const jpeg_compress_struct& encoder)
{
    int widest = 1, tallest = 1;
    for (int c = 0; c < encoder.num_components; ++c) {
        widest = std::max(widest, encoder.comp_info[c].h_samp_factor);
        tallest = std::max(tallest, encoder.comp_info[c].v_samp_factor);
    }
    std::size_t bytes = 0;
    for (int c = 0; c < encoder.num_components; ++c) {
        const jpeg_component_info& component = encoder.comp_info[c];
        // Blocks across, rounded up. A 1000-pixel-wide 4:2:0 picture (widest 2) gives (2000 + 15)
        // / 16 = 125 luma blocks and (1000 + 15) / 16 = 63 chroma blocks.
        const std::size_t across =
            (std::size_t(encoder.image_width) * std::size_t(component.h_samp_factor) +
             std::size_t(8 * widest) - 1) /
            std::size_t(8 * widest);
        const std::size_t down =
            (std::size_t(encoder.image_height) * std::size_t(component.v_samp_factor) +
             std::size_t(8 * tallest) - 1) /
            std::size_t(8 * tallest);
        bytes += across * down * DCTSIZE2 * sizeof(JCOEF);
    }
    return bytes;
}

void setCoding(jpeg_compress_struct& encoder, const JpegPicture::Coding& coding)
{
    // The defaults come first and set up components for in_color_space RGB. The settings below
    // then override them.
    jpeg_set_defaults(&encoder);
    if (!coding.color) {
        // TRUE keeps the tables baseline, with values no higher than 255.
        jpeg_set_quality(&encoder, kGrayQuality, TRUE);
    } else {
        for (std::size_t slot = 0; slot < coding.tables.size() && slot < NUM_QUANT_TBLS; ++slot)
            jpeg_add_quant_table(&encoder, int(slot), coding.tables[slot].data(), 100, FALSE);
        for (std::size_t c = 0; c < coding.components.size() && c < 3; ++c) {
            encoder.comp_info[c].h_samp_factor = coding.components[c].horizontal;
            encoder.comp_info[c].v_samp_factor = coding.components[c].vertical;
            encoder.comp_info[c].quant_tbl_no = coding.components[c].table;
        }
    }
    // Both keep the whole picture's coefficients until the end.
    const bool whole = wholeCoefficientBytes(encoder) <= JpegPicture::kWholeCodingBytes;
    if (coding.progressive && whole)
        jpeg_simple_progression(&encoder);
    encoder.optimize_coding = whole ? TRUE : FALSE;
    if (coding.density) {
        encoder.density_unit = UINT8(coding.densityUnit);
        encoder.X_density = UINT16(coding.xDensity);
        encoder.Y_density = UINT16(coding.yDensity);
    }
}

// The ICC profile as the APP2 blocks carry it, in their order, without the
// block headers ("ICC_PROFILE", a zero, number and count).
std::vector<std::uint8_t> profileOf(const std::vector<JpegPicture::Marker>& markers)
{
    static constexpr char kTag[] = "ICC_PROFILE";
    // sizeof kTag counts the terminating zero (12 bytes); the block number and count make 14.
    constexpr std::size_t header = sizeof kTag + 2;
    std::vector<std::uint8_t> profile;
    for (const JpegPicture::Marker& marker : markers) {
        // Blocks are joined in the order they were saved, without checking their sequence numbers.
        // A block holding only the header is skipped.
        if (marker.code == kIccMarker && marker.data.size() > header &&
            std::memcmp(marker.data.data(), kTag, sizeof kTag) == 0)
            profile.insert(profile.end(), marker.data.begin() + header, marker.data.end());
    }
    return profile;
}

} // namespace

struct JpegPicture::Library
{
    // setvbuf's buffer must stay valid until fclose. Members are destroyed in reverse order, so
    // `file` closes first.
    std::vector<char> buffer; // the file's, so it goes after it
    std::unique_ptr<std::FILE, FileCloser> file;
    jpeg_decompress_struct decoder{};
    ErrorTrap readTrap{};
    // Set only once jpeg_create_decompress has run, so the destructor destroys only a struct the
    // library set up.
    bool decoding = false;
    jpeg_compress_struct encoder{};
    ErrorTrap writeTrap{};
    bool encoding = false;

    Library()
    {
        // jpeg_create_* needs err to be set already, so the traps go in here.
        installTrap(reinterpret_cast<j_common_ptr>(&decoder), readTrap);
        installTrap(reinterpret_cast<j_common_ptr>(&encoder), writeTrap);
    }
    ~Library()
    {
        if (decoding)
            jpeg_destroy_decompress(&decoder);
        if (encoding)
            jpeg_destroy_compress(&encoder);
    }
};

namespace {

// Each of these calls the library under a trap of its own: an error jumps
// back into it and it returns false.

bool startDecoding(JpegPicture::Library& l, Pixels& layout, JpegPicture::Coding& coding,
                   std::string& refusal)
{
    jpeg_decompress_struct& decoder = l.decoder;
    // Nonzero when a library error jumps back; `decoding` stays as it was, for the destructor.
    if (setjmp(l.readTrap.back))
        return false;
    jpeg_create_decompress(&decoder);
    l.decoding = true;
    jpeg_stdio_src(&decoder, l.file.get());
    // 0xffff keeps each marker whole. Markers that are not saved are dropped, and keepCoding would
    // find none.
    jpeg_save_markers(&decoder, JPEG_COM, 0xffff);
    for (int m = 0; m < 16; ++m)
        jpeg_save_markers(&decoder, JPEG_APP0 + m, 0xffff);
    jpeg_read_header(&decoder, TRUE);
    if (decoder.jpeg_color_space == JCS_CMYK || decoder.jpeg_color_space == JCS_YCCK) {
        refusal = "is a CMYK picture; only RGB and gray pictures are corrected";
        // A refusal returns true: nothing failed in the library, and open hands the text on as its
        // reason.
        return true;
    }
    if (decoder.num_components != 1 && decoder.num_components != 3) {
        refusal = "is neither an RGB nor a gray picture";
        return true;
    }
    // Three-component pictures (YCbCr or RGB) come out RGB; one-component pictures come out gray.
    decoder.out_color_space = decoder.num_components == 3 ? JCS_RGB : JCS_GRAYSCALE;
    jpeg_start_decompress(&decoder);
    layout.width = int(decoder.output_width);
    layout.height = int(decoder.output_height);
    layout.colorChannels = decoder.output_components;
    layout.extraChannels = 0;
    layout.bitDepth = 8;
    keepCoding(decoder, coding);
    return true;
}

bool readLines(JpegPicture::Library& l, Pixels& band)
{
    if (setjmp(l.readTrap.back))
        return false;
    for (int y = 0; y < band.height;) {
        JSAMPROW row = band.row(y);
        // Advances by the rows actually returned rather than assuming one row per call.
        y += int(jpeg_read_scanlines(&l.decoder, &row, 1));
    }
    return true;
}

bool endDecoding(JpegPicture::Library& l)
{
    if (setjmp(l.readTrap.back))
        return false;
    jpeg_finish_decompress(&l.decoder);
    return true;
}

bool startEncoding(JpegPicture::Library& l, const Pixels& written,
                   const JpegPicture::Coding& coding, bool withProfile, std::FILE* out)
{
    jpeg_compress_struct& encoder = l.encoder;
    if (setjmp(l.writeTrap.back))
        return false;
    jpeg_create_compress(&encoder);
    l.encoding = true;
    jpeg_stdio_dest(&encoder, out);
    encoder.image_width = JDIMENSION(written.width);
    encoder.image_height = JDIMENSION(written.height);
    // The corrected rows always have three RGB channels, gray originals included.
    encoder.input_components = 3;
    encoder.in_color_space = JCS_RGB;
    setCoding(encoder, coding);
    jpeg_start_compress(&encoder, TRUE);
    // Markers go after jpeg_start_compress, which has already written the library's own JFIF or
    // Adobe header.
    for (const JpegPicture::Marker& marker : coding.markers) {
        // When the profile does not fit, every APP2 block is skipped, whether it is ICC or not.
        if (marker.code == kIccMarker && !withProfile)
            continue;
        jpeg_write_marker(&encoder, marker.code, marker.data.data(), unsigned(marker.data.size()));
    }
    return true;
}

bool writeLines(JpegPicture::Library& l, Pixels& band)
{
    if (setjmp(l.writeTrap.back))
        return false;
    for (int y = 0; y < band.height;) {
        JSAMPROW row = band.row(y);
        y += int(jpeg_write_scanlines(&l.encoder, &row, 1));
    }
    return true;
}

bool endEncoding(JpegPicture::Library& l)
{
    if (setjmp(l.writeTrap.back))
        return false;
    jpeg_finish_compress(&l.encoder);
    return true;
}

} // namespace

JpegPicture::JpegPicture() : m_library(std::make_unique<Library>()) {}

JpegPicture::~JpegPicture() = default;

std::string JpegPicture::open(const std::string& path)
{
    Library& l = *m_library;
    // reset closes any file opened earlier.
    l.file.reset(std::fopen(path.c_str(), "rb"));
    if (!l.file)
        return "cannot be opened";
    // The library reads a few kilobytes at a time; a large buffer spares
    // calls. The C library takes the size only with a buffer given.
    l.buffer.resize(std::size_t(1) << 20);
    // setvbuf has to be called before the first read from the stream.
    std::setvbuf(l.file.get(), l.buffer.data(), _IOFBF, l.buffer.size());
    std::string refusal;
    // false means the library failed. A refusal comes back in `refusal` with true, and is empty
    // when the picture is accepted.
    if (!startDecoding(l, m_layout, m_coding, refusal))
        return std::string("is not a readable JPEG picture (") + l.readTrap.message + ")";
    return refusal;
}

std::string JpegPicture::readRows(Pixels& band)
{
    if (!readLines(*m_library, band))
        return std::string("is not a readable JPEG picture (") + m_library->readTrap.message + ")";
    return {};
}

std::string JpegPicture::finishReading()
{
    if (!endDecoding(*m_library))
        return std::string("is not a readable JPEG picture (") + m_library->readTrap.message + ")";
    return {};
}

std::string JpegPicture::startWriting(std::FILE* out)
{
    // Decided before encoding starts: profileFits may add a warning, and startEncoding writes all
    // the markers at once.
    const bool withProfile = profileFits(profileOf(m_coding.markers));
    if (!startEncoding(*m_library, writtenLayout(), m_coding, withProfile, out))
        return std::string("cannot be written as JPEG (") + m_library->writeTrap.message + ")";
    return {};
}

std::string JpegPicture::writeRows(Pixels& band)
{
    if (!writeLines(*m_library, band))
        return std::string("cannot be written as JPEG (") + m_library->writeTrap.message + ")";
    return {};
}

std::string JpegPicture::finishWriting()
{
    if (!endEncoding(*m_library))
        return std::string("cannot be written as JPEG (") + m_library->writeTrap.message + ")";
    return {};
}
