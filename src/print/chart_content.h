#pragma once

// What a printed chart shows besides its pictures' pixels: the texts of the
// header and the file blocks and the pictures a page hands over. Filled by the
// pages through ChartPrinter's setters and read by the chart layouts; the
// referenced controls and pictures belong to the page and are read at print
// time.

#include <QPlainTextEdit>
#include <QPointer>
#include <QString>

class GrayStripRenderer;
class OffscreenCanvas;
class ReferenceChart;
class ReferenceGrayImage;

struct ChartContent
{
    QString fontFace; // the face every text of a chart uses

    QString printerName; // header block
    QString paperName;

    QString balanceFileName; // balance file block
    QPointer<const QPlainTextEdit> balanceComment;
    QString balanceDate;
    QString grayTypeText;

    QString toneFileName; // tone file block (chart type 5)
    QPointer<const QPlainTextEdit> toneComment;
    QString toneDate;

    const ReferenceGrayImage* resultImage = nullptr;
    GrayStripRenderer* grayStrips = nullptr;
    QString testPictureName; // a file in the shared "IMG" folder, or empty
    const OffscreenCanvas* graphCanvas = nullptr;
    const ReferenceChart* patchChart = nullptr;
};
