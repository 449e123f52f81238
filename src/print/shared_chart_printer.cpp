/*
 * Keeps one chart printer, made by the factory on the first call that finds none, and sends every
 * print through it. After a failed print the printer is destroyed, so the next call to get() makes
 * a fresh one. After any other outcome the job the print sent, if there is one, goes to the
 * handler.
 */
#include "print/shared_chart_printer.h"

#include "print/chart_printer.h"
#include "strings/string_ids.h"

SharedChartPrinter::SharedChartPrinter(Factory factory) : m_factory(std::move(factory)) {}

SharedChartPrinter::~SharedChartPrinter() = default;

ChartPrinter* SharedChartPrinter::get()
{
    // A printer destroyed by discard() is made again here; with no factory, get() keeps returning
    // nullptr.
    if (!m_printer && m_factory)
        m_printer = m_factory();
    return m_printer.get();
}

void SharedChartPrinter::discard()
{
    m_printer.reset();
}

PrintOutcome SharedChartPrinter::print(QWidget* owner, const ChartRequest& request)
{
    ChartPrinter* printer = get();
    if (printer == nullptr)
        return PrintOutcome::failed(Str::CannotPrint);
    const PrintOutcome outcome = printer->Print(owner, request);
    // The printer is destroyed only on failure, so the later branch may still use it; a job number
    // of 0 or less is never passed to the handler.
    if (outcome.isFailed())
        discard();
    else if (printer->lastJob() > 0 && m_jobSent)
        m_jobSent(request.device, printer->lastJob());
    return outcome;
}

QueueState SharedChartPrinter::queueState(const QString& device)
{
    ChartPrinter* printer = get();
    return printer != nullptr ? printer->queueState(device) : QueueState{};
}

JobState SharedChartPrinter::jobState(const QString& device, int job)
{
    ChartPrinter* printer = get();
    return printer != nullptr ? printer->jobState(device, job) : JobState{};
}
