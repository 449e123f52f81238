#pragma once

// One picture in memory as the charts and previews use it: 24-bit pixels in
// blue-green-red order, rows stored bottom-up with each row padded to four
// bytes. It loads ".bmp" and ".jpg" files and draws itself stretched into a
// rectangle. Loading reports a PictureLoad; showing the matching message is
// left to the page that asked for the picture.

#include "platform/large_buffer.h"
#include "render/picture_load.h"

#include <QRect>
#include <QString>
#include <cstdint>
#include <span>

class QPainter;

class Picture
{
public:
    enum class Kind
    {
        Bmp = 0,
        Jpeg = 1
    };

    // Larger pictures are refused with the out-of-memory message rather than
    // risked: a preview or a chart never needs more. A JPEG file's pixels and
    // the decoder's whole-picture buffers share this cap.
    static constexpr std::int64_t MaxImageBytes = std::int64_t(256) << 20;

    // Pictures are drawn in bands of at most this many bytes of pixels.
    static constexpr int BandBytes = 5000000;

    PictureLoad loadBmp(const QString& path);
    PictureLoad loadJpeg(const QString& path);

    // Loads `name` from `folder` as the given kind when the name ends in
    // ".bmp" or ".jpg" accordingly (any case) and remembers the name. Other
    // names fail quietly.
    PictureLoad loadByKind(const QString& folder, const QString& name, Kind kind);

    bool isNull() const { return m_pixels.empty(); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    int stride() const { return m_stride; }
    std::int64_t size() const { return static_cast<std::int64_t>(m_pixels.size()); }
    const std::uint8_t* pixels() const { return m_pixels.data(); }
    std::uint8_t* pixels() { return m_pixels.data(); }
    const QString& name() const { return m_name; }

    // Copies size() bytes from `source`; false, and nothing copied, when it
    // holds fewer.
    [[nodiscard]] bool setPixels(std::span<const std::uint8_t> source);

    // Draws the `source` rectangle (picture coordinates, top row 0) into
    // `destination` in bands. Each band keeps the source's aspect ratio at
    // the destination's width; drawing stops once the destination's height
    // is used up. Parts of `source` outside the picture are not drawn.
    void draw(QPainter& painter, const QRect& destination, const QRect& source) const;

    // Source rows per band for a row stride: the bands hold at most BandBytes.
    static int bandRows(int stride);

    // Row stride in bytes of a row `width` pixels wide, padded to 4 bytes.
    static std::int64_t strideFor(int width, int bitsPerPixel = 24);

private:
    // Makes an empty width x height picture, all bytes zero. Loaded, or the
    // out-of-memory message when the size is refused.
    PictureLoad allocate(int width, int height);
    void reset();
    void drawBand(QPainter& painter, const QRect& band, const QRect& target) const;

    int m_width = 0;
    int m_height = 0;
    int m_stride = 0;
    LargeBuffer m_pixels;
    QString m_name;
};
