#pragma once

// One picture file of a format the command corrects (PNG, TIFF, JPEG), read
// and written again band by band, so that a picture of any size passes
// through a few rows at a time: opened (its layout and what the file says
// about itself: ICC profile, resolution, orientation and the other metadata
// the format's library keeps), its rows read in order, and the corrected
// rows written in the same format with that metadata. Reading and writing
// keep apart state, so the rows may be read on one thread while earlier ones
// are written on another. Every step reports a failure as a short reason
// without the file's name, which the caller adds; empty means done.

#include "apply/pixels.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string>
#include <vector>

enum class PictureFormat
{
    Unknown,
    Png,
    Tiff,
    Jpeg,
};

class PictureFile
{
public:
    virtual ~PictureFile() = default;

    // The format the first bytes of a file announce.
    static PictureFormat formatOf(std::span<const std::uint8_t> start);
    // A reader and writer for the format; null for Unknown.
    static std::unique_ptr<PictureFile> forFormat(PictureFormat format);
    // The name of the format, as the messages say it.
    static const char* nameOf(PictureFormat format);

    // Reads the layout and the metadata; layout() then holds the size,
    // channels and depth of the samples (and no bytes).
    virtual std::string open(const std::string& path) = 0;
    // Reads the next band.height rows into `band`, which has the layout's
    // width, channels and depth, and room for the rows.
    virtual std::string readRows(Pixels& band) = 0;
    // Reads what follows the last row (some formats keep metadata there).
    virtual std::string finishReading() { return {}; }
    // Starts the corrected picture - three colour channels, the layout's
    // extra ones and depth - on `out`, a stream at the start of an empty
    // file. Notes about what could not be kept go to warnings().
    virtual std::string startWriting(std::FILE* out) = 0;
    // Writes the next corrected rows, in order, then ends the file. The
    // band's bytes may serve the library as working space.
    virtual std::string writeRows(Pixels& band) = 0;
    virtual std::string finishWriting() = 0;
    // After a failure: lets go of the stream, the file unfinished, before
    // the stream is closed.
    virtual void stopWriting() {}

    const Pixels& layout() const { return m_layout; }
    const std::vector<std::string>& warnings() const { return m_warnings; }

protected:
    // An ICC profile describes one kind of colour: a gray one cannot stay
    // with the RGB pixels a gray picture becomes. True when `profile` may go
    // with the corrected pixels; otherwise it notes why it is left out.
    [[nodiscard]] bool profileFits(std::span<const std::uint8_t> profile);
    // The layout of the corrected rows.
    Pixels writtenLayout() const;

    Pixels m_layout;
    std::vector<std::string> m_warnings;
};
