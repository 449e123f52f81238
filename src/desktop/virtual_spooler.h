#pragma once

// A spooler without printers: its printers are described in a printers file
// (VirtualPrinterFile) and every job is written into an output folder as a
// PDF at the printer's resolution plus a PNG picture of the sheet. The PDF is
// the job as sent; the picture shows what the printer would print, so the
// sheet correction it is given (if any) is applied to the picture alone. It
// is the spooler of the demo and of the tests; a real printer is reached
// through CUPS instead.

#include "desktop/sheet_correction.h"
#include "desktop/virtual_printer.h"
#include "platform/spooler.h"

#include <map>
#include <memory>
#include <vector>

class VirtualSpooler : public Spooler
{
public:
    // Size of the job settings record of the virtual printers' driver.
    static constexpr int kJobSettingsSize = 64;

    VirtualSpooler(std::vector<VirtualPrinter> printers, const QString& outputFolder);

    // The spooler described by a printers file. Refused lines, or a file that
    // cannot be read, are reported as warnings; the printers that remain are
    // still served.
    static std::unique_ptr<VirtualSpooler> fromFile(const QString& printersFile,
                                                    const QString& outputFolder);

    const QString& outputFolder() const { return m_outputFolder; }

    // Applied to the picture of every sheet printed from now on.
    void setSheetCorrection(SheetCorrection correction) { m_correction = std::move(correction); }

    std::vector<PrinterInfo> printers() const override;
    QString defaultPrinter() const override;
    int jobSettingsSize(const QString& printer) const override;
    bool readJobSettings(const QString& printer, JobSettings& settings) const override;
    // A virtual printer prints at the one resolution its description gives.
    std::vector<int> resolutions(const QString& printer) const override;
    bool editJobSettings(QWidget* owner, const QString& printer, JobSettings& settings) override;
    std::unique_ptr<PrintDocument> createDocument(const QString& printer,
                                                  const JobSettings& settings) override;

    // A virtual queue is ready until told otherwise, and its jobs are printed
    // as soon as they are sent, or wait while the queue is stopped. These
    // play what a real printer does to its queue and its jobs (switched off,
    // out of paper, a job held or failed), for the tests and the demo.
    QueueState queueState(const QString& printer) const override;
    JobState jobState(const QString& printer, int job) const override;
    void setQueueState(const QString& printer, const QueueState& state);
    void setJobState(int job, const JobState& state);

private:
    const VirtualPrinter* find(const QString& name) const;

    std::vector<VirtualPrinter> m_printers;
    QString m_outputFolder;
    SheetCorrection m_correction;
    std::map<QString, QueueState> m_queueStates; // by printer name in lower case
    std::map<int, JobState> m_jobStates;
};
