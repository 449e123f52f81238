#pragma once

// The binding to a printer driver's extension library for one printer: it
// finds and loads the library beside the driver's file, resolves its exports,
// keeps the job settings of the printer's driver (with the properties dialog
// over them) and switches those settings to a media setting. It shows no
// messages: the print job decides what a failure means to the user.

#include "platform/job_settings.h"
#include "platform/printer_info.h"
#include "platform/shared_library.h"
#include "printer/driver_extension_abi.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class Spooler;
class QWidget;

class DriverExtension
{
public:
    DriverExtension(Spooler& spooler, const QString& printerName);
    ~DriverExtension();
    DriverExtension(const DriverExtension&) = delete;
    DriverExtension& operator=(const DriverExtension&) = delete;

    // Opens the printer and loads the library from the folder of its
    // driver's file. A missing library is no failure (HasLibrary() stays
    // false); a library lacking any of the exports is. Either way a library
    // left unbound is told in one line on standard error naming the folder.
    [[nodiscard]] bool Bind();

    // True when the library is loaded and all its exports are resolved.
    bool HasLibrary() const;

    // What PrepareJobSettings came to. A failure is never a cancel: the page
    // tells the user of a failure and says nothing of a cancel.
    enum class Preparation
    {
        Accepted,  // the job settings are ready, confirmed by the user when asked
        Cancelled, // the user closed the properties dialog without OK
        Failed,    // no bound printer, or no job settings of the size the driver keeps
    };

    // Makes sure the job settings exist (of the size the driver asks for,
    // filled with the printer's current settings); with `askUser`, turns them
    // to portrait and shows the printer's properties dialog over `owner`.
    // Needs a bound printer.
    [[nodiscard]] Preparation PrepareJobSettings(QWidget* owner, const QString& printerName,
                                                 bool askUser);

    // The job settings, or nullptr before PrepareJobSettings() made them.
    const ::JobSettings* JobSettings() const { return m_jobSettings.get(); }

    // Switches the job settings to `media` when the driver lists it; a media
    // number the driver does not list leaves them as they are and succeeds.
    // Needs the library and the job settings. The library's connection is
    // closed again on every path.
    [[nodiscard]] bool SelectMedia(int media);

private:
    template <typename Call> Call entry(DriverExtensionAbi::Export which) const
    {
        return reinterpret_cast<Call>(m_entries[which]);
    }
    bool fetchMediaList(std::vector<std::int16_t>& values, int& count);
    bool storeMedia(int media);
    void closeConnection();
    void release();

    Spooler& m_spooler;
    QString m_printerName;
    std::optional<PrinterInfo> m_printer; // the open printer; none until bound
    QString m_libraryPath;
    std::unique_ptr<SharedLibrary> m_library;
    std::array<void*, DriverExtensionAbi::kExportCount> m_entries{};
    std::int32_t m_connection = 0;
    std::unique_ptr<::JobSettings> m_jobSettings;
};
