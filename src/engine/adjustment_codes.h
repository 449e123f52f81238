#pragma once

// The numbers with a meaning that travel between the pages, the adjustment
// files, the registry and the charts, named once. The files and the printer
// driver keep them as plain numbers, so each type has the value they store;
// converting happens where a number is read from or written to bytes.

// How far a gray balance file has come; it decides which ways on the gray
// balance start page offers.
enum class AdjustmentStage : int
{
    New = 0,         // no file yet
    FourPoints = 1,  // saved by the four-point pages
    ExtraPoints = 2, // saved by the extra-point pages
    Realigned = 3,   // saved by the realignment page
    CurveEditor = 4, // shaped by hand; the patch charts no longer apply
};

// Which grays the adjustment was made against.
enum class GrayType : int
{
    None = 0,
    MonitorD65 = 1, // a D65 gray monitor: the paper's D65 offsets are added
    Standard = 2,   // the reference sheet's grays
};

// Which paper table a gray balance adjustment works with. The files keep a
// byte in which only 1 names the generic table; any other value they hold is
// kept as it is.
enum class PaperTableUse : int
{
    ModelTable = 0,   // the printer model's own table
    OtherPrinter = 1, // the generic "OtherPrinter" table, for a model without one
};

// How the curve graphs draw the three channels.
enum class CurveMode : int
{
    None = 0,
    Rgb = 1,
    Cmy = 2,
};

// The nine printed sheets of the adjustments, the two the main window
// prints to check the correction in force, and the check chart of the blind
// second look. The last three are numbered apart, so that any other number
// still prints an empty page.
enum class ChartType : int
{
    FourPointResult = 1,
    ExtraPointResult = 2,
    RealignResult = 3,
    CurveEditor = 4,
    GrayTone = 5,
    TestImage = 6,
    FourPointReference = 7,
    ExtraPointReference = 8,
    RealignReference = 9,
    BeforeAfterProof = 21,
    RingAround = 22,
    // A reference chart whose lattices are turned and shifted, numbered in a
    // series of its own.
    Check = 23,
};

// Which gray points an operation of the balance state looks at.
enum class PointFilter : int
{
    All = 0,
    MainOnly = 1,  // the four main points (and, for control points, the ends)
    ExtraOnly = 2, // every point in use that is not a main point
};

// The paper key of "no particular paper": the generic paper table's, and the
// curve editor's, whose files are made for any paper.
inline constexpr int GeneralPaperKey = 999;

template <typename Code>
constexpr int codeValue(Code code)
{
    return static_cast<int>(code);
}
