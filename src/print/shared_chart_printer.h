#pragma once

// The one chart printer that all pages and the main window share, made on
// first use and kept, with its driver binding, from print to print. A print
// that fails discards it, so that the next print makes and binds a new one;
// changing the printer in the main window discards it too. How a chart
// printer is made (its spooler and layout) is given once by whoever owns this
// object; what a sheet shows comes with each request.

#include "print/chart_printer.h"

#include <functional>
#include <memory>

class QWidget;
struct ChartRequest;

class SharedChartPrinter
{
public:
    using Factory = std::function<std::unique_ptr<ChartPrinter>()>;

    explicit SharedChartPrinter(Factory factory);
    ~SharedChartPrinter();
    SharedChartPrinter(const SharedChartPrinter&) = delete;
    SharedChartPrinter& operator=(const SharedChartPrinter&) = delete;

    // The shared printer, made on first use; nullptr without a factory.
    ChartPrinter* get();
    bool exists() const { return m_printer != nullptr; }
    // Destroys the shared printer and its binding.
    void discard();

    // The print of every page: prints the request through the shared printer
    // and discards the printer when the print fails (a cancelled properties
    // dialog is no failure). Without a printer the print fails with the
    // message that nothing can be printed. Returns ChartPrinter::Print's
    // outcome; telling it is the page's.
    PrintOutcome print(QWidget* owner, const ChartRequest& request);

    // Told of every job a print sends, with its device: whoever owns the
    // window watches it from there.
    using JobSent = std::function<void(const QString& device, int job)>;
    void setJobSentHandler(JobSent handler) { m_jobSent = std::move(handler); }

    // What the spooler says of a device's queue and of a job sent to it;
    // a ready queue and an unknown job without a printer.
    QueueState queueState(const QString& device);
    JobState jobState(const QString& device, int job);

private:
    Factory m_factory;
    std::unique_ptr<ChartPrinter> m_printer;
    JobSent m_jobSent;
};
