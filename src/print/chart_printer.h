#pragma once

// The print job of every chart: pages fill in what the sheet shows and ask
// for one of the nine chart types; the chart printer binds the printer's
// driver extension on its first print, switches the job to the paper's media
// setting, lets the user confirm the printer's properties on every print,
// prints exactly one page and hands it to the chart layout. Failures are told
// to the user here, through the common message routine. What the page looks
// like is the ChartLayout's; when to discard a failed printer is the pages'
// (see SharedChartPrinter).

#include "print/chart_content.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class ChartLayout;
class DriverExtension;
class ReferenceChart;
class Spooler;

class ChartPrinter
{
public:
    // Prints the charts as ChartLayouts lays them out.
    explicit ChartPrinter(Spooler& spooler);
    ChartPrinter(Spooler& spooler, const ChartLayout& layout);
    ~ChartPrinter();
    ChartPrinter(const ChartPrinter&) = delete;
    ChartPrinter& operator=(const ChartPrinter&) = delete;

    // Forgets what the last page filled in: device, media number, texts and
    // pictures. The font face and the driver binding stay.
    void Reset();
    void SetDevice(const QString& printerName, int mediaNumber);
    void SetHeader(const QString& printerName, const QString& paperName);
    // Gray type 1 (monitor D65 grays) is shown on the chart; other types are not.
    void SetBalanceFile(const QString& fileName, const QPlainTextEdit* comment,
                        const QString& creationDate, int grayType);
    void SetToneFile(const QString& fileName, const QPlainTextEdit* comment,
                     const QString& creationDate);
    void SetResultImage(const ReferenceGrayImage* image);
    void SetGrayStrips(GrayStripRenderer* renderer);
    void SetTestPictureName(const QString& fileName);
    void SetGraphCanvas(const OffscreenCanvas* canvas);
    void SetPatchChart(const ReferenceChart* chart);

    // Prints one sheet of `chartType` (1..9; any other type prints an empty
    // page). Returns 1 when printed or when the user cancelled the printer's
    // properties dialog (nothing printed, nothing said), 0 when the print
    // failed (the user has been told why).
    int Print(QWidget* owner, int chartType);

    const QString& deviceName() const { return m_deviceName; }
    int mediaNumber() const { return m_mediaNumber; }
    const ChartContent& content() const { return m_content; }
    QWidget* owner() const { return m_owner; }
    // The binding made by the first print, kept for the following ones.
    const DriverExtension* driverExtension() const { return m_extension.get(); }

private:
    int bind();
    int printPage(int chartType);

    Spooler& m_spooler;
    const ChartLayout& m_layout;
    QString m_deviceName;
    int m_mediaNumber = 0;
    ChartContent m_content;
    QPointer<QWidget> m_owner;
    std::unique_ptr<DriverExtension> m_extension;
};
