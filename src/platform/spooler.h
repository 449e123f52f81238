#pragma once

// The print spooler as the program sees it: the installed printers with their
// drivers, the default printer, the job settings the driver keeps for a
// printer with the printer's properties dialog over them, and one-page print
// documents. Two spoolers stand behind it: CUPS for real printers and a
// virtual one that writes each job to files, both with the windows they need
// (src/desktop/); which one the program uses is chosen once for the process
// (SystemSpooler). The interface itself needs nothing of windows, so that
// what prints charts can be built without them.

#include "platform/job_state.h"
#include "platform/print_document.h"
#include "platform/printer_info.h"
#include "platform/queue_state.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

class JobSettings;
class QWidget;

class Spooler
{
public:
    virtual ~Spooler() = default;

    virtual std::vector<PrinterInfo> printers() const = 0;

    // Whether the printing system answers at all; a spooler without a
    // server to ask always does.
    virtual bool isAnswering() const { return true; }

    // Name of the default printer; empty when there is none.
    virtual QString defaultPrinter() const = 0;

    // The printer of that name (compared without regard to case), if installed.
    std::optional<PrinterInfo> printer(const QString& name) const;

    // Size in bytes of the job settings record the printer's driver keeps;
    // 0 when there is no such printer.
    virtual int jobSettingsSize(const QString& printer) const = 0;

    // Fills `settings` (of jobSettingsSize() bytes) with the printer's
    // current settings.
    [[nodiscard]] virtual bool readJobSettings(const QString& printer,
                                               JobSettings& settings) const = 0;

    // The resolutions the printer prints at, in dots per inch, ascending;
    // empty when the printer is unknown or names none. The properties dialog
    // offers these.
    virtual std::vector<int> resolutions(const QString& printer) const = 0;

    // Shows the printer's properties dialog over `settings`; true when the
    // user confirmed it (the record then holds the choices), false when
    // cancelled or the record is not one of this spooler's.
    [[nodiscard]] virtual bool editJobSettings(QWidget* owner, const QString& printer,
                                               JobSettings& settings) = 0;

    // A print document for the printer with these settings, or nullptr when
    // the printer is unknown or the settings describe no printable page.
    virtual std::unique_ptr<PrintDocument> createDocument(const QString& printer,
                                                          const JobSettings& settings) = 0;

    // The queue's state now, asked before a chart is sent.
    virtual QueueState queueState(const QString& printer) const = 0;
    // Where job `job` (PrintDocument::jobId()) of the printer stands now.
    virtual JobState jobState(const QString& printer, int job) const = 0;
};
