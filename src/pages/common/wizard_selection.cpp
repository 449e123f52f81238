/*
 * Derives the texts the wizard pages show from the selection, and moves the values a gray balance
 * file carries between the selection and a GrayBalanceValues record in both directions.
 */
#include "pages/common/wizard_selection.h"

#include "files/adjustment_kind.h"
#include "files/gray_balance_file.h"
#include "platform/table_text.h"
#include "printer/printer_pairs.h"
#include "strings/string_ids.h"

QString WizardSelection::shortModelName() const
{
    return ModelPart(modelName);
}

QString WizardSelection::printerText() const
{
    return otherPrinter == PaperTableUse::OtherPrinter ? storedText(Str::OtherPrinterTable)
                                                       : shortModelName();
}

QString WizardSelection::fileText() const
{
    if (fileName.isEmpty())
        return tableText(Str::NoSettings);
    // Cuts kExtensionLength characters off the end. The cut is capped at the name's length, so a
    // name shorter than that yields an empty text.
    return fileName.chopped(std::min<qsizetype>(kExtensionLength, fileName.size()));
}

void WizardSelection::takeBalanceValues(const GrayBalanceValues& values)
{
    stage = values.stage;
    grayType = values.grayType;
    curveMode = values.curveMode;
    otherPrinter = values.otherPrinter;
    paperKey = values.paperKey;
    paperName = values.paperName;
}

// The stage comes from the argument and not from the selection's own field, so the file records
// the step it is saved at.
GrayBalanceValues WizardSelection::balanceValues(AdjustmentStage savedStage) const
{
    GrayBalanceValues values;
    values.stage = savedStage;
    values.grayType = grayType;
    values.curveMode = curveMode;
    values.otherPrinter = otherPrinter;
    values.paperKey = paperKey;
    values.paperName = paperName;
    return values;
}
