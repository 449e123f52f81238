#include "print/shared_chart_printer.h"

#include "platform/message_box.h"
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

int SharedChartPrinter::print(QWidget* owner, const ChartRequest& request)
{
    ChartPrinter* printer = get();
    if (printer == nullptr) {
        showMessage(owner, Str::CannotPrint);
        return 0;
    }
    const int result = printer->Print(owner, request);
    if (result == 0)
        discard();
    return result;
}
