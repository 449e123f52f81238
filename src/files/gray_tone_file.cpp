/*
 * Stores and reads a 1024-byte gray tone record at fixed offsets through the RecordFile accessors.
 * setCurves rewrites the whole record in one call. Each reader rebuilds a point's output from its
 * channel table at the point's input, and each reader that takes a channel refuses anything
 * outside 0..2.
 */
#include "files/gray_tone_file.h"

#include "files/adjustment_kind.h"
#include "platform/table_text.h"
#include "strings/string_ids.h"

#include <algorithm>

namespace {
constexpr std::size_t kFlagsAt = 0;
constexpr std::size_t kInputsAt = 4;
constexpr std::size_t kCommentAt = 128;
constexpr std::size_t kTablesAt = 256;

bool isChannel(int channel)
{
    return channel >= 0 && channel < kChannelCount;
}

std::size_t inputsOf(int channel)
{
    // Example: channel 2's inputs start at 4 + 2 × 22 = 48.
    return kInputsAt + std::size_t(channel) * kRecordPointCount;
}

std::size_t tableOf(int channel)
{
    return kTablesAt + std::size_t(channel) * 256;
}
} // namespace

GrayToneFile::GrayToneFile() : RecordFile(kSize) {}

QString GrayToneFile::neutralName()
{
    // The base name comes from the string table and the extension from the Gap kind.
    return storedText(Str::NeutralName) + adjustmentExtension(AdjustmentKind::Gap);
}

void GrayToneFile::setCurves(const ChannelPoints& points, int count,
                             const std::array<std::uint8_t, 3>& flags, QStringView comment,
                             const CurveTables& tables)
{
    // Cleared first so that unused point slots and reserved bytes end up zero rather than holding
    // an earlier curve.
    clearAll();
    const auto used = std::size_t(std::clamp(count, 0, int(kRecordPointCount)));
    for (int c = 0; c < kChannelCount; ++c) {
        setByteAt(kFlagsAt + c, flags[c]);
        const auto inputs = field(inputsOf(c), kRecordPointCount);
        for (std::size_t i = 0; i < used; ++i)
            inputs[i] = points[c][i].input;
        const auto table = field(tableOf(c), 256);
        for (std::size_t i = 0; i < 256; ++i)
            table[i] = std::uint8_t(tables[c][i] & 0xFF);
    }
    setTextAt(kCommentAt, kCommentSize, comment, false);
}

std::uint8_t GrayToneFile::channelFlag(int channel) const
{
    return isChannel(channel) ? byteAt(kFlagsAt + channel) : 0;
}

bool GrayToneFile::points(int channel, RecordPoints& out) const
{
    if (!isChannel(channel))
        return false;
    const auto inputs = field(inputsOf(channel), kRecordPointCount);
    const auto table = field(tableOf(channel), 256);
    for (std::size_t i = 0; i < kRecordPointCount; ++i)
        out[i] = RecordPoint{inputs[i], table[inputs[i]], 0};
    return true;
}

bool GrayToneFile::table(int channel, ChannelTable& out) const
{
    if (!isChannel(channel))
        return false;
    const auto table = field(tableOf(channel), 256);
    std::copy(table.begin(), table.end(), out.begin());
    return true;
}

QString GrayToneFile::comment() const
{
    return textAt(kCommentAt, kCommentSize);
}
