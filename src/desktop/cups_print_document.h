#pragma once

// One job on a CUPS queue: begin() creates the job, printPage() sends the
// page as one PDF document and closes the job. A job that is begun but never
// printed, or whose page cannot be sent, is cancelled on the server. The job
// asks for the paper size and resolution of the job settings, and for the
// media type the spooler found for their media setting.

#include "platform/cups_destination.h"
#include "platform/job_settings.h"
#include "platform/print_document.h"

#include <memory>

class CupsPrintDocument : public PrintDocument
{
public:
    // `mediaType`: the queue's MediaType choice for the settings' media
    // setting, sent as the job's MediaType option; empty sends none.
    CupsPrintDocument(std::unique_ptr<CupsDestination> destination, const JobSettings& settings,
                      const DeviceMetrics& metrics, const QString& mediaType);
    ~CupsPrintDocument() override;

    // A job with the gray balance off carries the queue option
    // QuillmereGrayBalance=Off, which the correction filter obeys.
    bool begin(const QString& name, GrayBalance grayBalance = GrayBalance::InForce) override;
    DeviceMetrics metrics() const override { return m_metrics; }
    bool printPage(const PageDrawer& draw) override;

    // The job's number on the server; 0 before begin().
    int jobId() const override { return m_jobId; }

private:
    void cancel();

    std::unique_ptr<CupsDestination> m_destination;
    JobSettings m_settings;
    QString m_mediaType;
    DeviceMetrics m_metrics;
    QString m_title;
    int m_jobId = 0;
    bool m_done = false; // sent or cancelled: nothing more to do on the server
};
