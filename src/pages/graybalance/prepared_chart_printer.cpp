/*
 * Fetches the shared printer and prepares it for the selection. When the printer cannot be had, it
 * tells the user and returns null.
 */
#include "pages/graybalance/prepared_chart_printer.h"

#include "pages/common/wizard_selection.h"
#include "platform/message_box.h"
#include "print/chart_printer.h"
#include "print/shared_chart_printer.h"
#include "strings/string_ids.h"

ChartPrinter* preparedChartPrinter(QWidget* owner, const WizardSelection& selection,
                                   const QString& printerTitle)
{
    // Callers must check for null: the message has already been shown, so they should just stop.
    ChartPrinter* printer = SharedChartPrinter::get();
    if (printer == nullptr) {
        showMessage(owner, Str::CannotPrint);
        return nullptr;
    }
    printer->Reset();
    printer->SetDevice(selection.printerName, selection.paperKey);
    printer->SetHeader(printerTitle, selection.paperName);
    return printer;
}
