#pragma once

// A gray balance file (".ton", 4864 bytes): the three channel curves of one
// gray balance adjustment (control points and tables), the choices it was
// made with, and the gray tone merged into it, which gives the final tables
// the printer driver applies. Computing curves is left to the balance state
// and the pages; this class only stores and returns them.
//
// Layout (little-endian): 0 "TUNA" and a zero; 96 = 1; 100 u32 4096 and 104
// u32 768 (where and how long the final tables are); 108..139 model folder
// name; 140..158 eighteen 'X' and a zero; 208 u16 year, 210 month, 211 day,
// 212 hour, 213 minute of creation; 256 = 1, 257 = 1; 384..511 comment;
// 896, 984, 1072: 22 points of channels 0, 1, 2 as (input, output, flag, 0);
// 1248 point-set byte; 1250 stage; 1252 gray type; 1254 curve mode; 1256
// other-printer flag; 1258 s16 paper key; 1260..1323 paper name; 1324 21 s16
// gray-point values; 1368..1623 path of the merged gray tone file; 1920
// current curves, 2688 merged gray tone tables and 4096 final tables, each
// three 256-byte tables. Everything else is reserved and zero.

#include "engine/adjustment_codes.h"
#include "files/record_file.h"
#include "files/record_point.h"

#include <QDateTime>
#include <array>

// The values of the adjustment that travel with the file and come back into
// the page's selection when it is read.
struct GrayBalanceValues
{
    AdjustmentStage stage = AdjustmentStage::New;
    GrayType grayType = GrayType::None;
    CurveMode curveMode = CurveMode::None;
    PaperTableUse otherPrinter = PaperTableUse::ModelTable;
    int paperKey = GeneralPaperKey;
    QString paperName;    // at most 63 characters

    // The values of a file made for no particular paper ("General").
    static GrayBalanceValues general();
};

class GrayBalanceFile : public RecordFile
{
public:
    static constexpr std::size_t kSize = 4864;
    static constexpr std::size_t kCommentSize = 128;
    static constexpr int kGrayPointCount = 21;

    using GrayPointValues = std::array<std::int16_t, kGrayPointCount>;

    GrayBalanceFile();

    // The header: signature, table position, model folder name, comment and
    // the creation time (normally the clock at the moment of saving).
    void writeHeader(QStringView modelFolderName, QStringView comment,
                     const QDateTime& created = QDateTime::currentDateTime());
    QString modelName() const;
    QString comment() const;
    // The stored creation time as date text, in the locale's short-date order.
    QString headerDateText() const;

    // The first `count` points of each channel (cut to 0..22); the other
    // slots become zero.
    void setPoints(const ChannelPoints& points, int count, std::uint8_t pointSetByte);
    // All 22 slots of a channel, with each output either as stored or taken
    // from the channel's current-curve table at the input. False for a
    // channel outside 0..2.
    bool points(int channel, bool outputFromCurrentCurve, RecordPoints& out) const;
    std::uint8_t pointSetByte() const;

    void setValues(const GrayBalanceValues& values);
    GrayBalanceValues values() const;

    void setGrayPointValues(const GrayPointValues& values);
    GrayPointValues grayPointValues() const;

    void setCurrentCurves(const CurveTables& tables);
    ChannelTables currentCurves() const;
    void setFinalTables(const CurveTables& tables);
    ChannelTables finalTables() const;
    // True when the header gives the final tables the place and length this
    // layout has them at; the printing side takes them from nowhere else.
    bool declaresFinalTables() const;

    // Records the gray tone file merged into this one (empty path for none)
    // and its tables, and makes each final entry current - merged, held to
    // 0..255.
    void mergeTone(QStringView tonePath, const ChannelTables& toneTables);
    QString mergedTonePath() const;
    ChannelTables mergedTables() const;

private:
    ChannelTables tablesAt(std::size_t offset) const;
    void setTablesAt(std::size_t offset, const CurveTables& tables);
};
