#include "apply/jpeg_picture.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

// jpeglib.h expects FILE and size_t to be declared before it.
#include <jerror.h>
#include <jpeglib.h>

namespace {

constexpr int kGrayQuality = 92;
constexpr int kIccMarker = JPEG_APP0 + 2;

// The library's error manager with a way back: errors jump to the caller
// instead of ending the process. The manager must come first; the library
// only knows that part.
struct ErrorTrap
{
    jpeg_error_mgr manager;
    std::jmp_buf back;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void leaveOnError(j_common_ptr info)
{
    auto* trap = reinterpret_cast<ErrorTrap*>(info->err);
    info->err->format_message(info, trap->message);
    std::longjmp(trap->back, 1);
}

// A warning means picture data is missing or wrong and the library would
// carry on with gray blocks; a corrected copy of that must not pass for a
// good picture. Only labels the pixels do not depend on are let by.
void onMessage(j_common_ptr info, int level)
{
    if (level >= 0)
        return;
    if (info->err->msg_code != JWRN_JFIF_MAJOR && info->err->msg_code != JWRN_ADOBE_XFORM)
        leaveOnError(info);
    ++info->err->num_warnings;
}

void installTrap(j_common_ptr info, ErrorTrap& trap)
{
    info->err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = leaveOnError;
    trap.manager.emit_message = onMessage;
    trap.message[0] = 0;
}

// The headers the library writes again for the new picture itself.
bool writtenByTheLibrary(const jpeg_marker_struct& marker)
{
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
    coding.density = decoder.saw_JFIF_marker != 0;
    coding.densityUnit = decoder.density_unit;
    coding.xDensity = decoder.X_density;
    coding.yDensity = decoder.Y_density;
    for (jpeg_saved_marker_ptr m = decoder.marker_list; m; m = m->next) {
        if (!writtenByTheLibrary(*m))
            coding.markers.push_back(
                {m->marker, std::vector<std::uint8_t>(m->data, m->data + m->data_length)});
    }
}

bool decode(jpeg_decompress_struct& decoder, ErrorTrap& trap,
            const std::vector<std::uint8_t>& bytes, Pixels& pixels, JpegPicture::Coding& coding,
            std::string& refusal)
{
    if (setjmp(trap.back))
        return false;
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_save_markers(&decoder, JPEG_COM, 0xffff);
    for (int m = 0; m < 16; ++m)
        jpeg_save_markers(&decoder, JPEG_APP0 + m, 0xffff);
    jpeg_read_header(&decoder, TRUE);
    if (decoder.jpeg_color_space == JCS_CMYK || decoder.jpeg_color_space == JCS_YCCK) {
        refusal = "is a CMYK picture; only RGB and gray pictures are corrected";
        return true;
    }
    if (decoder.num_components != 1 && decoder.num_components != 3) {
        refusal = "is neither an RGB nor a gray picture";
        return true;
    }
    decoder.out_color_space = decoder.num_components == 3 ? JCS_RGB : JCS_GRAYSCALE;
    jpeg_start_decompress(&decoder);
    pixels.width = int(decoder.output_width);
    pixels.height = int(decoder.output_height);
    pixels.colorChannels = decoder.output_components;
    pixels.extraChannels = 0;
    pixels.bitDepth = 8;
    if (!pixels.allocate()) {
        refusal = Pixels::kTooLarge;
        return true;
    }
    while (decoder.output_scanline < decoder.output_height) {
        JSAMPROW row = pixels.row(int(decoder.output_scanline));
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    keepCoding(decoder, coding);
    jpeg_finish_decompress(&decoder);
    return true;
}

void setCoding(jpeg_compress_struct& encoder, const JpegPicture::Coding& coding)
{
    jpeg_set_defaults(&encoder);
    if (!coding.color) {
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
    if (coding.progressive)
        jpeg_simple_progression(&encoder);
    encoder.optimize_coding = TRUE;
    if (coding.density) {
        encoder.density_unit = UINT8(coding.densityUnit);
        encoder.X_density = UINT16(coding.xDensity);
        encoder.Y_density = UINT16(coding.yDensity);
    }
}

bool compress(jpeg_compress_struct& encoder, ErrorTrap& trap, Pixels& pixels,
              const JpegPicture::Coding& coding, bool withProfile, std::FILE* out)
{
    if (setjmp(trap.back))
        return false;
    jpeg_create_compress(&encoder);
    jpeg_stdio_dest(&encoder, out);
    encoder.image_width = JDIMENSION(pixels.width);
    encoder.image_height = JDIMENSION(pixels.height);
    encoder.input_components = 3;
    encoder.in_color_space = JCS_RGB;
    setCoding(encoder, coding);
    jpeg_start_compress(&encoder, TRUE);
    for (const JpegPicture::Marker& marker : coding.markers) {
        if (marker.code == kIccMarker && !withProfile)
            continue;
        jpeg_write_marker(&encoder, marker.code, marker.data.data(), unsigned(marker.data.size()));
    }
    while (encoder.next_scanline < encoder.image_height) {
        JSAMPROW row = pixels.row(int(encoder.next_scanline));
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    return true;
}

// The ICC profile as the APP2 blocks carry it, in their order, without the
// block headers ("ICC_PROFILE", a zero, number and count).
std::vector<std::uint8_t> profileOf(const std::vector<JpegPicture::Marker>& markers)
{
    static constexpr char kTag[] = "ICC_PROFILE";
    constexpr std::size_t header = sizeof kTag + 2;
    std::vector<std::uint8_t> profile;
    for (const JpegPicture::Marker& marker : markers) {
        if (marker.code == kIccMarker && marker.data.size() > header &&
            std::memcmp(marker.data.data(), kTag, sizeof kTag) == 0)
            profile.insert(profile.end(), marker.data.begin() + header, marker.data.end());
    }
    return profile;
}

} // namespace

std::string JpegPicture::read(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return "cannot be opened";
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    jpeg_decompress_struct decoder{};
    ErrorTrap trap{};
    installTrap(reinterpret_cast<j_common_ptr>(&decoder), trap);
    std::string refusal;
    const bool ok = decode(decoder, trap, bytes, m_pixels, m_coding, refusal);
    jpeg_destroy_decompress(&decoder);
    if (!ok)
        return std::string("is not a readable JPEG picture (") + trap.message + ")";
    return refusal;
}

std::string JpegPicture::encode(std::FILE* out)
{
    jpeg_compress_struct encoder{};
    ErrorTrap trap{};
    installTrap(reinterpret_cast<j_common_ptr>(&encoder), trap);
    const bool withProfile = profileFits(profileOf(m_coding.markers));
    const bool ok = compress(encoder, trap, m_pixels, m_coding, withProfile, out);
    jpeg_destroy_compress(&encoder);
    if (!ok)
        return std::string("cannot be written as JPEG (") + trap.message + ")";
    return {};
}
