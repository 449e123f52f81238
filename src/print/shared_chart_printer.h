#pragma once

// The one chart printer that all pages share, made on first use and kept, with
// its driver binding, from print to print. A print that fails discards it, so
// that the next print makes and binds a new one; changing the printer in the
// main window discards it too. How a chart printer is made (its spooler and
// layout) is given once at start-up by the application.

#include <functional>
#include <memory>

class ChartPrinter;
class QWidget;

class SharedChartPrinter
{
public:
    using Factory = std::function<std::unique_ptr<ChartPrinter>()>;

    // How the shared printer is made; discards the current one.
    static void setFactory(Factory factory);

    // The shared printer, made on first use; nullptr when no factory is set.
    static ChartPrinter* get();

    static bool exists();

    // Destroys the shared printer and its binding.
    static void discard();

    // Prints through the shared printer and discards it when the print fails
    // (a cancelled properties dialog is no failure). Returns Print's result.
    static int print(QWidget* owner, int chartType);
};
