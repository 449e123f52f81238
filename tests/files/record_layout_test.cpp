// Byte layouts of the three record files as the printer driver reads them:
// every field at its offset, every other byte zero, and reading back gives
// what was stored.

#include "files/gray_balance_file.h"
#include "files/gray_tone_file.h"
#include "files/setting_file.h"
#include "work_folder.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

// Checks the byte layouts of the setting record (192 bytes), the gray tone record (1024) and the
// gray balance record (4864). Each layout test sets fields, writes or takes the bytes, checks each
// field at its offset and reads the record back. The helpers read little-endian 16- and 32-bit
// values, cut a field out, and pad a text with zeros to its field size. Coverage keeps every
// offset a test has checked, so that expectRestZero, called last, can demand zero in all the
// others. Further tests cover how long texts are cut, which file lengths Read accepts, reading a
// record with no zero byte, and how curve points are held to byte range.
int u16At(const QByteArray& b, int at)
{
    // The quint8 casts keep bytes above 127 from turning negative before the shift.
    return quint8(b[at]) | (quint8(b[at + 1]) << 8);
}

quint32 u32At(const QByteArray& b, int at)
{
    // Low byte first: bytes 00 10 00 00 give 0x1000 = 4096.
    return quint32(quint8(b[at])) | (quint32(quint8(b[at + 1])) << 8) |
           (quint32(quint8(b[at + 2])) << 16) | (quint32(quint8(b[at + 3])) << 24);
}

QByteArray field(const QByteArray& b, int at, int size)
{
    return b.mid(at, size);
}

// `text` followed by zeros up to `size` bytes.
QByteArray padded(const QByteArray& text, int size)
{
    // For example, padded("A.ton", 32) is the five letters followed by 27 zeros.
    return text + QByteArray(size - text.size(), '\0');
}

// Tracks which bytes the test has looked at, so that it can insist that all
// the others (the reserved ones) are zero.
struct Coverage
{
    std::set<int> seen;
    void mark(int at, int size)
    {
        for (int i = at; i < at + size; ++i)
            seen.insert(i);
    }
    void expectRestZero(const QByteArray& b) const
    {
        for (int i = 0; i < b.size(); ++i) {
            // Each unmarked byte that is not zero is a separate failure naming its offset and
            // value.
            if (!seen.count(i) && b[i] != '\0')
                ADD_FAILURE() << "reserved byte " << i << " is " << int(quint8(b[i]));
        }
    }
};

QString repeated(QChar c, int n)
{
    return QString(n, c);
}

CurveTables rampTables(int bias)
{
    CurveTables t{};
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 256; ++i)
            t[c][i] = std::int16_t((i + bias * (c + 1)) % 256);
    return t;
}

} // namespace

TEST(SettingFile, StoresNamesAndAFullCommentInTheirFields)
{
    WorkFolder work;
    // 127 letters and a final Z fill the 128-byte comment, so a lost last character would show.
    const QString comment = repeated(u'c', 127) + u'Z';
    SettingFile out;
    out.setFields(u"A.ton", u"B.gap", comment);
    ASSERT_TRUE(out.Write(work.path("s.cmb"), false));

    const QByteArray b = work.read("s.cmb");
    // Two 32-byte names and the 128-byte comment.
    ASSERT_EQ(b.size(), 192);
    EXPECT_EQ(field(b, 0, 32), padded("A.ton", 32));
    EXPECT_EQ(field(b, 32, 32), padded("B.gap", 32));
    EXPECT_EQ(field(b, 64, 128), comment.toLatin1()); // no terminator: the field is full

    SettingFile in;
    ASSERT_TRUE(in.Read(work.path("s.cmb")));
    EXPECT_EQ(in.grayBalanceName(), "A.ton");
    EXPECT_EQ(in.grayToneName(), "B.gap");
    EXPECT_EQ(in.comment(), comment);
}

TEST(SettingFile, OverlongTextsStayInsideTheirFields)
{
    SettingFile file;
    // The setting record cuts each text to its field and keeps no terminator, and an empty name
    // leaves its field all zeros.
    file.setFields(repeated(u'a', 40), u"", repeated(u'z', 200));
    const auto b = file.bytes();
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(b[i], 'a');
    for (int i = 32; i < 64; ++i)
        EXPECT_EQ(b[i], 0) << "gray tone name byte " << i;
    EXPECT_EQ(file.grayBalanceName(), repeated(u'a', 32));
    EXPECT_EQ(file.comment(), repeated(u'z', 128));
}

