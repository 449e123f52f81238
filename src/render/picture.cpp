#include "render/picture.h"

#include "render/jpeg_reader.h"
#include "strings/string_ids.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstring>

namespace {

constexpr int FileHeaderBytes = 14;
constexpr int InfoHeaderBytes = 40;

std::uint32_t u32At(const QByteArray& bytes, int at)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData()) + at;
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
           std::uint32_t(b[3]) << 24;
}

std::int32_t i32At(const QByteArray& bytes, int at)
{
    return static_cast<std::int32_t>(u32At(bytes, at));
}

std::uint16_t u16At(const QByteArray& bytes, int at)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData()) + at;
    return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

// What the header of a ".bmp" file says about its pixels.
struct BmpLayout
{
    std::int64_t dataOffset = 0;
    std::int64_t paletteOffset = 0;
    int paletteEntries = 0;
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
};

// Checks the two headers. Only uncompressed bottom-up 24-bit and 8-bit
// pictures are taken; anything else, and any size that makes no sense, is
// not a bitmap this program can use.
bool readLayout(const QByteArray& fileHeader, const QByteArray& info, BmpLayout& layout)
{
    const std::uint32_t infoSize = u32At(info, 0);
    const std::uint32_t colorsUsed = u32At(info, 32);
    layout.width = i32At(info, 4);
    layout.height = i32At(info, 8);
    layout.bitsPerPixel = u16At(info, 14);
    if (infoSize < InfoHeaderBytes || u16At(info, 12) != 1 || u32At(info, 16) != 0)
        return false;
    if (layout.bitsPerPixel != 24 && layout.bitsPerPixel != 8)
        return false;
    if (layout.width <= 0 || layout.height <= 0)
        return false;
    layout.paletteOffset = FileHeaderBytes + std::int64_t(infoSize);
    if (layout.bitsPerPixel == 8) {
        if (colorsUsed > 256)
            return false;
        layout.paletteEntries = colorsUsed == 0 ? 256 : int(colorsUsed);
    }
    // The pixels start where the file header says, which is not always right
    // after a 40-byte header: larger headers and palettes come first.
    layout.dataOffset = u32At(fileHeader, 10);
    return layout.dataOffset >= layout.paletteOffset + 4 * std::int64_t(layout.paletteEntries);
}

// Whether a 24-bit picture of that size stays within the memory a picture
// may take; asked by division so that absurd sizes cannot overflow.
bool sizeAllowed(int width, int height)
{
    return width > 0 && height > 0 && Picture::strideFor(width) <= Picture::MaxImageBytes / height;
}

} // namespace

std::int64_t Picture::strideFor(int width, int bitsPerPixel)
{
    return (std::int64_t(bitsPerPixel) * width + 31) / 32 * 4;
}

int Picture::bandRows(int stride)
{
    return stride > 0 ? std::max(1, BandBytes / stride) : 0;
}

void Picture::reset()
{
    m_width = m_height = m_stride = 0;
    m_pixels.release();
    m_name.clear();
}

PictureLoad Picture::allocate(int width, int height)
{
    reset();
    if (!sizeAllowed(width, height))
        return PictureLoad::failed(Str::OutOfMemory);
    const std::int64_t stride = strideFor(width);
    if (!m_pixels.allocate(static_cast<std::size_t>(stride * height)))
        return PictureLoad::failed(Str::OutOfMemory);
    m_width = width;
    m_height = height;
    m_stride = static_cast<int>(stride);
    return PictureLoad::loaded();
}

