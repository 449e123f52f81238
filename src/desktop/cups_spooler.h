#pragma once

// The spooler for real printers: the queues of a CUPS server. A queue's
// driver name is the model its PPD is bound to (see PpdBinding), or else its
// printer-make-and-model, its driver file the queue's PPD
// in the server's "ppd" folder (the driver-extension library is installed
// beside it), its port the device URI. Jobs go to the queue as PDF, with
// the PPD's MediaType choice for the media setting of their job settings.

#include "platform/ppd_media_types.h"
#include "platform/spooler.h"

class CupsDestination;

class CupsSpooler : public Spooler
{
public:
    // Size of the job settings record this spooler keeps for a CUPS queue.
    static constexpr int kJobSettingsSize = 64;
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
    // the PPD's Resolution choices for a queue with a PPD.
    std::vector<int> resolutions(const QString& printer) const override;
    bool editJobSettings(QWidget* owner, const QString& printer, JobSettings& settings) override;
    std::unique_ptr<PrintDocument> createDocument(const QString& printer,
                                                  const JobSettings& settings) override;
    QueueState queueState(const QString& printer) const override;
    JobState jobState(const QString& printer, int job) const override;

private:
    QString ppdPath(const QString& printer) const;
    // The queue's PPD: the server's file, or as the server hands it out to
    // a user who may not read that file.
    QByteArray ppd(const QString& printer) const;
    PpdMediaTypes mediaTypes(const QString& printer, const CupsDestination& destination) const;

    QString m_server;
    QString m_serverRoot;
};
