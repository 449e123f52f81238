#pragma once

// The two passes over a ".jpg" file that a Picture needs, done with the JPEG
// library directly: the size from the header, then every line decoded into
// a 24-bit bottom-up buffer. Library errors come back as a result instead
// of ending the program; the buffer and the messages are the caller's.

#include <cstdint>

class JpegReader
{
public:
    enum class Decoding
    {
        Decoded,
        Failed,  // unreadable, damaged, cut short or of another size
        TooLarge // the library would need more memory than it was allowed
    };

    // Reads only the header. False when the file is missing or no JPEG.
    [[nodiscard]] static bool readSize(const char* path, int& width, int& height);

    // Decodes the whole picture into `pixels` (height rows of `stride`
    // bytes, bottom row first, blue-green-red). Colour lines are stored with
    // their bytes turned round, gray lines with each byte three times; lines
    // with other component counts (CMYK) stay as they are. Failed on any
    // decoding error, damaged or missing picture data, or a size other than
    // the one given. `libraryBytes` bounds what the library may take for the
    // whole-picture buffers of progressive and multi-scan files (its line
    // buffers grow with the width only); a file that needs more is TooLarge.
    [[nodiscard]] static Decoding decode(const char* path, unsigned char* pixels, int width,
                                         int height, int stride, std::int64_t libraryBytes);
};
