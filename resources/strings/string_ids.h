#pragma once

// Readable names for the numbers of the string table. Code names a string by
// one of these; the number stays here and in string_table.cpp only.

namespace Str {
constexpr int AboutMenuItem = 101;        // "&Acerca de ..."
constexpr int SupportedListFile = 102;    // "qxqmpl.ini"
constexpr int ErrorInvalidFile = 112;
constexpr int ErrorInvalidRgbTable = 113;
constexpr int ErrorVersionMismatch = 114;
constexpr int ErrorNoEffect = 115;
constexpr int CannotOpenFile = 116;
constexpr int CannotLoadCursor = 117;
constexpr int NoSettings = 118;           // "***Sin Ajustes***"
constexpr int NoFileName = 120;
constexpr int InvalidFileNameChars = 121;
constexpr int NoSuchPrinter = 124;
constexpr int OutOfMemory = 125;
constexpr int PatchTableNotFound = 126;
constexpr int CannotCreateFile = 127;
constexpr int AskSaveFile = 128;
constexpr int AskDeleteFile = 129;
constexpr int AskDeleteReferencedFile = 130;
constexpr int AskReplaceFile = 131;
constexpr int ProductTitle = 133;         // "NALVO Quillmere"
constexpr int PleaseSave = 134;
constexpr int NeedsAdministrator = 135;
constexpr int UnsupportedSystem = 136;
constexpr int CannotReadFile = 137;
constexpr int NotABitmap = 138;
constexpr int NeedOnePoint = 140;
constexpr int CannotWriteRegistry = 141;
constexpr int BusyPrinting = 142;
constexpr int CannotCreateFolder = 143;
constexpr int FileNotFound = 144;
constexpr int CannotDeleteFile = 146;
constexpr int CannotSaveToDisk = 147;
constexpr int CannotStartPrintJob = 148;
constexpr int CannotCreateWindow = 149;
constexpr int CannotOpenPrinter = 150;
constexpr int CannotReadRegistry = 158;
constexpr int CannotReadPicture = 159;
constexpr int CannotOverwriteOriginal = 160;
constexpr int ToneOnOriginalHint = 161;
constexpr int DriverApiError = 162;
constexpr int CannotPrint = 166;
constexpr int OriginalName = 167;         // "Original"
constexpr int NeutralName = 168;          // "Neutro"
constexpr int RedCaption = 169;
constexpr int GreenCaption = 170;
constexpr int BlueCaption = 171;
constexpr int CyanCaption = 172;
constexpr int MagentaCaption = 173;
constexpr int YellowCaption = 174;
constexpr int CleanAndAlignNote = 175;
constexpr int LabelPrinter = 176;
constexpr int LabelPaper = 177;
constexpr int LabelFileName = 178;
constexpr int LabelComment = 179;
constexpr int LabelGrayType = 180;
constexpr int ShowGrays = 181;            // gray-type text of monitor-D65 grays
constexpr int LabelFileDate = 182;
constexpr int LabelPrintDate = 183;
constexpr int LabelGrayBalance = 184;
constexpr int LabelGrayTone = 185;
constexpr int Realignment = 186;
constexpr int GeneralPaper = 187;         // "General"
constexpr int ChartFont = 188;            // "Arial"
constexpr int StepStandard = 189;
constexpr int StepDetail = 190;
constexpr int DateLocale = 191;           // "1034"
constexpr int DialogFont = 192;           // "MS Sans Serif"
constexpr int OtherPrinterTable = 193;    // "OtherPrinter"
constexpr int SamplePicture = 194;        // "SamplePic.jpg"
// Accessible names and values of controls without a caption of their own.
constexpr int GraphNoPoint = 400;
constexpr int GraphPointValue = 401;      // "Punto %1 de %2: X %3, Y %4"
constexpr int PreviewName = 402;
constexpr int BalancePreviewDescription = 403;
constexpr int CurvePreviewDescription = 404;
constexpr int TonePreviewDescription = 405;
constexpr int TestImageName = 406;
constexpr int TestSheetDescription = 407;
constexpr int ScrolledImageDescription = 408;
constexpr int EmblemDescription = 409;
constexpr int GrayPointName = 410;        // "Punto de gris %1 %"
constexpr int UnusedPointName = 411;
// The program's own questions and notices beyond the stored texts.
constexpr int AskDiscardChanges = 450;
// The check chart and the second look.
constexpr int CheckChartTitle = 600;
constexpr int CheckNumberMissing = 601;    // "... %1 % ..."
constexpr int CheckNumberReference = 602;  // number, percent, first, last
constexpr int CheckNumberOtherPoint = 603; // number, its percent, percent, first, last
constexpr int CheckNumberOutOfRange = 604; // number, percent, first, last
constexpr int CheckChartOutdated = 605;
constexpr int CheckVerdictSame = 606;
constexpr int CheckVerdictNeighbours = 607;
constexpr int CheckVerdictApart = 608;
constexpr int CheckPointFigure = 609;      // percent, steps, red, green, blue, verdict
constexpr int CheckOutsideFirstChart = 610;
constexpr int CheckSummarySame = 611;
constexpr int CheckSummaryWorst = 612;     // percent, steps
// The sheets and pages that check the correction in force.
constexpr int LabelProofBefore = 700;
constexpr int LabelProofAfter = 701;
constexpr int ProofBeforeCaption = 702;
constexpr int ProofAfterCaption = 703;
constexpr int NoGrayBalance = 704;
constexpr int ProofTitle = 705;
constexpr int ProofLeftChoice = 706;
} // namespace Str
