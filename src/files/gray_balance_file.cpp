/*
 * Reads and writes a fixed 4864-byte gray balance record through the RecordFile accessors, each
 * field at a constant offset. Every curve area holds three consecutive 256-byte tables, one per
 * channel, which tablesAt and setTablesAt copy as a block. mergeTone reads the current curves
 * already in the record, so setCurrentCurves has to come before it for the final tables to follow
 * from those curves. The accessors that take a channel refuse anything outside 0..2.
 */
#include "files/gray_balance_file.h"

#include "files/date_text.h"
#include "platform/table_text.h"
#include "strings/string_ids.h"

#include <algorithm>

namespace {
// Absolute byte offsets into the record; changing one changes the file format, and files saved
// earlier would then be read at the wrong places.
constexpr std::size_t kSignatureAt = 0;
constexpr std::size_t kVersionAt = 96;
constexpr std::size_t kFinalOffsetAt = 100;
constexpr std::size_t kFinalLengthAt = 104;
constexpr std::size_t kModelAt = 108;
constexpr std::size_t kModelSize = 32;
constexpr std::size_t kKeyAt = 140;
constexpr std::size_t kKeySize = 19;
constexpr std::size_t kYearAt = 208;
constexpr std::size_t kMonthAt = 210;
constexpr std::size_t kDayAt = 211;
constexpr std::size_t kHourAt = 212;
constexpr std::size_t kMinuteAt = 213;
constexpr std::size_t kMarkAt = 256; // two bytes, both 1
constexpr std::size_t kCommentAt = 384;
constexpr std::size_t kPointsAt = 896;
// Each point slot takes four bytes: input, output, flag and a zero.
constexpr std::size_t kPointSize = 4;
constexpr std::size_t kPointSetAt = 1248;
constexpr std::size_t kStageAt = 1250;
constexpr std::size_t kGrayTypeAt = 1252;
constexpr std::size_t kCurveModeAt = 1254;
constexpr std::size_t kOtherPrinterAt = 1256;
constexpr std::size_t kPaperKeyAt = 1258;
constexpr std::size_t kPaperNameAt = 1260;
constexpr std::size_t kPaperNameSize = 64;
constexpr std::size_t kGrayPointsAt = 1324;
constexpr std::size_t kTonePathAt = 1368;
constexpr std::size_t kTonePathSize = 256;
constexpr std::size_t kCurrentAt = 1920;
constexpr std::size_t kMergedAt = 2688;
constexpr std::size_t kFinalAt = 4096;
// One curve area: three channels of 256 bytes, 3 × 256 = 768.
constexpr std::size_t kTablesSize = 768;

// The printer driver finds the final tables through these two numbers.
static_assert(kFinalAt + kTablesSize == GrayBalanceFile::kSize);

bool isChannel(int channel)
{
    // Only the public readers check; pointsOf and the table offsets below trust their channel.
    return channel >= 0 && channel < kChannelCount;
}

std::size_t pointsOf(int channel)
{
    // Channel slots follow each other: channel 1 starts at 896 + 1 × 22 × 4 = 984, channel 2 at
    // 1072.
    return kPointsAt + std::size_t(channel) * kRecordPointCount * kPointSize;
}
} // namespace

GrayBalanceValues GrayBalanceValues::general()
{
    // Only the paper name differs from the defaults, since the paper key already defaults to the
    // general key.
    GrayBalanceValues v;
    v.paperName = storedText(Str::GeneralPaper);
    return v;
}

GrayBalanceFile::GrayBalanceFile() : RecordFile(kSize) {}