TEST(GrayToneFile, FivePointCurvesStoreInputsFlagsCommentAndTables)
{
    WorkFolder work;
    ChannelPoints points{};
    const std::uint8_t inputs[5] = {0, 64, 128, 191, 255};
    for (int c = 0; c < 3; ++c)
        for (int i = 0; i < 5; ++i)
            points[c][i] = RecordPoint{std::uint8_t(inputs[i] - (i > 0 ? c : 0)), 99, 1};
    points[0][5] = RecordPoint{77, 77, 0}; // beyond the count: never stored
    CurveTables tables = rampTables(3);
    tables[1][10] = 0x1FF; // only the low byte is kept

    GrayToneFile out;
    out.setCurves(points, 5, {1, 0, 1}, u"tono cálido", tables);
    ASSERT_TRUE(out.Write(work.path("t.gap"), false));

    const QByteArray b = work.read("t.gap");
    ASSERT_EQ(b.size(), 1024);
    Coverage seen;
    // The three channel flags, one byte each.
    EXPECT_EQ(field(b, 0, 3), QByteArray("\x01\x00\x01", 3));
    seen.mark(0, 3);
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(quint8(b[4 + 22 * c + i]), points[c][i].input);
        seen.mark(4 + 22 * c, 22); // the 17 slots after the points are checked as reserved
        for (int i = 5; i < 22; ++i)
            EXPECT_EQ(b[4 + 22 * c + i], '\0');
        for (int i = 0; i < 256; ++i)
            ASSERT_EQ(quint8(b[256 + 256 * c + i]), quint8(tables[c][i] & 0xFF)) << i;
        seen.mark(256 + 256 * c, 256);
    }
    // Channel 1, level 10: 0x1FF is kept as 0xFF.
    EXPECT_EQ(quint8(b[256 + 256 + 10]), 0xFF);
    EXPECT_EQ(field(b, 128, 128), padded("tono c\xE1lido", 128)); // Windows-1252 á
    seen.mark(128, 128);
    seen.expectRestZero(b);

    GrayToneFile in;
    ASSERT_TRUE(in.Read(work.path("t.gap")));
    EXPECT_EQ(in.comment(), "tono cálido");
    EXPECT_EQ(in.channelFlag(0), 1);
    EXPECT_EQ(in.channelFlag(1), 0);
    // A channel number past the flags reads as 0.
    EXPECT_EQ(in.channelFlag(7), 0);
    ChannelTable table{};
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        ASSERT_TRUE(in.table(c, table));
        RecordPoints read{};
        ASSERT_TRUE(in.points(c, read));
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(read[i], (RecordPoint{points[c][i].input, table[points[c][i].input], 0}));
        for (int i = 5; i < 22; ++i)
            EXPECT_EQ(read[i], (RecordPoint{0, table[0], 0}));
    }
    RecordPoints unused{};
    // Only channels 0 to 2 have points or tables.
    EXPECT_FALSE(in.points(3, unused));
    EXPECT_FALSE(in.points(-1, unused));
    EXPECT_FALSE(in.table(3, table));
}

