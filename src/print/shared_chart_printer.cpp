#include "print/shared_chart_printer.h"

#include "print/chart_printer.h"
#include "strings/string_ids.h"

SharedChartPrinter::SharedChartPrinter(Factory factory) : m_factory(std::move(factory)) {}

SharedChartPrinter::~SharedChartPrinter() = default;

ChartPrinter* SharedChartPrinter::get()
{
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
    if (outcome.isFailed())
        discard();
    return outcome;
}
