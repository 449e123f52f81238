#pragma once

// The print job of every chart: pages hand over a ChartRequest, what the
// sheet shows and which of the nine chart types it is. The chart printer
// binds the printer's driver extension on its first print, switches the job
// to the paper's media setting, lets the user confirm the printer's properties on every print,
// prints exactly one page and hands it to the chart layout. It shows no
// message and keeps no window: a failure comes back as the message number for
// the page to show. What the page looks like is the ChartLayout's; when to
// discard a failed printer is the pages' (see SharedChartPrinter).

#include "platform/job_state.h"
#include "platform/queue_state.h"
#include "print/chart_request.h"
#include "print/print_outcome.h"

#include <memory>

class ChartLayout;
class DriverExtension;
class Spooler;
class QWidget;

class ChartPrinter
{
public:
    // Prints the charts as ChartLayouts lays them out.
    explicit ChartPrinter(Spooler& spooler);
    ChartPrinter(Spooler& spooler, const ChartLayout& layout);
    ~ChartPrinter();
    ChartPrinter(const ChartPrinter&) = delete;
    ChartPrinter& operator=(const ChartPrinter&) = delete;

    // Prints one sheet of the request's chart type (1..9; any other type
    // prints an empty page). The first print binds the driver extension of
    // the request's device and switches it to the request's media number;
    // later prints keep that binding. `owner` is the window the printer's
    // properties dialog opens over, for this call only.
    PrintOutcome Print(QWidget* owner, const ChartRequest& request);

    // The binding made by the first print, kept for the following ones.
    const DriverExtension* driverExtension() const { return m_extension.get(); }
    // The device and media number of the last print.
    const QString& deviceName() const { return m_deviceName; }
    int mediaNumber() const { return m_mediaNumber; }
    // The spooler's number of the job the last print sent; 0 when it sent none.
    int lastJob() const { return m_lastJob; }

    // What the spooler says of the device's queue, and of a job sent to it.
    QueueState queueState(const QString& device) const;
    JobState jobState(const QString& device, int job) const;

private:
    int bind(QWidget* owner, const ChartRequest& request);
    int printPage(const ChartRequest& request);

    Spooler& m_spooler;
    const ChartLayout& m_layout;
    QString m_deviceName;
    int m_mediaNumber = 0;
    int m_lastJob = 0;
    std::unique_ptr<DriverExtension> m_extension;
};