TEST(GrayBalanceFile, EveryFieldLandsAtItsOffset)
{
    WorkFolder work;
    GrayBalanceFile out;
    out.writeHeader(u"Lumen 7000", u"balance de prueba", QDateTime(QDate(2002, 3, 7), QTime(9, 5)));
    ChannelPoints points{};
    for (int c = 0; c < 3; ++c) {
        points[c][0] = RecordPoint{0, 0, 0};
        points[c][1] = RecordPoint{51, std::uint8_t(50 + c), 1};
        points[c][2] = RecordPoint{255, 255, 0};
        points[c][3] = RecordPoint{9, 9, 9}; // beyond the count
    }
    out.setPoints(points, 3, 1);
    out.setValues({AdjustmentStage::ExtraPoints, GrayType::MonitorD65, CurveMode::Cmy,
                   PaperTableUse::OtherPrinter, -2,
                   QStringLiteral("Papel Satinado")});
    GrayBalanceFile::GrayPointValues selections{};
    selections[4] = 46;
    selections[9] = 91;
    // -1 is stored as the 16-bit pattern 0xFFFF.
    selections[20] = -1;
    out.setGrayPointValues(selections);
    const CurveTables current = rampTables(5);
    out.setCurrentCurves(current);
    out.setFinalTables(current);
    ChannelTables tone{};
    tone[2][100] = 7;
    out.mergeTone(u"/w/GAP/x.gap", tone);
    ASSERT_TRUE(out.Write(work.path("b.ton"), false));

    const QByteArray b = work.read("b.ton");
    ASSERT_EQ(b.size(), 4864);
    Coverage seen;
    auto expectAt = [&](int at, const QByteArray& bytes) {
        EXPECT_EQ(field(b, at, bytes.size()), bytes) << "at offset " << at;
        seen.mark(at, bytes.size());
    };
    expectAt(0, QByteArray("TUNA\0", 5));
    expectAt(96, "\x01");
    // 4096 is where the final tables start and 768 is their length, three 256-byte tables;
    // together they end the 4864-byte record.
    EXPECT_EQ(u32At(b, 100), 4096u);
    EXPECT_EQ(u32At(b, 104), 768u);
    seen.mark(100, 8);
    expectAt(108, padded("Lumen 7000", 32));
    expectAt(140, QByteArray("XXXXXXXXXXXXXXXXXX\0", 19));
    // The header time: the year as a little-endian 16-bit value, then month, day, hour and minute,
    // one byte each.
    EXPECT_EQ(u16At(b, 208), 2002);
    expectAt(210, QByteArray("\x03\x07\x09\x05", 4));
    seen.mark(208, 2);
    expectAt(256, "\x01\x01");
    expectAt(384, padded("balance de prueba", 128));
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        // Each channel's points take 88 bytes, four per point: input, output, flag and a zero
        // byte. Point 1 is input 0x33 = 51 with output 50 + c, and the third point is 255 in and
        // out.
        const int at = 896 + 88 * c;
        expectAt(at, QByteArray("\x00\x00\x00\x00", 4));
        expectAt(at + 4, QByteArray("\x33", 1) + char(50 + c) + QByteArray("\x01\x00", 2));
        expectAt(at + 8, QByteArray("\xFF\xFF\x00\x00", 4));
        expectAt(at + 12, QByteArray(76, '\0'));
    }
    expectAt(1248, "\x01");
    expectAt(1250, "\x02");
    expectAt(1252, "\x01");
    expectAt(1254, "\x02");
    expectAt(1256, "\x01");
    // The paper key -2 as FE FF, low byte first.
    expectAt(1258, "\xFE\xFF");
    expectAt(1260, padded("Papel Satinado", 64));
    // The gray point selections are 21 16-bit values from offset 1324, 42 bytes in all.
    EXPECT_EQ(u16At(b, 1324 + 2 * 4), 46);
    EXPECT_EQ(u16At(b, 1324 + 2 * 9), 91);
    EXPECT_EQ(u16At(b, 1324 + 2 * 20), 0xFFFF);
    seen.mark(1324, 42);
    expectAt(1368, padded("/w/GAP/x.gap", 256));
    for (int c = 0; c < 3; ++c) {
        for (int i = 0; i < 256; ++i) {
            ASSERT_EQ(quint8(b[1920 + 256 * c + i]), current[c][i]) << c << "/" << i;
            ASSERT_EQ(quint8(b[2688 + 256 * c + i]), tone[c][i]) << c << "/" << i;
            // Final tables are the current curves minus the tone, held at zero; channel 2 at level
            // 100 gives (100 + 15) % 256 - 7 = 108.
            ASSERT_EQ(quint8(b[4096 + 256 * c + i]), std::max(0, current[c][i] - tone[c][i]))
                << c << "/" << i;
        }
    }
    seen.mark(1920, 768);
    seen.mark(2688, 768);
    seen.mark(4096, 768);
    seen.expectRestZero(b);

    GrayBalanceFile in;
    ASSERT_TRUE(in.Read(work.path("b.ton")));
    EXPECT_EQ(in.modelName(), "Lumen 7000");
    EXPECT_EQ(in.comment(), "balance de prueba");
    const GrayBalanceValues v = in.values();
    EXPECT_EQ(std::tie(v.stage, v.grayType, v.curveMode, v.otherPrinter, v.paperKey),
              std::make_tuple(AdjustmentStage::ExtraPoints, GrayType::MonitorD65, CurveMode::Cmy,
                              PaperTableUse::OtherPrinter, -2));
    EXPECT_EQ(v.paperName, "Papel Satinado");
    EXPECT_EQ(in.grayPointValues(), selections);
    EXPECT_EQ(in.pointSetByte(), 1);
    EXPECT_EQ(in.mergedTonePath(), "/w/GAP/x.gap");
    EXPECT_EQ(in.mergedTables(), tone);
    RecordPoints stored{}, fromCurve{};
    // The second argument picks the output: false gives what is stored, true the current curve at
    // the point's input, here (51 + 10) % 256 = 61 for channel 1.
    ASSERT_TRUE(in.points(1, false, stored));
    ASSERT_TRUE(in.points(1, true, fromCurve));
    EXPECT_EQ(stored[1], (RecordPoint{51, 51, 1}));
    EXPECT_EQ(fromCurve[1], (RecordPoint{51, std::uint8_t(current[1][51]), 1}));
    // The fourth point was past the count of three, so it was never stored.
    EXPECT_EQ(stored[3], RecordPoint{});
    EXPECT_FALSE(in.points(3, false, stored));
}