void GrayBalanceFile::writeHeader(QStringView modelFolderName, QStringView comment,
                                  const QDateTime& created)
{
    // Only header offsets are written, so the points, values and tables already in the record are
    // left as they are.
    setTextAt(kSignatureAt, 5, u"TUNA", true);
    setByteAt(kVersionAt, 1);
    // These are the two numbers declaresFinalTables checks when the file is read.
    setU32At(kFinalOffsetAt, std::uint32_t(kFinalAt));
    setU32At(kFinalLengthAt, std::uint32_t(kTablesSize));
    setTextAt(kModelAt, kModelSize, modelFolderName, true);
    setTextAt(kKeyAt, kKeySize, u"XXXXXXXXXXXXXXXXXX", true);
    // The clock fields hold local time; a UTC time is converted first. The year takes two bytes,
    // every other field one.
    const QDateTime local = created.toLocalTime();
    setU16At(kYearAt, std::uint16_t(local.date().year()));
    setByteAt(kMonthAt, std::uint8_t(local.date().month()));
    setByteAt(kDayAt, std::uint8_t(local.date().day()));
    setByteAt(kHourAt, std::uint8_t(local.time().hour()));
    setByteAt(kMinuteAt, std::uint8_t(local.time().minute()));
    setByteAt(kMarkAt, 1);
    setByteAt(kMarkAt + 1, 1);
    setTextAt(kCommentAt, kCommentSize, comment, false);
}

QString GrayBalanceFile::modelName() const
{
    return textAt(kModelAt, kModelSize);
}

QString GrayBalanceFile::comment() const
{
    return textAt(kCommentAt, kCommentSize);
}

QString GrayBalanceFile::headerDateText() const
{
    // The date order is the locale's at the time of this call, not at the time of saving.
    return formatDateText(u16At(kYearAt), byteAt(kMonthAt), byteAt(kDayAt), byteAt(kHourAt),
                          byteAt(kMinuteAt), shortDateOrder());
}

void GrayBalanceFile::setPoints(const ChannelPoints& points, int count, std::uint8_t pointSetByte)
{
    // Example: a count of 30 writes 22 points and a count of -3 writes none. Every slot is zeroed
    // first, so points from an earlier save cannot remain past `used`.
    const auto used = std::size_t(std::clamp(count, 0, int(kRecordPointCount)));
    for (int c = 0; c < kChannelCount; ++c) {
        const auto entries = field(pointsOf(c), kRecordPointCount * kPointSize);
        std::fill(entries.begin(), entries.end(), 0);
        for (std::size_t i = 0; i < used; ++i) {
            entries[i * kPointSize] = points[c][i].input;
            entries[i * kPointSize + 1] = points[c][i].output;
            // The fourth byte of each slot stays zero from the fill.
            entries[i * kPointSize + 2] = points[c][i].flag;
        }
    }
    setByteAt(kPointSetAt, pointSetByte);
}

bool GrayBalanceFile::points(int channel, bool outputFromCurrentCurve, RecordPoints& out) const
{
    if (!isChannel(channel))
        return false;
    const auto entries = field(pointsOf(channel), kRecordPointCount * kPointSize);
    // The channel's current curve, so that an output can be looked up at its point's input.
    const auto curve = field(kCurrentAt + std::size_t(channel) * 256, 256);
    for (std::size_t i = 0; i < kRecordPointCount; ++i) {
        const std::uint8_t input = entries[i * kPointSize];
        // Because input is a byte, curve[input] always lies inside the 256-entry table; input 128,
        // for example, takes curve[128].
        const std::uint8_t output =
            outputFromCurrentCurve ? curve[input] : entries[i * kPointSize + 1];
        out[i] = RecordPoint{input, output, entries[i * kPointSize + 2]};
    }
    return true;
}

std::uint8_t GrayBalanceFile::pointSetByte() const
{
    return byteAt(kPointSetAt);
}

void GrayBalanceFile::setValues(const GrayBalanceValues& values)
{
    setByteAt(kStageAt, std::uint8_t(codeValue(values.stage)));
    setByteAt(kGrayTypeAt, std::uint8_t(codeValue(values.grayType)));
    setByteAt(kCurveModeAt, std::uint8_t(codeValue(values.curveMode)));
    setByteAt(kOtherPrinterAt, std::uint8_t(codeValue(values.otherPrinter)));
    // The key is stored as 16-bit two's complement: -1 becomes 0xFFFF, and values() reads it back
    // through int16_t as -1. Keys outside -32768..32767 do not come back unchanged.
    setU16At(kPaperKeyAt, std::uint16_t(std::int16_t(values.paperKey)));
    setTextAt(kPaperNameAt, kPaperNameSize, values.paperName, true);
}

