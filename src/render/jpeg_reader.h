#pragma once

// The two passes over a ".jpg" file that a Picture needs, done with the JPEG
// library directly: the size from the header, then every line decoded into
// a 24-bit bottom-up buffer. Library errors come back as a false result
// instead of ending the program; the buffer and the messages are the
// caller's.

class JpegReader
{
public:
    // Reads only the header. False when the file is missing or no JPEG.
    static bool readSize(const char* path, int& width, int& height);

    // Decodes the whole picture into `pixels` (height rows of `stride`
    // bytes, bottom row first, blue-green-red). Colour lines are stored with
    // their bytes turned round, gray lines with each byte three times; lines
    // with other component counts (CMYK) stay as they are. False on any
    // decoding error, a truncated file, or a size other than the one given.
    static bool decode(const char* path, unsigned char* pixels, int width, int height, int stride);
};
