#pragma once

// The spooler for real printers: the queues of a CUPS server. A queue's
// driver name is the model its PPD is bound to (see PpdBinding), or else its
// printer-make-and-model, its driver file the queue's PPD
// in the server's "ppd" folder (the driver-extension library is installed
// beside it), its port the device URI. Jobs go to the queue as PDF, with
// the PPD's MediaType choice for the media setting of their job settings,
// and the PPD's Resolution and quality choices the user picked, by name.

#include "platform/job_settings.h"
#include "platform/spooler.h"

class CupsDestination;

class CupsSpooler : public Spooler
{
public:
    // The job settings record this spooler keeps for a CUPS queue: the
    // common header, then the names of the PPD's choices the job is to carry
    // (see PpdPrintModes), each in kChoiceNameSize bytes padded with zeros:
    // the Resolution choice, then the quality choice. Without a Resolution
    // choice the job asks for the header's resolution as printer-resolution.
    static constexpr int kChoiceNameSize = 40; // the longest choice name a PPD may give
    static constexpr int kResolutionChoiceOffset = JobSettings::kMinimumSize;
    static constexpr int kQualityChoiceOffset = kResolutionChoiceOffset + kChoiceNameSize;
    static constexpr int kJobSettingsSize = kQualityChoiceOffset + kChoiceNameSize;
    // Used when a queue names no default resolution.
    static constexpr int kFallbackDpi = 360;

    // `server`: "/path/to/socket" or "host[:port]", empty for the user's
    // default server. `serverRoot`: the server's configuration folder (its
    // PPD files are in "ppd" below it); empty for CUPS_SERVERROOT or
    // /etc/cups.
    explicit CupsSpooler(const QString& server = {}, const QString& serverRoot = {});

    // Whether the server (the scheduler) accepts a connection.
    bool isAnswering() const override;
    std::vector<PrinterInfo> printers() const override;
    QString defaultPrinter() const override;
    int jobSettingsSize(const QString& printer) const override;
    bool readJobSettings(const QString& printer, JobSettings& settings) const override;
    // The queue's printer-resolution-supported, which the server takes from
    // the names of the PPD's Resolution choices for a queue with a PPD (so
    // that only a driverless queue's tell its resolutions).
    std::vector<int> resolutions(const QString& printer) const override;
    // The properties dialog offers a PPD's print modes by their labels where
    // it has any (see PpdPrintModes), the queue's resolutions otherwise.
    bool editJobSettings(QWidget* owner, const QString& printer, JobSettings& settings) override;
    std::unique_ptr<PrintDocument> createDocument(const QString& printer,
                                                  const JobSettings& settings) override;

private:
    QString ppdPath(const QString& printer) const;
    // The queue's PPD: the server's file, or as the server hands it out to
    // a user who may not read that file (through `destination` when given).
    QByteArray ppd(const QString& printer, const CupsDestination* destination = nullptr) const;

    QString m_server;
    QString m_serverRoot;
};
