#include "platform/cups_raster_copier.h"

#include <cups/raster.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <iterator>
#include <limits>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

// A whole number of RGB pixels, so that a block never splits one. Small
// enough to stay in the heap's reused memory: a larger block comes fresh
// from the system, every page of it a fault, which a one-page job of a
// filter started for each print pays at every start.
constexpr std::size_t kBlockSize = 3 * 16 * 1024;

struct RasterCloser
{
    void operator()(cups_raster_t* raster) const { cupsRasterClose(raster); }
};
using Raster = std::unique_ptr<cups_raster_t, RasterCloser>;

// A header field of an enumeration type as the number the stream holds: the
// stream may hold any number, and reading one that the enumeration does not
// name through the enumeration's type is undefined.
template <typename Enum>
unsigned numberOf(const Enum& field)
{
    static_assert(sizeof(Enum) == sizeof(unsigned));
    unsigned number;
    std::memcpy(&number, &field, sizeof number);
    return number;
}

bool isRgb8Chunky(const cups_page_header2_t& header)
{
    const unsigned space = numberOf(header.cupsColorSpace);
    const bool rgb = space == CUPS_CSPACE_RGB || space == CUPS_CSPACE_SRGB;
    return rgb && numberOf(header.cupsColorOrder) == CUPS_ORDER_CHUNKED &&
           header.cupsBitsPerColor == 8 &&
           header.cupsBitsPerPixel == 24 &&
           std::uint64_t(header.cupsBytesPerLine) == std::uint64_t(header.cupsWidth) * 3;
}

// How many colours a pixel of the colour space has; 0 for a space this table
// does not know, or whose pixels have no one layout (the six-colour space,
// the ICC-based ones), whose pages say it themselves.
unsigned coloursOf(unsigned space)
{
    switch (space) {
    case CUPS_CSPACE_W:
    case CUPS_CSPACE_K:
    case CUPS_CSPACE_WHITE:
    case CUPS_CSPACE_GOLD:
    case CUPS_CSPACE_SILVER:
    case CUPS_CSPACE_SW:
        return 1;
    case CUPS_CSPACE_RGB:
    case CUPS_CSPACE_CMY:
    case CUPS_CSPACE_YMC:
    case CUPS_CSPACE_CIEXYZ:
    case CUPS_CSPACE_CIELab:
    case CUPS_CSPACE_SRGB:
    case CUPS_CSPACE_ADOBERGB:
        return 3;
    case CUPS_CSPACE_RGBA:
    case CUPS_CSPACE_RGBW:
    case CUPS_CSPACE_CMYK:
    case CUPS_CSPACE_YMCK:
    case CUPS_CSPACE_KCMY:
    case CUPS_CSPACE_GMCK:
    case CUPS_CSPACE_GMCS:
        return 4;
    default:
        if (space >= CUPS_CSPACE_DEVICE1 && space <= CUPS_CSPACE_DEVICEF)
            return space - CUPS_CSPACE_DEVICE1 + 1;
        return 0;
    }
}

// The bits per pixel a chunky pixel of `colours` colours may take, as raster
// interpreters lay them out: one field per colour, three-colour pixels of
// fewer than 8 bits padded to four fields; whole fields when the colours are
// not known.
bool bitsPerPixelFit(unsigned bitsPerPixel, unsigned bitsPerColor, unsigned colours)
{
    if (colours == 0)
        return bitsPerPixel != 0 && bitsPerPixel % bitsPerColor == 0;
    if (colours == 3 && bitsPerColor < 8 && bitsPerPixel == 4 * bitsPerColor)
        return true;
    return bitsPerPixel == colours * bitsPerColor;
}

