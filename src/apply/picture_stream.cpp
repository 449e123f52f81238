#include "apply/picture_stream.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

namespace {

// Corrected bands the reading side may be ahead of the writing side by.
constexpr int kBandsAhead = 3;
// Below this many bands a second thread costs about what it saves.
constexpr std::size_t kBandsForTwoThreads = 8;

// The rows of a band: the wider of a row read and a row written fills
// about kBandBytes.
int bandRows(const Pixels& layout)
{
    const std::size_t samples = std::size_t(std::max(layout.channels(), 3 + layout.extraChannels));
    const std::size_t row = std::size_t(layout.width) * samples * layout.bytesPerSample();
    return int(std::clamp<std::size_t>(PictureStream::kBandBytes / std::max<std::size_t>(row, 1), 1,
                                       std::size_t(layout.height)));
}

// A band of the picture's layout with room for `rows` rows; false when a
// row alone does not fit in memory.
bool makeBand(const Pixels& layout, int rows, Pixels& band)
{
    band = layout;
    band.height = rows;
    return band.allocate();
}

// The disk starts on the result while it is being written, a few megabytes
// at a time, rather than on all of it at the fsync that ends the
// replacement: the wait at the end is then for the last few megabytes.
class Writeback
{
public:
    explicit Writeback(std::FILE* out) : m_out(out) {}

    void rowsWritten()
    {
        const off_t at = ftello(m_out);
        if (at - m_started < kStep || std::fflush(m_out) != 0)
            return;
        ::sync_file_range(::fileno(m_out), m_started, at - m_started, SYNC_FILE_RANGE_WRITE);
        m_started = at;
    }

private:
    static constexpr off_t kStep = off_t(8) << 20;
    std::FILE* m_out;
    off_t m_started = 0;
};

// What the reading thread hands the writing one: corrected bands in order,
// and the bands written, to be filled again.
struct Handoff
{
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Pixels> corrected;
    std::vector<Pixels> free;
    bool readingDone = false;
    bool writingFailed = false;
    std::string readReason;
};

void readAndCorrect(PictureFile& picture, const PictureCorrection& correction, Handoff& handoff)
{
    std::string reason;
    bool stopped = false; // the writing side gave up
    try {
        const Pixels& layout = picture.layout();
        const int rows = bandRows(layout);
        Pixels band;
        if (!makeBand(layout, rows, band))
            reason = Pixels::kTooLarge;
        for (int y = 0; reason.empty() && y < layout.height; y += rows) {
            band.height = std::min(rows, layout.height - y);
            reason = picture.readRows(band);
            if (!reason.empty())
                break;
            Pixels out;
            {
                std::unique_lock lock(handoff.mutex);
                handoff.changed.wait(
                    lock, [&] { return !handoff.free.empty() || handoff.writingFailed; });
                stopped = handoff.writingFailed;
                if (stopped)
                    break;
                out = std::move(handoff.free.back());
                handoff.free.pop_back();
            }
            correction.apply(band, out);
            std::lock_guard lock(handoff.mutex);
            handoff.corrected.push_back(std::move(out));
            handoff.changed.notify_all();
        }
        if (reason.empty() && !stopped)
            reason = picture.finishReading();
    } catch (const std::bad_alloc&) {
        reason = Pixels::kTooLarge;
    }
    std::lock_guard lock(handoff.mutex);
    handoff.readReason = reason;
    handoff.readingDone = true;
    handoff.changed.notify_all();
}

} // namespace

PictureStream::Fault PictureStream::run(PictureFile& picture, const PictureCorrection& correction,
                                        std::FILE* out, bool bothCores)
{
    Fault fault{picture.startWriting(out)};
    const Pixels& layout = picture.layout();
    const std::size_t bands = std::size_t(layout.height) / std::size_t(bandRows(layout));
    if (fault.reason.empty())
        fault = bothCores && bands >= kBandsForTwoThreads ? twoThreads(picture, correction, out)
                                                          : oneThread(picture, correction, out);
    if (fault.reason.empty())
        return Fault{picture.finishWriting()};
    picture.stopWriting();
    return fault;
}

PictureStream::Fault PictureStream::oneThread(PictureFile& picture,
                                              const PictureCorrection& correction, std::FILE* out)
{
    Writeback writeback(out);
    const Pixels& layout = picture.layout();
    const int rows = bandRows(layout);
    Pixels band;
    if (!makeBand(layout, rows, band))
        return Fault{Pixels::kTooLarge, true};
    Pixels corrected;
    for (int y = 0; y < layout.height; y += rows) {
        band.height = std::min(rows, layout.height - y);
        std::string reason = picture.readRows(band);
        if (!reason.empty())
            return Fault{reason, true};
        correction.apply(band, corrected);
        reason = picture.writeRows(corrected);
        if (!reason.empty())
            return Fault{reason};
        writeback.rowsWritten();
    }
    return Fault{picture.finishReading(), true};
}

PictureStream::Fault PictureStream::twoThreads(PictureFile& picture,
                                               const PictureCorrection& correction, std::FILE* out)
{
    Writeback writeback(out);
    Handoff handoff;
    handoff.free.resize(kBandsAhead);
    std::thread reader(readAndCorrect, std::ref(picture), std::cref(correction), std::ref(handoff));
    std::string reason;
    for (;;) {
        Pixels band;
        {
            std::unique_lock lock(handoff.mutex);
            handoff.changed.wait(lock,
                                 [&] { return !handoff.corrected.empty() || handoff.readingDone; });
            if (handoff.corrected.empty())
                break;
            band = std::move(handoff.corrected.front());
            handoff.corrected.pop_front();
        }
        try {
            reason = picture.writeRows(band);
            if (reason.empty())
                writeback.rowsWritten();
        } catch (const std::bad_alloc&) {
            reason = Pixels::kTooLarge;
        }
        std::lock_guard lock(handoff.mutex);
        handoff.writingFailed = !reason.empty();
        handoff.free.push_back(std::move(band));
        handoff.changed.notify_all();
        if (handoff.writingFailed)
            break;
    }
    reader.join();
    return reason.empty() ? Fault{handoff.readReason, true} : Fault{reason};
}
