#include "render/jpeg_reader.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>

// jpeglib.h expects FILE and size_t to be declared before it.
#include <jerror.h>
#include <jpeglib.h>

namespace {

// The library's error manager with a way back: errors jump to the loader
// instead of ending the process. The manager must come first, the library
// only knows that part.
struct ErrorTrap
{
    jpeg_error_mgr manager;
    std::jmp_buf back;
};

[[noreturn]] void leaveOnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorTrap*>(info->err)->back, 1);
}

// Whether a warning of the library only questions a label that the pixels
// do not depend on: an unknown JFIF revision number, or an unknown Adobe
// colour transform code, for which the library takes the colour space the
// file's components suggest.
bool aboutALabelOnly(int warning)
{
    return warning == JWRN_JFIF_MAJOR || warning == JWRN_ADOBE_XFORM;
}

// Warnings are not printed. Every other warning means picture data is
// missing or wrong (the "corrupt data" family with its Huffman and
// arithmetic bad codes and stray bytes in the scan data, a premature end, an
// inconsistent progression, odd scan parameters), and the library would
// carry on with gray or shifted blocks: it counts as an error, as a
// half-broken picture must not pass for a good one. Naming the harmless few
// rather than the damaging many keeps a warning not thought of on the side
// of refusing.
void onMessage(j_common_ptr info, int level)
{
    if (level >= 0)
        return;
    if (!aboutALabelOnly(info->err->msg_code))
        leaveOnError(info);
    ++info->err->num_warnings;
}

void installTrap(jpeg_decompress_struct& decoder, ErrorTrap& trap)
{
    decoder.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = leaveOnError;
    trap.manager.emit_message = onMessage;
}

// Turns one decoded line into a row of blue-green-red pixels.
void storeLine(const JSAMPLE* samples, int components, unsigned char* row, int width)
{
    if (components == 3) {
        for (int x = 0; x < width; ++x) {
            row[3 * x] = samples[3 * x + 2];
            row[3 * x + 1] = samples[3 * x + 1];
            row[3 * x + 2] = samples[3 * x];
        }
    } else if (components == 1) {
        for (int x = 0; x < width; ++x)
            row[3 * x] = row[3 * x + 1] = row[3 * x + 2] = samples[x];
    }
}

// Where the library can convert to blue-green-red itself (the common colour
// and gray pictures, with a library that has the extended colour spaces),
// the lines are decoded straight into the picture's rows: no row buffer and
// no turning round of every pixel, which would otherwise cost about as much
// as a third of the decoding. Other pictures keep the library's own order.
bool decodesToBgr(jpeg_decompress_struct& decoder)
{
#ifdef JCS_EXTENSIONS
    switch (decoder.jpeg_color_space) {
    case JCS_GRAYSCALE:
    case JCS_YCbCr:
    case JCS_RGB:
        decoder.out_color_space = JCS_EXT_BGR;
        return true;
    default:
        break;
    }
#endif
    (void)decoder;
    return false;
}

// What a library error says about the file: only running out of the memory
// the decoder was allowed (its manager has no backing store to spill to)
// means the picture is too large rather than unreadable.
JpegReader::Decoding decodingAfterError(int error)
{
    return error == JERR_NO_BACKING_STORE || error == JERR_OUT_OF_MEMORY
               ? JpegReader::Decoding::TooLarge
               : JpegReader::Decoding::Failed;
}

// Opens `path`, reads the header and hands the decoder to `work`; a library
// error on the way, in `work` too, ends in Failed or TooLarge. The error
// jumps straight back here, so `work` keeps only plain C objects alive, like
// this frame does: the jump skips no destructor.
template <class Work> JpegReader::Decoding withDecoder(const char* path, Work&& work)
{
    std::FILE* file = std::fopen(path, "rb");
    if (file == nullptr)
        return JpegReader::Decoding::Failed;
    jpeg_decompress_struct decoder{};
    ErrorTrap trap;
    installTrap(decoder, trap);
    if (setjmp(trap.back) != 0) {
        jpeg_destroy_decompress(&decoder);
        std::fclose(file);
        return decodingAfterError(trap.manager.msg_code);
    }
    jpeg_create_decompress(&decoder);
    jpeg_stdio_src(&decoder, file);
    jpeg_read_header(&decoder, TRUE);
    const bool done = work(decoder);
    jpeg_destroy_decompress(&decoder);
    std::fclose(file);
    return done ? JpegReader::Decoding::Decoded : JpegReader::Decoding::Failed;
}

} // namespace

bool JpegReader::readSize(const char* path, int& width, int& height)
{
    const Decoding reading = withDecoder(path, [&](jpeg_decompress_struct& decoder) {
        width = static_cast<int>(decoder.image_width);
        height = static_cast<int>(decoder.image_height);
        return width > 0 && height > 0;
    });
    return reading == Decoding::Decoded;
}

JpegReader::Decoding JpegReader::decode(const char* path, unsigned char* pixels, int width,
                                        int height, int stride, std::int64_t libraryBytes)
{
    return withDecoder(path, [&](jpeg_decompress_struct& decoder) {
        // The whole-picture buffers are taken when decoding starts, and only
        // within this limit; 0 would mean no limit to the library.
        decoder.mem->max_memory_to_use = static_cast<long>(std::max<std::int64_t>(1, libraryBytes));
        const bool direct = decodesToBgr(decoder);
        jpeg_start_decompress(&decoder);
        const bool sameSize =
            int(decoder.output_width) == width && int(decoder.output_height) == height;
        if (sameSize && direct) {
            while (decoder.output_scanline < decoder.output_height) {
                JSAMPROW row = pixels + (height - 1 - int(decoder.output_scanline)) * long(stride);
                jpeg_read_scanlines(&decoder, &row, 1);
            }
            jpeg_finish_decompress(&decoder);
        } else if (sameSize) {
            const int components = decoder.output_components;
            JSAMPARRAY line =
                (*decoder.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&decoder), JPOOL_IMAGE,
                                             decoder.output_width * JDIMENSION(components), 1);
            while (decoder.output_scanline < decoder.output_height) {
                const int lineNumber = int(decoder.output_scanline);
                jpeg_read_scanlines(&decoder, line, 1);
                storeLine(line[0], components, pixels + (height - 1 - lineNumber) * long(stride),
                          width);
            }
            jpeg_finish_decompress(&decoder);
        }
        return sameSize;
    });
}
