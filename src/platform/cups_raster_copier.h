#pragma once

// Copies a CUPS raster stream (application/vnd.cups-raster) page by page from
// one file descriptor to another, as a filter placed before a printer's
// raster driver does. The pixels of pages in 8-bit chunky RGB or sRGB go
// through a function the caller supplies; every other page is copied as it
// came. Pixels travel in blocks of a fixed size, so no page header, however
// large its numbers, decides how much memory is taken. What the function does
// to the pixels is the caller's; the copier knows nothing of corrections.
// It reads CUPS and PWG raster alike (a rasterizer may write PWG raster
// whatever its step is labelled) and writes the format the printer takes:
// CUPS raster for a raster driver, PWG or Apple raster for a driverless
// printer, the raster library converting the page headers.

#include <QString>
#include <cstdint>
#include <functional>
#include <span>

class CupsRasterCopier
{
public:
    // Changes whole pixels (three bytes: red, green, blue) in place.
    using RgbPixels = std::function<void(std::span<std::uint8_t>)>;

    enum class Outcome
    {
        Copied,      // every page of the stream was copied
        Damaged,     // the input is no CUPS raster, or a page is cut short or malformed
        WriteFailed, // the output refused bytes
    };

    // What the output stream is written as.
    enum class Format
    {
        CupsRaster,  // application/vnd.cups-raster, for a printer's raster driver
        PwgRaster,   // image/pwg-raster
        AppleRaster, // image/urf
    };

    struct [[nodiscard]] Result
    {
        Outcome outcome = Outcome::Copied;
        int pages = 0;    // pages copied whole
        int rgbPages = 0; // of those, pages of 8-bit RGB pixels
        QString problem;  // what went wrong, for the log; empty when copied
    };

    CupsRasterCopier(int input, int output, Format format = Format::CupsRaster)
        : m_input(input), m_output(output), m_format(format)
    {
    }

    // Copies until the input ends; without a function the pixels stay as they are.
    Result copy(const RgbPixels& change);

private:
    class Input;

    int m_input;
    int m_output;
    Format m_format;
};
