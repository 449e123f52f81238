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

private:
    const VirtualPrinter* find(const QString& name) const;

    std::vector<VirtualPrinter> m_printers;
    QString m_outputFolder;
    SheetCorrection m_correction;
};
