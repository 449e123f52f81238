#pragma once

// The print spooler as the program sees it: the installed printers with their
// drivers, the default printer, the job settings the driver keeps for a
// printer with the printer's properties dialog over them, and one-page print
// documents. Two spoolers stand behind it: CUPS for real printers and a
// virtual one that writes each job to files. Which one the program uses is
// chosen once for the process (see system()).

#include "platform/print_document.h"
#include "platform/printer_info.h"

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
                                               JobSettings& settings);

    // A print document for the printer with these settings, or nullptr when
    // the printer is unknown or the settings describe no printable page.
    virtual std::unique_ptr<PrintDocument> createDocument(const QString& printer,
                                                          const JobSettings& settings) = 0;

    // The spooler of this process, made on first use from the environment:
    // QUILLMERE_SPOOLER unset or "cups" for CUPS, "virtual:<printers file>"
    // for the virtual spooler (output folder QUILLMERE_SPOOLER_OUTPUT, or
    // "output" beside the printers file).
    static Spooler& system();

    // Puts another spooler in place of the process's one (tests, the demo);
    // returns the one it replaces, which may be null.
    static std::unique_ptr<Spooler> replaceSystem(std::unique_ptr<Spooler> spooler);
};
