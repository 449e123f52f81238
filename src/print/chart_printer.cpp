#include "print/chart_printer.h"

#include "platform/print_document.h"
#include "platform/spooler.h"
#include "platform/table_text.h"
#include "print/chart_layout.h"
#include "print/chart_layouts.h"
#include "print/page_metrics.h"
#include "printer/driver_extension.h"
#include "strings/string_ids.h"


namespace {

bool isChartType(ChartType chartType)
{
    return (chartType >= ChartType::FourPointResult && chartType <= ChartType::RealignReference) ||
           chartType == ChartType::BeforeAfterProof || chartType == ChartType::RingAround ||
           chartType == ChartType::Check;
}

// A reference chart shows the patches as they are, never through a gray
// balance: the pages clear the store's bit before they print one, and the job
// itself says so too, since the store may change while it waits in the queue.
// The proof and the ring-around carry colours the program has corrected
// itself, which the queue must not correct a second time.
PrintDocument::GrayBalance grayBalanceFor(ChartType chartType)
{
    const bool asDrawn =
        chartType == ChartType::FourPointReference || chartType == ChartType::ExtraPointReference ||
        chartType == ChartType::RealignReference || chartType == ChartType::BeforeAfterProof ||
        chartType == ChartType::RingAround || chartType == ChartType::Check;
    return asDrawn ? PrintDocument::GrayBalance::Off : PrintDocument::GrayBalance::InForce;
}

const ChartLayout& standardLayouts()
{
    static const ChartLayouts layouts;
    return layouts;
}

} // namespace

ChartPrinter::ChartPrinter(Spooler& spooler) : ChartPrinter(spooler, standardLayouts()) {}

ChartPrinter::ChartPrinter(Spooler& spooler, const ChartLayout& layout)
    : m_spooler(spooler), m_layout(layout)
{
}

ChartPrinter::~ChartPrinter() = default;

PrintOutcome ChartPrinter::Print(QWidget* owner, const ChartRequest& request)
{
    m_deviceName = request.device;
    m_mediaNumber = request.mediaNumber;
    if (!m_extension) {
        const int failure = bind(owner, request);
        if (failure != 0) {
            m_extension.reset(); // the next print binds again
            return PrintOutcome::failed(failure);
        }
    }
    // Every print lets the user confirm the printer's settings; cancelling
    // is not a failure and needs no message.
    switch (m_extension->PrepareJobSettings(owner, request.device, true)) {
    case DriverExtension::Preparation::Accepted:
        break;
    case DriverExtension::Preparation::Cancelled:
        return PrintOutcome::cancelled();
    case DriverExtension::Preparation::Failed:
        return PrintOutcome::failed(Str::CannotPrint);
    }
    const int failure = printPage(request);
    return failure == 0 ? PrintOutcome::printed() : PrintOutcome::failed(failure);
}

// Binds the driver extension for the device and switches its job settings to
// the media number; the message that tells a failure, or 0.
int ChartPrinter::bind(QWidget* owner, const ChartRequest& request)
{
    m_extension = std::make_unique<DriverExtension>(m_spooler, request.device);
    if (!m_extension->Bind())
        return Str::CannotOpenPrinter;
    if (m_extension->PrepareJobSettings(owner, request.device, false) !=
        DriverExtension::Preparation::Accepted)
        return Str::CannotPrint;
    if (m_extension->HasLibrary() && !m_extension->SelectMedia(request.mediaNumber))
        return Str::DriverApiError;
    return 0;
}

// Prints the one page; the message that tells a failure, or 0.
int ChartPrinter::printPage(const ChartRequest& request)
{
    const std::unique_ptr<PrintDocument> document =
        m_spooler.createDocument(request.device, *m_extension->JobSettings());
    if (!document)
        return Str::CannotPrint;
    if (!document->begin(tableText(Str::ProductTitle), grayBalanceFor(request.chartType)))
        return Str::CannotStartPrintJob;
    const PageMetrics page = PageMetrics::measure(document->metrics());
    const bool printed = document->printPage([&](QPainter& painter) {
        if (isChartType(request.chartType))
            m_layout.draw(painter, page, request);
    });
    // A page the spooler could not take has not been printed, whatever the
    // layout drew: say so rather than let the user wait for a sheet.
    return printed ? 0 : Str::CannotPrint;
}
