#pragma once

// The print of a result chart, the sheet that shows a correction at work (the
// entry pages' result charts, the curve editor's and the gray tone page's
// charts and the main window's test print): the file the page saved is put
// in force first, so that the driver applies it, and a store that cannot be
// written (or a print server that refuses it) stops the print there, since
// the sheet would show another correction than the one it names. Then the
// reference gray picture is built from the request's gray strips, a picture
// that cannot be loaded is told, and the sheet is printed. What the sheet
// shows is the page's request.

#include "print/chart_request.h"
#include "print/print_outcome.h"
#include "render/reference_gray_image.h"

#include <QString>

class QWidget;
struct PageContext;

struct ResultChartJob
{
    // Everything the sheet shows but the reference gray picture; the gray
    // strips must be filled.
    ChartRequest request;
    ReferenceGrayImage::Template grayTemplate = ReferenceGrayImage::Template::PerPercent;
    bool levelsFromStrips = true; // whether the picture follows the strips' levels
    // The model whose gray balance file is put in force before the print;
    // empty leaves the store as it is.
    QString modelInForce;
};

// Prints `job`; messages go over `owner`. Returns the outcome, already told.
PrintOutcome printResultChart(QWidget& owner, const PageContext& context,
                              const ResultChartJob& job);
