#pragma once

// The print job of every chart: pages hand over a ChartRequest, what the
// sheet shows and which of the nine chart types it is. The chart printer
// binds the printer's driver extension on its first print, switches the job
// to the paper's media setting, lets the user confirm the printer's properties on every print,
// prints exactly one page and hands it to the chart layout. Failures are told
// to the user here, through the common message routine. What the page looks
// like is the ChartLayout's; when to discard a failed printer is the pages'
// (see SharedChartPrinter).

#include "print/chart_request.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class ChartLayout;
class DriverExtension;
class Spooler;

class ChartPrinter
{
public:
    // What a print came to.
    enum class Outcome
    {
        Printed,   // the sheet went to the spooler
        Cancelled, // the user cancelled the printer's properties dialog; nothing said
        Failed,    // nothing printed; the user has been told why
    };

    // Prints the charts as ChartLayouts lays them out.
    explicit ChartPrinter(Spooler& spooler);
    ChartPrinter(Spooler& spooler, const ChartLayout& layout);
    ~ChartPrinter();
    ChartPrinter(const ChartPrinter&) = delete;
    ChartPrinter& operator=(const ChartPrinter&) = delete;

    // Prints one sheet of the request's chart type (1..9; any other type
    // prints an empty page). The first print binds the driver extension of
    // the request's device and switches it to the request's media number;
    // later prints keep that binding.
    [[nodiscard]] Outcome Print(QWidget* owner, const ChartRequest& request);

    QWidget* owner() const { return m_owner; }
    // The binding made by the first print, kept for the following ones.
    const DriverExtension* driverExtension() const { return m_extension.get(); }
    // The device and media number of the last print.
    const QString& deviceName() const { return m_deviceName; }
    int mediaNumber() const { return m_mediaNumber; }

private:
    int bind(const ChartRequest& request);
    int printPage(const ChartRequest& request);

    Spooler& m_spooler;
    const ChartLayout& m_layout;
    QString m_deviceName;
    int m_mediaNumber = 0;
    QPointer<QWidget> m_owner;
    std::unique_ptr<DriverExtension> m_extension;
};