GrayBalanceValues GrayBalanceFile::values() const
{
    GrayBalanceValues v;
    // Each stored byte becomes the enum value with the same number; nothing checks it against the
    // enumerators.
    v.stage = static_cast<AdjustmentStage>(byteAt(kStageAt));
    v.grayType = static_cast<GrayType>(byteAt(kGrayTypeAt));
    v.curveMode = static_cast<CurveMode>(byteAt(kCurveModeAt));
    v.otherPrinter = static_cast<PaperTableUse>(byteAt(kOtherPrinterAt));
    v.paperKey = std::int16_t(u16At(kPaperKeyAt));
    v.paperName = textAt(kPaperNameAt, kPaperNameSize);
    return v;
}

void GrayBalanceFile::setGrayPointValues(const GrayPointValues& values)
{
    // Two bytes per value from 1324: value 20 ends at 1324 + 40 + 2 = 1366, before the tone path
    // at 1368.
    for (int k = 0; k < kGrayPointCount; ++k)
        setU16At(kGrayPointsAt + 2 * std::size_t(k), std::uint16_t(values[k]));
}

GrayBalanceFile::GrayPointValues GrayBalanceFile::grayPointValues() const
{
    GrayPointValues values{};
    for (int k = 0; k < kGrayPointCount; ++k)
        values[k] = std::int16_t(u16At(kGrayPointsAt + 2 * std::size_t(k)));
    return values;
}

void GrayBalanceFile::setCurrentCurves(const CurveTables& tables)
{
    // The final tables are untouched here; only setFinalTables or mergeTone changes them.
    setTablesAt(kCurrentAt, tables);
}

ChannelTables GrayBalanceFile::currentCurves() const
{
    return tablesAt(kCurrentAt);
}

void GrayBalanceFile::setFinalTables(const CurveTables& tables)
{
    setTablesAt(kFinalAt, tables);
}

ChannelTables GrayBalanceFile::finalTables() const
{
    return tablesAt(kFinalAt);
}

bool GrayBalanceFile::declaresFinalTables() const
{
    // A record whose header does not carry 4096 and 768 fails, whatever its tables hold.
    return u32At(kFinalOffsetAt) == kFinalAt && u32At(kFinalLengthAt) == kTablesSize;
}

void GrayBalanceFile::mergeTone(QStringView tonePath, const ChannelTables& toneTables)
{
    // Example: a current entry of 200 and a tone entry of 30 give a final entry of 170; 10 and 30
    // give 0 rather than a wrapped byte.
    setTextAt(kTonePathAt, kTonePathSize, tonePath, true);
    const ChannelTables current = currentCurves();
    for (int c = 0; c < kChannelCount; ++c) {
        const auto merged = field(kMergedAt + std::size_t(c) * 256, 256);
        const auto finalTable = field(kFinalAt + std::size_t(c) * 256, 256);
        for (std::size_t i = 0; i < 256; ++i) {
            // The tone tables are kept as given, so mergedTables can return them later.
            merged[i] = toneTables[c][i];
            finalTable[i] =
                std::uint8_t(std::clamp(int(current[c][i]) - int(toneTables[c][i]), 0, 255));
        }
    }
}

QString GrayBalanceFile::mergedTonePath() const
{
    return textAt(kTonePathAt, kTonePathSize);
}

ChannelTables GrayBalanceFile::mergedTables() const
{
    return tablesAt(kMergedAt);
}

ChannelTables GrayBalanceFile::tablesAt(std::size_t offset) const
{
    ChannelTables tables{};
    // One view over all three tables; channel c's table starts at c × 256 within it.
    const auto bytes = field(offset, kTablesSize);
    for (int c = 0; c < kChannelCount; ++c)
        std::copy_n(bytes.begin() + c * 256, 256, tables[c].begin());
    return tables;
}

void GrayBalanceFile::setTablesAt(std::size_t offset, const CurveTables& tables)
{
    const auto bytes = field(offset, kTablesSize);
    for (int c = 0; c < kChannelCount; ++c) {
        for (std::size_t i = 0; i < 256; ++i)
            bytes[c * 256 + i] = std::uint8_t(tables[c][i] & 0xFF);
    }
}