// What is wrong with a page header whose numbers contradict one another, or
// empty when they agree. Such a page is damaged: copying it on would hand the
// printer pixels laid out otherwise than its header says. A colour order this
// copier does not know is left to the printer's side, as another kind of page.
QString contradiction(const cups_page_header2_t& header)
{
    const unsigned bitsPerColor = header.cupsBitsPerColor;
    const unsigned bitsPerPixel = header.cupsBitsPerPixel;
    if (header.cupsWidth == 0)
        return QStringLiteral("its width is 0");
    if (bitsPerColor != 1 && bitsPerColor != 2 && bitsPerColor != 4 && bitsPerColor != 8 &&
        bitsPerColor != 16)
        return QStringLiteral("it has %1 bits per colour").arg(bitsPerColor);
    const unsigned order = numberOf(header.cupsColorOrder);
    if (order > CUPS_ORDER_PLANAR)
        return {};
    const unsigned colours = coloursOf(numberOf(header.cupsColorSpace));
    const bool chunked = order == CUPS_ORDER_CHUNKED;
    if (chunked ? !bitsPerPixelFit(bitsPerPixel, bitsPerColor, colours)
                : bitsPerPixel != bitsPerColor)
        return QStringLiteral("its %1 bits per pixel do not fit %2 bits per colour")
            .arg(bitsPerPixel)
            .arg(bitsPerColor);
    if (order == CUPS_ORDER_PLANAR && colours != 0 && header.cupsNumColors != colours)
        return QStringLiteral("it has %1 planes for %2 colours")
            .arg(header.cupsNumColors)
            .arg(colours);
    const std::uint64_t width = header.cupsWidth;
    std::uint64_t bytesPerLine =
        chunked ? (width * bitsPerPixel + 7) / 8 : (width * bitsPerColor + 7) / 8;
    if (order == CUPS_ORDER_BANDED)
        bytesPerLine *= colours != 0 ? colours : header.cupsNumColors;
    if (bytesPerLine != header.cupsBytesPerLine)
        return QStringLiteral("it claims %1 bytes per line where %2 pixels of %3 bits take %4")
            .arg(header.cupsBytesPerLine)
            .arg(width)
            .arg(chunked ? bitsPerPixel : bitsPerColor)
            .arg(bytesPerLine);
    return {};
}

// The bytes of a page's pixels: a planar page holds its lines once per colour.
std::uint64_t pixelBytes(const cups_page_header2_t& header)
{
    std::uint64_t lines = header.cupsHeight;
    if (numberOf(header.cupsColorOrder) == CUPS_ORDER_PLANAR)
        lines *= header.cupsNumColors;
    return std::uint64_t(header.cupsBytesPerLine) * lines;
}

// PWG raster carries the image box (the part of the sheet the page's picture
// covers, in pixels) in its page header, and the raster library writes it
// from the box in points, which reading PWG raster leaves empty. So that a
// PWG page goes on with the box it came with, the box in points is put back:
// the smallest numbers from which the library computes the same pixels.
void keepImageBox(cups_page_header2_t& header)
{
    const bool boxInPoints = std::any_of(std::begin(header.cupsImagingBBox),
                                         std::end(header.cupsImagingBBox),
                                         [](float points) { return points != 0; });
    if (boxInPoints)
        return;
    constexpr int kImageBox = 3; // left, top, right, bottom from here on
    for (int i = 0; i < 4; ++i) {
        const unsigned pixels = header.cupsInteger[kImageBox + i];
        const double resolution = header.HWResolution[i % 2];
        if (pixels == 0 || resolution == 0)
            continue;
        float points = float(pixels * 72.0 / resolution);
        while (std::floor(double(points) * resolution / 72.0) < pixels)
            points = std::nextafter(points, std::numeric_limits<float>::max());
        header.cupsImagingBBox[i] = points;
    }
}

cups_mode_t writeMode(CupsRasterCopier::Format format)
{
    switch (format) {
    case CupsRasterCopier::Format::PwgRaster:
        return CUPS_RASTER_WRITE_PWG;
    case CupsRasterCopier::Format::AppleRaster:
        return CUPS_RASTER_WRITE_APPLE;
    default:
        return CUPS_RASTER_WRITE;
    }
}

} // namespace

// The input descriptor as the raster library reads it, noting what a failed
// page header cannot tell by itself: whether the input had ended there, and,
// for uncompressed streams, whether every byte read was part of a whole page.
class CupsRasterCopier::Input
{
public:
    explicit Input(int fd) : m_fd(fd) {}

    static ssize_t read(void* context, unsigned char* buffer, size_t length)
    {
        return static_cast<Input*>(context)->readSome(buffer, length);
    }

    // How often the input has said it ended: a page header the raster
    // library refuses without having met the end is one it read whole and
    // found wrong.
    std::uint64_t endsMet() const { return m_endsMet; }

    void pageCopied(const cups_page_header2_t& header)
    {
        m_wholePages += sizeof header + pixelBytes(header);
    }