TEST(GrayBalanceFile, LongTextsKeepTheirTerminators)
{
    GrayBalanceFile file;
    // With texts far longer than their fields, the model name keeps 31 characters and a
    // terminator, the paper name 63 and the tone path 255, while the comment fills all 128.
    file.writeHeader(repeated(u'm', 40), repeated(u'c', 200), QDateTime::currentDateTime());
    file.setValues({AdjustmentStage::New, GrayType::None, CurveMode::None,
                    PaperTableUse::ModelTable, GeneralPaperKey, repeated(u'p', 80)});
    file.mergeTone(repeated(u'x', 300), {});
    EXPECT_EQ(file.modelName(), repeated(u'm', 31));
    EXPECT_EQ(file.comment(), repeated(u'c', 128));
    EXPECT_EQ(file.values().paperName, repeated(u'p', 63));
    EXPECT_EQ(file.mergedTonePath(), repeated(u'x', 255));
    const auto b = file.bytes();
    EXPECT_EQ(b[108 + 31], 0);
    EXPECT_EQ(b[1260 + 63], 0);
    EXPECT_EQ(b[1368 + 255], 0);
}

struct SizeCase
{
    const char* kind;
    int recordSize;
    std::function<std::unique_ptr<RecordFile>()> make;
};

TEST(RecordFile, ReadsOnlyFilesAtLeastAsLongAsTheRecord)
{
    const SizeCase kinds[] = {
        {"setting", 192, [] { return std::make_unique<SettingFile>(); }},
        {"gray tone", 1024, [] { return std::make_unique<GrayToneFile>(); }},
        {"gray balance", 4864, [] { return std::make_unique<GrayBalanceFile>(); }},
    };
    WorkFolder work;
    for (const SizeCase& k : kinds) {
        SCOPED_TRACE(k.kind);
        // A record plus 136 bytes of a pattern whose first byte is 1, so the check on byte 0 below
        // can tell a refused read from one that copied.
        QByteArray content(k.recordSize + 136, '\0');
        for (int i = 0; i < content.size(); ++i)
            content[i] = char(i * 7 + 1);

        // One byte short of the record.
        work.write("short", content.left(k.recordSize - 1));
        auto file = k.make();
        EXPECT_FALSE(file->Read(work.path("short")));
        EXPECT_EQ(file->bytes()[0], 0) << "a failed read leaves the record alone";
        EXPECT_TRUE(file->FileDateText().isEmpty());

        work.write("long", content);
        ASSERT_TRUE(file->Read(work.path("long")));
        // Only the record's length is kept; the bytes after it are ignored.
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(file->bytes().data()),
                             qsizetype(file->bytes().size())),
                  content.left(k.recordSize));
        // The date text is set only by a successful read.
        EXPECT_FALSE(file->FileDateText().isEmpty());

        EXPECT_FALSE(k.make()->Read(work.path("missing")));
    }
}

TEST(GrayBalanceFile, ReadsAForeignRecordWithoutCheckingOrOverrunningFields)
{
    WorkFolder work;
    work.write("odd.ton", QByteArray(4864, '\xAB')); // no signature, no zero anywhere
    GrayBalanceFile file;
    ASSERT_TRUE(file.Read(work.path("odd.ton")));
    // Each text ends with its field, 0xAB being '«' in Windows-1252.
    EXPECT_EQ(file.modelName(), repeated(u'«', 32));
    EXPECT_EQ(file.comment(), repeated(u'«', 128));
    EXPECT_EQ(file.values().paperName, repeated(u'«', 64));
    EXPECT_EQ(file.mergedTonePath(), repeated(u'«', 256));
    // The paper key reads its two bytes as a signed 16-bit value.
    EXPECT_EQ(file.values().paperKey, std::int16_t(0xABAB));
}

TEST(RecordPoints, CurvePointsBecomeBytesHeldAtTheNearerEnd)
{
    struct Case
    {
        CurvePoint point;
        RecordPoint stored;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},         {{51, 50, 1}, {51, 50, 1}},
        {{255, 255, 0}, {255, 255, 0}}, {{128, -3, 1}, {128, 0, 1}}, // not wrapped to 253
        {{300, 256, 2}, {255, 255, 2}},                              // not wrapped to 44 and 0
    };
    CurvePoints points{};
    for (std::size_t i = 0; i < std::size(cases); ++i)
        points[i] = cases[i].point;
    const RecordPoints stored = recordPointsOf(points);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stored[i], cases[i].stored);
    }
    // The slot after the last case stays a default point.
    EXPECT_EQ(stored[std::size(cases)], RecordPoint{});
}
