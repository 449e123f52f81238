#include "print/shared_chart_printer.h"

#include "print/chart_printer.h"

namespace {

struct Shared
{
    SharedChartPrinter::Factory factory;
    std::unique_ptr<ChartPrinter> printer;
};

Shared& shared()
{
    static Shared instance;
    return instance;
}

} // namespace

void SharedChartPrinter::setFactory(Factory factory)
{
    shared().printer.reset();
    shared().factory = std::move(factory);
}

ChartPrinter* SharedChartPrinter::get()
{
    Shared& s = shared();
    if (!s.printer && s.factory)
        s.printer = s.factory();
    return s.printer.get();
}

bool SharedChartPrinter::exists()
{
    return shared().printer != nullptr;
}

void SharedChartPrinter::discard()
{
    shared().printer.reset();
}

int SharedChartPrinter::print(QWidget* owner, int chartType)
{
    ChartPrinter* printer = get();
    if (!printer)
        return 0;
    const int result = printer->Print(owner, chartType);
    if (result == 0)
        discard();
    return result;
}
