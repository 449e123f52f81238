#pragma once

// The two sheets the main window prints to check the correction in force by
// eye: the before-and-after proof and the ring-around. It gathers what they
// show — the final tables of the gray balance file in force as the printer
// driver reads them (the gray tone merged in), the paper's gray points, the
// names and dates — into a ChartRequest, prints it through the shared chart
// printer and tells a failure over the window. The window's choices come as
// a value for each print; laying the sheets out is the print side's.

#include "files/gray_balance_file.h"
#include "print/chart_request.h"

#include <QString>
#include <optional>

class QWidget;
struct PageContext;

class CheckSheetPrint
{
public:
    // What the main window has chosen.
    struct Choices
    {
        QString printerName;
        QString modelFolder;   // the model part of the driver name
        QString balanceFolder; // the model's "RGB" folder
        QString balanceName;   // the file in force, with extension; empty for none
        QString balanceDate;
        GrayBalanceValues values;
        QString testImage;
    };

    CheckSheetPrint(QWidget& owner, const PageContext& context, Choices choices);

    // The proof, its left half through the gray balance file `beforeName` of
    // the model's folder (empty: no gray balance), its right half through
    // the correction in force.
    void printProof(const QString& beforeName);
    void printRingAround();

private:
    // A request of `chartType` with the header of the chosen paper, and the
    // paper's record; nothing after the message when the paper table fails.
    std::optional<ChartRequest> request(ChartType chartType, PaperRecord& paper);
    // The final tables of a gray balance file (the identity for no file at
    // all); nothing after the message when the file cannot be used.
    std::optional<ChannelTables> tablesOf(const QString& fileName);
    void print(const ChartRequest& request);

    QWidget& m_owner;
    const PageContext& m_context;
    Choices m_choices;
};
