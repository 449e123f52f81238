#pragma once

// Everything one printed sheet shows, handed by a page to the chart printer
// for one print: the printer and paper the job goes to, the texts of the
// header and the file blocks, the comment lines and the pictures. It is a
// value: it refers to no control and no page, so a page may be gone before
// or after its sheet is printed. Where each part goes on the sheet is the
// chart layouts' business; printing it is the ChartPrinter's.

#include "correction/correction_tables.h"
#include "engine/adjustment_codes.h"
#include "engine/ring_around.h"
#include "render/gray_strip_renderer.h"
#include "render/reference_gray_image.h"
#include "print/reference_chart.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>

struct ChartRequest
{
    // One half of the before-and-after proof: the correction its picture and
    // ramp are put through, and the file it comes from (an empty name for no
    // gray balance at all, whose tables leave every level as it is).
    struct ProofHalf
    {
        QString fileName;
        QString date;
        ChannelTables tables = identityTables();
    };

    // Tables that leave every level as it is.
    static ChannelTables identityTables();

    // A request for `chartType` on `device` with the paper's media number,
    // whose header shows `printerText` and `paperName`; the face of every
    // text is the chart font of the string table.
    ChartRequest(ChartType chartType, const QString& device, int mediaNumber,
                 const QString& printerText, const QString& paperName);

    // The balance file block. Monitor-D65 grays are named on the sheet; the
    // other gray types are not.
    void setBalanceFile(const QString& fileName, const QString& comment,
                        const QString& creationDate, GrayType grayType);
    // The tone file block of the gray tone chart.
    void setToneFile(const QString& fileName, const QString& comment,
                     const QString& creationDate);

    // A comment as the sheet prints it: one entry per line of the text.
    static QStringList commentLines(const QString& comment);

    ChartType chartType;
    QString device;      // the printer the job goes to
    int mediaNumber = 0; // the paper key, the driver's media setting
    QString fontFace;    // the face every text of the sheet uses

    QString printerName; // header block
    QString paperName;

    QString balanceFileName; // balance file block
    QStringList balanceComment;
    QString balanceDate;
    QString grayTypeText;

    QString toneFileName; // tone file block (gray tone chart)
    QStringList toneComment;
    QString toneDate;

    // The pictures; shared and never changed once made, so copies of a
    // request cost nothing.
    std::shared_ptr<const ReferenceGrayImage> resultImage;
    std::optional<GrayStripRenderer> grayStrips;
    QString testPictureName; // a file in the shared "IMG" folder, or empty
    QImage graph;            // the page's graph as the screen shows it
    std::shared_ptr<const ReferenceChart> patchChart;

    // The before-and-after proof: the left half, then the right one. The
    // test picture is testPictureName.
    std::array<ProofHalf, 2> proof;
    // The ring-around's patch colours, computed from the correction in force.
    std::array<RingAround::Point, RingAround::PointCount> ringAround{};
};
