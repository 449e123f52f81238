/*
 * Makes the callback that, for each printed sheet, finds the correction in force for the driver's
 * model part and sends every pixel line of the sheet through its tables.
 */
#include "app/printed_sheet_correction.h"

#include "correction/correction_lookup.h"
#include "printer/printer_pairs.h"

#include <QImage>
#include <QtDebug>

SheetCorrection printedSheetCorrection(RegistryStore& store)
{
    return [&store](const QString& driverName, QImage& sheet) {
        const CorrectionInForce found = CorrectionLookup(store).forModel(ModelPart(driverName));
        if (!found.tables) {
            if (!found.errorCode.isEmpty())
                qWarning().noquote() << found.errorCode << found.path << found.errorText;
            return;
        }
        // Three bytes a pixel, red first: the layout the tables are applied to.
        sheet = sheet.convertToFormat(QImage::Format_RGB888);
        // Only width times three bytes go to the tables: QImage pads each scan line to a 4-byte
        // boundary, so a 5-pixel line holds 16 bytes of which 15 are pixels.
        const auto lineBytes = std::size_t(sheet.width()) * 3;
        for (int y = 0; y < sheet.height(); ++y)
            found.tables->apply(std::span(sheet.scanLine(y), lineBytes));
    };
}
