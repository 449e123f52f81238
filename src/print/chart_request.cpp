/*
 * Builds the ChartRequest value that a page hands over for one print. The constructor fills the
 * device, media and header fields and reads the chart font from the string table. The two setters
 * fill the balance and tone file blocks, splitting each comment into lines through commentLines.
 * identityTables gives the default tables of each proof half.
 */
#include "print/chart_request.h"

#include "platform/table_text.h"
#include "strings/string_ids.h"

ChartRequest::ChartRequest(ChartType chartType, const QString& device, int mediaNumber,
                           const QString& printerText, const QString& paperName)
    : chartType(chartType), device(device), mediaNumber(mediaNumber),
      fontFace(storedText(Str::ChartFont)), printerName(printerText), paperName(paperName)
{
}

void ChartRequest::setBalanceFile(const QString& fileName, const QString& comment,
                                  const QString& creationDate, GrayType grayType)
{
    balanceFileName = fileName;
    balanceComment = commentLines(comment);
    balanceDate = creationDate;
    // Every gray type other than MonitorD65 leaves the text empty.
    grayTypeText = grayType == GrayType::MonitorD65 ? tableText(Str::ShowGrays) : QString();
}

void ChartRequest::setToneFile(const QString& fileName, const QString& comment,
                               const QString& creationDate)
{
    toneFileName = fileName;
    toneComment = commentLines(comment);
    toneDate = creationDate;
}

QStringList ChartRequest::commentLines(const QString& comment)
{
    // An empty comment still gives one entry, an empty line, and a comment ending in a newline
    // gets an empty last line.
    return comment.split(QLatin1Char('\n'));
}

ChannelTables ChartRequest::identityTables()
{
    ChannelTables tables{};
    // Entry x of every table holds x: level 200 comes out as 200.
    for (ChannelTable& table : tables) {
        for (std::size_t x = 0; x < table.size(); ++x)
            table[x] = std::uint8_t(x);
    }
    return tables;
}
