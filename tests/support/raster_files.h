#pragma once

// CUPS raster streams for the tests of the printing side, made and read with
// the CUPS raster library itself: pages of a chosen colour space and size
// with pixels from a function, written to a file, and read back page by page.

#include <QFile>
#include <QString>
#include <algorithm>
#include <cstring>
#include <cups/raster.h>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <unistd.h>
#include <vector>

struct RasterPage
{
    cups_page_header2_t header{};
    std::vector<std::uint8_t> pixels; // the page's bytes, line after line
};

// A page of `width` x `height` pixels in a chunky colour space;
// byte `i` of pixel (x, y) comes from `byteAt(x, y, i)`.
inline RasterPage rasterPage(cups_cspace_t space, unsigned bitsPerColor, unsigned components,
                             unsigned width, unsigned height,
                             const std::function<std::uint8_t(unsigned, unsigned, unsigned)>& byteAt)
{
    RasterPage page;
    cups_page_header2_t& h = page.header;
    h.HWResolution[0] = h.HWResolution[1] = 72;
    h.PageSize[0] = width;
    h.PageSize[1] = height;
    h.cupsWidth = width;
    h.cupsHeight = height;
    h.cupsBitsPerColor = bitsPerColor;
    h.cupsBitsPerPixel = bitsPerColor * components;
    h.cupsBytesPerLine = (width * h.cupsBitsPerPixel + 7) / 8;
    h.cupsColorOrder = CUPS_ORDER_CHUNKED;
    h.cupsColorSpace = space;
    h.cupsNumColors = components;
    page.pixels.resize(std::size_t(h.cupsBytesPerLine) * height);
    const unsigned step = std::max(1u, h.cupsBitsPerPixel / 8);
    for (unsigned y = 0; y < height; ++y) {
        for (unsigned i = 0; i < h.cupsBytesPerLine; ++i)
            page.pixels[std::size_t(y) * h.cupsBytesPerLine + i] = byteAt(i / step, y, i % step);
    }
    return page;
}

// An 8-bit RGB (or sRGB) page whose pixels run through many levels.
inline RasterPage rgbPage(cups_cspace_t space = CUPS_CSPACE_SRGB, unsigned width = 40,
                          unsigned height = 9)
{
    return rasterPage(space, 8, 3, width, height, [](unsigned x, unsigned y, unsigned c) {
        return std::uint8_t(x * 7 + y * 29 + c * 85);
    });
}

// Writes the pages as one stream; compressed streams are the version that
// raster interpreters send, uncompressed ones the version filters write.
inline bool writeRaster(const QString& path, const std::vector<RasterPage>& pages,
                        cups_mode_t mode = CUPS_RASTER_WRITE)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    cups_raster_t* raster = cupsRasterOpen(fd, mode);
    bool written = raster != nullptr;
    for (const RasterPage& page : pages) {
        cups_page_header2_t header = page.header;
        written = written && cupsRasterWriteHeader2(raster, &header) &&
                  cupsRasterWritePixels(raster, const_cast<std::uint8_t*>(page.pixels.data()),
                                        unsigned(page.pixels.size())) == page.pixels.size();
    }
    if (raster)
        cupsRasterClose(raster);
    return ::close(fd) == 0 && written;
}

// Every page of a stream; nothing when it is no CUPS raster or a page is cut short.
inline std::optional<std::vector<RasterPage>> readRaster(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0)
        return std::nullopt;
    std::optional<std::vector<RasterPage>> pages;
    if (cups_raster_t* raster = cupsRasterOpen(fd, CUPS_RASTER_READ)) {
        pages.emplace();
        RasterPage page;
        while (pages && cupsRasterReadHeader2(raster, &page.header)) {
            // A planar page holds its lines once per colour.
            const std::size_t planes =
                page.header.cupsColorOrder == CUPS_ORDER_PLANAR ? page.header.cupsNumColors : 1;
            page.pixels.resize(std::size_t(page.header.cupsBytesPerLine) * page.header.cupsHeight *
                               planes);
            if (cupsRasterReadPixels(raster, page.pixels.data(), unsigned(page.pixels.size())) !=
                page.pixels.size())
                pages.reset();
            else
                pages->push_back(page);
        }
        cupsRasterClose(raster);
    }
    ::close(fd);
    return pages;
}

inline bool sameHeader(const cups_page_header2_t& a, const cups_page_header2_t& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}
