#include "print/chart_printer.h"

#include "platform/message_box.h"
#include "platform/print_document.h"
#include "platform/spooler.h"
#include "platform/table_text.h"
#include "print/chart_layout.h"
#include "print/chart_layouts.h"
#include "print/page_metrics.h"
#include "printer/driver_extension.h"
#include "strings/string_ids.h"

#include <QPlainTextEdit>

namespace {

constexpr int kMonitorGray = 1;

bool isChartType(int chartType)
{
    return chartType >= 1 && chartType <= 9;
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
    m_content.fontFace = tableText(Str::ChartFont);
}

ChartPrinter::~ChartPrinter() = default;

void ChartPrinter::Reset()
{
    m_deviceName.clear();
    m_mediaNumber = 0;
    m_content = ChartContent{};
    m_content.fontFace = tableText(Str::ChartFont);
}

void ChartPrinter::SetDevice(const QString& printerName, int mediaNumber)
{
    m_deviceName = printerName;
    m_mediaNumber = mediaNumber;
}

void ChartPrinter::SetHeader(const QString& printerName, const QString& paperName)
{
    m_content.printerName = printerName;
    m_content.paperName = paperName;
}

void ChartPrinter::SetBalanceFile(const QString& fileName, const QPlainTextEdit* comment,
                                  const QString& creationDate, int grayType)
{
    m_content.balanceFileName = fileName;
    m_content.balanceComment = comment;
    m_content.balanceDate = creationDate;
    m_content.grayTypeText = grayType == kMonitorGray ? tableText(Str::ShowGrays) : QString();
}

void ChartPrinter::SetToneFile(const QString& fileName, const QPlainTextEdit* comment,
                               const QString& creationDate)
{
    m_content.toneFileName = fileName;
    m_content.toneComment = comment;
    m_content.toneDate = creationDate;
}

void ChartPrinter::SetResultImage(const ReferenceGrayImage* image)
{
    m_content.resultImage = image;
}

void ChartPrinter::SetGrayStrips(GrayStripRenderer* renderer)
{
    m_content.grayStrips = renderer;
}

void ChartPrinter::SetTestPictureName(const QString& fileName)
{
    m_content.testPictureName = fileName;
}

void ChartPrinter::SetGraphCanvas(const OffscreenCanvas* canvas)
{
    m_content.graphCanvas = canvas;
}

void ChartPrinter::SetPatchChart(const ReferenceChart* chart)
{
    m_content.patchChart = chart;
}

int ChartPrinter::Print(QWidget* owner, int chartType)
{
    m_owner = owner;
    if (!m_extension) {
        const int failure = bind();
        if (failure != 0) {
            m_extension.reset(); // the next print binds again
            showMessage(owner, failure);
            return 0;
        }
    }
    // Every print lets the user confirm the printer's settings; cancelling
    // is not a failure and needs no message.
    if (!m_extension->PrepareJobSettings(owner, m_deviceName, true))
        return 1;
    const int failure = printPage(chartType);
    if (failure != 0) {
        showMessage(owner, failure);
        return 0;
    }
    return 1;
}

// Binds the driver extension for the device and switches its job settings to
// the media number; the message that tells a failure, or 0.
int ChartPrinter::bind()
{
    m_extension = std::make_unique<DriverExtension>(m_spooler, m_deviceName);
    if (!m_extension->Bind())
        return Str::CannotOpenPrinter;
    if (!m_extension->PrepareJobSettings(m_owner, m_deviceName, false))
        return Str::CannotPrint;
    if (m_extension->HasLibrary() && !m_extension->SelectMedia(m_mediaNumber))
        return Str::DriverApiError;
    return 0;
}

// Prints the one page; the message that tells a failure, or 0.
int ChartPrinter::printPage(int chartType)
{
    const std::unique_ptr<PrintDocument> document =
        m_spooler.createDocument(m_deviceName, *m_extension->JobSettings());
    if (!document)
        return Str::CannotPrint;
    if (!document->begin(tableText(Str::ProductTitle)))
        return Str::CannotStartPrintJob;
    const PageMetrics page = PageMetrics::measure(document->metrics());
    const bool printed = document->printPage([&](QPainter& painter) {
        if (isChartType(chartType))
            m_layout.draw(painter, page, m_content, chartType);
    });
    // A page the spooler could not take has not been printed, whatever the
    // layout drew: say so rather than let the user wait for a sheet.
    return printed ? 0 : Str::CannotPrint;
}
