#pragma once

// One job on a CUPS queue: begin() creates the job, printPage() sends the
// page as one PDF document and closes the job. A job that is begun but never
// printed, or whose page cannot be sent, is cancelled on the server. The job
// asks for the paper size of the job settings, and carries the PPD choices
// the spooler found for them (media type, resolution, quality); without a
// Resolution choice it asks for their resolution as printer-resolution.

#include "platform/cups_destination.h"
#include "platform/job_settings.h"
#include "platform/print_document.h"

#include <QByteArray>
#include <memory>
#include <utility>
#include <vector>

class CupsPrintDocument : public PrintDocument
{
public:
    // Options of the queue's PPD and the names of their choices, as
    // ("MediaType", "Glossy") or ("Resolution", "1440x720dpi").
    using PpdChoices = std::vector<std::pair<QByteArray, QByteArray>>;

    // `choices`: sent as options of the job.
    CupsPrintDocument(std::unique_ptr<CupsDestination> destination, const JobSettings& settings,
                      const DeviceMetrics& metrics, const PpdChoices& choices);
    ~CupsPrintDocument() override;

    // A job with the gray balance off carries the queue option
    // QuillmereGrayBalance=Off, which the correction filter obeys.
    bool begin(const QString& name, GrayBalance grayBalance = GrayBalance::InForce) override;
    DeviceMetrics metrics() const override { return m_metrics; }
    bool printPage(const PageDrawer& draw) override;

    // The job's number on the server; 0 before begin().
    int jobId() const { return m_jobId; }

private:
    void cancel();

    std::unique_ptr<CupsDestination> m_destination;
    JobSettings m_settings;
    PpdChoices m_choices;
    DeviceMetrics m_metrics;
    QString m_title;
    int m_jobId = 0;
    bool m_done = false; // sent or cancelled: nothing more to do on the server
};