    // True when the stream ended cleanly after its last whole page. Version 3
    // streams (the uncompressed kind filters write) are read without a buffer
    // in between, so every byte must be accounted for; for the others the
    // library reads ahead and the end of the input is all there is to go by.
    bool endedAfterWholePages() const
    {
        if (!m_ended)
            return false;
        const bool version3 = std::memcmp(m_sync, "RaS3", 4) == 0 ||
                              std::memcmp(m_sync, "3SaR", 4) == 0;
        return !version3 || m_delivered == 4 + m_wholePages;
    }

private:
    ssize_t readSome(unsigned char* buffer, size_t length)
    {
        ssize_t n;
        do {
            n = ::read(m_fd, buffer, length);
        } while (n < 0 && errno == EINTR);
        if (n == 0) {
            m_ended = true;
            ++m_endsMet;
        }
        if (n > 0) {
            for (ssize_t i = 0; i < n && m_delivered + std::uint64_t(i) < 4; ++i)
                m_sync[m_delivered + std::uint64_t(i)] = char(buffer[i]);
            m_delivered += std::uint64_t(n);
        }
        return n;
    }

    int m_fd;
    bool m_ended = false;
    std::uint64_t m_endsMet = 0;
    std::uint64_t m_delivered = 0;
    std::uint64_t m_wholePages = 0;
    char m_sync[4] = {};
};

CupsRasterCopier::Result CupsRasterCopier::copy(const RgbPixels& change)
{
    Result result;
    const auto fail = [&result](Outcome outcome, const QString& problem) {
        result.outcome = outcome;
        result.problem = problem;
        return result;
    };
    // Pages are counted from 1 in what the log says.
    const auto onPage = [&result](const char* text) {
        return QString::fromLatin1(text).arg(result.pages + 1);
    };

    Input input(m_input);
    const Raster in(cupsRasterOpenIO(&Input::read, &input, CUPS_RASTER_READ));
    if (!in)
        return fail(Outcome::Damaged, QStringLiteral("The input is not a CUPS raster stream."));
    const Raster out(cupsRasterOpen(m_output, writeMode(m_format)));
    if (!out)
        return fail(Outcome::WriteFailed, QStringLiteral("The raster output cannot be opened."));

    // Left uninitialised: only bytes just read are ever passed on.
    const auto block = std::make_unique_for_overwrite<std::uint8_t[]>(kBlockSize);
    cups_page_header2_t header;
    for (;;) {
        const std::uint64_t endsBefore = input.endsMet();
        if (!cupsRasterReadHeader2(in.get(), &header)) {
            if (input.endsMet() == endsBefore)
                return fail(Outcome::Damaged,
                            onPage("The header of page %1 of the raster input is damaged: its "
                                   "numbers describe no page (no lines, no bytes per line, lines "
                                   "of no whole number of pixels, or a depth or colour space no "
                                   "raster has)."));
            break;
        }
        if (const QString wrong = contradiction(header); !wrong.isEmpty())
            return fail(Outcome::Damaged,
                        onPage("The header of page %1 of the raster input is damaged: ") + wrong +
                            QLatin1Char('.'));
        const bool rgb = isRgb8Chunky(header);
        if (m_format == Format::PwgRaster)
            keepImageBox(header);
        if (!cupsRasterWriteHeader2(out.get(), &header))
            return fail(Outcome::WriteFailed, onPage("The header of page %1 cannot be written."));
        std::uint64_t remaining = pixelBytes(header);
        while (remaining > 0) {
            const auto size = unsigned(std::min<std::uint64_t>(remaining, kBlockSize));
            if (cupsRasterReadPixels(in.get(), block.get(), size) != size)
                return fail(Outcome::Damaged, onPage("Page %1 of the raster input is cut short."));
            if (rgb && change)
                change(std::span(block.get(), size));
            if (cupsRasterWritePixels(out.get(), block.get(), size) != size)
                return fail(Outcome::WriteFailed, onPage("The pixels of page %1 cannot be written."));
            remaining -= size;
        }
        input.pageCopied(header);
        ++result.pages;
        result.rgbPages += rgb ? 1 : 0;
    }
    if (result.pages == 0)
        return fail(Outcome::Damaged, QStringLiteral("The raster input holds no readable page."));
    if (!input.endedAfterWholePages())
        return fail(Outcome::Damaged, onPage("The header of page %1 of the raster input is damaged."));
    return result;
}