PictureLoad Picture::loadBmp(const QString& path)
{
    reset();
    const auto fail = [this](int message) {
        reset();
        return PictureLoad::failed(message);
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return PictureLoad::failed(Str::CannotOpenFile);
    const QByteArray fileHeader = file.read(FileHeaderBytes);
    if (fileHeader.size() < FileHeaderBytes)
        return PictureLoad::failed(Str::CannotReadFile);
    if (!fileHeader.startsWith("BM"))
        return PictureLoad::failed(Str::NotABitmap);
    const QByteArray info = file.read(InfoHeaderBytes);
    if (info.size() < InfoHeaderBytes)
        return PictureLoad::failed(Str::CannotReadFile);
    BmpLayout layout;
    if (!readLayout(fileHeader, info, layout))
        return PictureLoad::failed(Str::NotABitmap);

    // Whether the file holds what the header promises is known before any
    // pixel memory is taken, so a lying header costs nothing.
    if (!sizeAllowed(layout.width, layout.height))
        return PictureLoad::failed(Str::OutOfMemory);
    const std::int64_t fileStride = strideFor(layout.width, layout.bitsPerPixel);
    const std::int64_t dataBytes = fileStride * layout.height;
    if (file.size() - layout.dataOffset < dataBytes)
        return PictureLoad::failed(Str::CannotReadFile);

    QByteArray palette;
    if (layout.paletteEntries > 0) {
        if (!file.seek(layout.paletteOffset))
            return PictureLoad::failed(Str::CannotReadFile);
        palette = file.read(4 * layout.paletteEntries);
        if (palette.size() < 4 * layout.paletteEntries)
            return PictureLoad::failed(Str::CannotReadFile);
    }
    if (const PictureLoad result = allocate(layout.width, layout.height); !result.isLoaded())
        return result;
    if (!file.seek(layout.dataOffset))
        return fail(Str::CannotReadFile);

    if (layout.bitsPerPixel == 24) {
        if (file.read(reinterpret_cast<char*>(m_pixels.data()), dataBytes) != dataBytes)
            return fail(Str::CannotReadFile);
        return PictureLoad::loaded();
    }
    // Palette pictures are spread out to 24 bits, one row at a time; the row
    // padding, which no palette entry covers, is white.
    std::memset(m_pixels.data(), 255, m_pixels.size());
    QByteArray row(static_cast<qsizetype>(fileStride), Qt::Uninitialized);
    for (int y = 0; y < m_height; ++y) {
        if (file.read(row.data(), fileStride) != fileStride)
            return fail(Str::CannotReadFile);
        std::uint8_t* out = m_pixels.data() + std::int64_t(y) * m_stride;
        for (int x = 0; x < m_width; ++x) {
            const int entry = static_cast<unsigned char>(row.at(x));
            if (entry < layout.paletteEntries)
                std::memcpy(out + 3 * x, palette.constData() + 4 * entry, 3);
            else
                std::memset(out + 3 * x, 0, 3);
        }
    }
    return PictureLoad::loaded();
}

PictureLoad Picture::loadJpeg(const QString& path)
{
    reset();
    const QByteArray encodedPath = QFile::encodeName(path);
    int width = 0;
    int height = 0;
    if (!JpegReader::readSize(encodedPath.constData(), width, height))
        return PictureLoad::failed(Str::CannotReadPicture);
    // The fresh buffer is all zero: lines the reader leaves alone (CMYK
    // pictures) stay black without clearing 70 MB by hand first.
    if (const PictureLoad result = allocate(width, height); !result.isLoaded())
        return result;
    // The library's whole-picture buffers (progressive files) share the cap
    // with the pixels, so that no picture takes much more than the cap.
    const JpegReader::Decoding decoding =
        JpegReader::decode(encodedPath.constData(), m_pixels.data(), m_width, m_height, m_stride,
                           MaxImageBytes - size());
    if (decoding == JpegReader::Decoding::Decoded)
        return PictureLoad::loaded();
    reset();
    return decoding == JpegReader::Decoding::TooLarge ? PictureLoad::failed(Str::OutOfMemory)
                                                      : PictureLoad::failedQuietly();
}

PictureLoad Picture::loadByKind(const QString& folder, const QString& name, Kind kind)
{
    const QString path = QDir(folder).filePath(name);
    PictureLoad result = PictureLoad::failedQuietly();
    if (kind == Kind::Bmp && name.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
        result = loadBmp(path);
    else if (kind == Kind::Jpeg && name.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive))
        result = loadJpeg(path);
    else
        reset();
    if (result.isLoaded())
        m_name = name;
    return result;
}

bool Picture::setPixels(std::span<const std::uint8_t> source)
{
    if (source.size() < m_pixels.size())
        return false;
    std::copy_n(source.begin(), m_pixels.size(), m_pixels.data());
    return true;
}

void Picture::draw(QPainter& painter, const QRect& destination, const QRect& source) const
{
    if (isNull() || source.width() <= 0 || source.height() <= 0 || destination.width() <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const int band = bandRows(m_stride);
    int y = destination.top();
    int heightLeft = destination.height();
    int sourceTop = source.top();
    int rowsLeft = source.height();
    while (heightLeft > 0 && rowsLeft > 0) {
        const int rows = std::min(band, rowsLeft);
        // 64-bit: a tall band on a wide printer page overflows 32 bits.
        const int bandHeight = static_cast<int>(
            (std::int64_t(rows) * destination.width() * 100 / source.width() + 50) / 100);
        drawBand(painter, QRect(source.left(), sourceTop, source.width(), rows),
                 QRect(destination.left(), y, destination.width(), bandHeight));
        y += bandHeight;
        heightLeft -= bandHeight;
        sourceTop += rows;
        rowsLeft -= rows;
    }
    painter.restore();
}

void Picture::drawBand(QPainter& painter, const QRect& band, const QRect& target) const
{
    const QRect visible = band.intersected(QRect(0, 0, m_width, m_height));
    if (visible.isEmpty() || target.isEmpty())
        return;
    QImage image(visible.width(), visible.height(), QImage::Format_BGR888);
    for (int row = 0; row < visible.height(); ++row) {
        const int storedRow = m_height - 1 - (visible.top() + row);
        const std::uint8_t* from =
            m_pixels.data() + std::int64_t(storedRow) * m_stride + 3 * std::int64_t(visible.left());
        std::memcpy(image.scanLine(row), from, 3 * std::size_t(visible.width()));
    }
    const double scaleX = double(target.width()) / band.width();
    const double scaleY = double(target.height()) / band.height();
    const QRectF placed(target.left() + (visible.left() - band.left()) * scaleX,
                        target.top() + (visible.top() - band.top()) * scaleY,
                        visible.width() * scaleX, visible.height() * scaleY);
    painter.drawImage(placed, image, QRectF(image.rect()));
}
