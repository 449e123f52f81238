#pragma once

// One job of the virtual spooler. Starting it reserves a name in the output
// folder ("job-0001-<printer>"), taken by creating the PDF file exclusively,
// so two jobs (also of two processes) never write over each other. Printing
// the page writes the PDF and a PNG of the whole sheet beside it; a job that
// is never printed, or fails, leaves nothing behind.

#include "desktop/sheet_correction.h"
#include "platform/print_document.h"
#include "platform/printer_info.h"

class VirtualPrintDocument : public PrintDocument
{
public:
    VirtualPrintDocument(const QString& outputFolder, const PrinterInfo& printer,
                         const DeviceMetrics& metrics, SheetCorrection correction = {});
    ~VirtualPrintDocument() override;

    // The sheet's picture is left uncorrected for a job with the gray balance off.
    bool begin(const QString& name, GrayBalance grayBalance = GrayBalance::InForce) override;
    DeviceMetrics metrics() const override { return m_metrics; }
    bool printPage(const PageDrawer& draw) override;

    // The job's files without extension; empty before begin().
    const QString& stem() const { return m_stem; }
    // The number in the job's file names.
    int jobId() const override { return m_jobId; }

private:
    int nextJobNumber() const;
    void discard();

    QString m_outputFolder;
    PrinterInfo m_printer;
    DeviceMetrics m_metrics;
    SheetCorrection m_correction;
    QString m_title;
    GrayBalance m_grayBalance = GrayBalance::InForce;
    QString m_stem;
    int m_jobId = 0;
    bool m_printed = false;
};
