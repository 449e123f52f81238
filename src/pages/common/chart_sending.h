#pragma once

// The last step of every chart print: a look at the printer's queue, then
// the sheet. A queue that is stopped, paused, off line or in error would keep
// the job waiting, and a chart that never comes out leaves the user reading
// numbers off nothing: the user is told and decides whether it waits there.
// A queue that takes no jobs at all is told as a failure. Watching the job
// once sent is the window's (SharedChartPrinter tells it of each job).

#include "print/print_outcome.h"

#include <QString>

class QWidget;
class SharedChartPrinter;
struct ChartRequest;
struct QueueState;

// Sends `request` through `charts`, asking over `owner` first when the queue
// is not ready; Cancelled when the user would rather not send it. Returns the
// outcome, already told.
PrintOutcome sendChart(QWidget& owner, SharedChartPrinter& charts, const ChartRequest& request);

// The queue's state in a line for a message: the printer, and what keeps it
// from printing, in the user's language.
QString describeQueueState(const QString& printer, const QueueState& state);
