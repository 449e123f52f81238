#pragma once

// A JPEG picture through the IJG API of the JPEG library the program uses.
// Gray and colour (YCbCr, RGB) pictures are read; CMYK ones are refused. The
// result is a colour JPEG made with the same quantization tables, sampling
// and progression as the original where it was colour, so that the second
// compression costs as little as it can; a gray original has no colour
// tables to follow and gets those of quality 92. The markers travel as they
// came — the ICC profile's APP2 blocks byte for byte, the Exif block with
// the orientation, XMP, IPTC and comments — except the JFIF and Adobe
// headers, which the library writes itself for the new picture (the
// resolution of the JFIF header is kept).
//
// Scanlines are read and written a band at a time. Two things need the whole
// picture's coefficients in memory, two bytes a sample: Huffman tables made
// for the picture, and a progressive file. Reading a progressive picture
// cannot do without; writing does without above a size, where the result is
// a sequential JPEG with the standard tables, a few percent larger, rather
// than a process that grows with the picture.

#include "apply/picture_file.h"

class JpegPicture : public PictureFile
{
public:
    JpegPicture();
    ~JpegPicture() override;

    std::string open(const std::string& path) override;
    std::string readRows(Pixels& band) override;
    std::string finishReading() override;
    std::string startWriting(std::FILE* out) override;
    std::string writeRows(Pixels& band) override;
    std::string finishWriting() override;

    // The most memory the coefficients of a whole picture may take for the
    // result to be made with its own Huffman tables, or progressive.
    static constexpr std::size_t kWholeCodingBytes = std::size_t(24) << 20;

    struct Library; // the JPEG library's state, for reading and writing

    struct Marker
    {
        int code = 0;
        std::vector<std::uint8_t> data;
    };
    struct Component
    {
        int horizontal = 1;
        int vertical = 1;
        int table = 0;
    };
    // What the original was made with, and said about itself.
    struct Coding
    {
        bool color = false;
        bool progressive = false;
        std::vector<std::array<unsigned, 64>> tables; // quantization, by slot
        std::vector<Component> components;
        bool density = false;
        int densityUnit = 0;
        int xDensity = 1;
        int yDensity = 1;
        std::vector<Marker> markers;
    };

private:
    std::unique_ptr<Library> m_library;
    Coding m_coding;
};
