#include "print/shared_chart_printer.h"

#include "desktop/message_box.h"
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

ChartPrinter::Outcome SharedChartPrinter::print(QWidget* owner, const ChartRequest& request)
{
    ChartPrinter* printer = get();
    if (printer == nullptr) {
        showMessage(owner, Str::CannotPrint);
        return ChartPrinter::Outcome::Failed;
    }
    const ChartPrinter::Outcome outcome = printer->Print(owner, request);
    if (outcome == ChartPrinter::Outcome::Failed)
        discard();
    return outcome;
}
