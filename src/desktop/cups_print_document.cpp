/*
 * Turns one page into a CUPS print job. JobOptions gathers the job's options from the settings'
 * paper, the PPD choices and the gray-balance switch, and frees them once begin() has created the
 * job. printPage() renders the page to PDF in memory and sends it as the job's one and last
 * document. Any failure on the way cancels the job, and the destructor cancels a job that was
 * begun but never finished.
 */
#include "desktop/cups_print_document.h"

#include "desktop/page_rendering.h"

#include <QBuffer>

namespace {

// The options that make the queue print the page as drawn: the paper of the
// job settings, the PPD's choices for them (or their resolution where no
// Resolution choice stands for it), and the correction filter's switch when
// the job is to go uncorrected.
class JobOptions
{
public:
    JobOptions(const JobSettings& settings, const CupsPrintDocument::PpdChoices& choices,
               PrintDocument::GrayBalance grayBalance)
    {
        // pwgMediaForSize takes hundredths of a millimetre while the settings keep tenths, so A4's
        // 2100 × 2970 becomes 21000 × 29700; a size with no PWG entry sends no media option.
        if (const pwg_media_t* media =
                pwgMediaForSize(settings.paperWidth() * 10, settings.paperHeight() * 10))
            m_count = cupsAddOption("media", media->pwg, m_count, &m_options);
        bool resolutionChosen = false;
        for (const auto& [option, choice] : choices) {
            m_count = cupsAddOption(option.constData(), choice.constData(), m_count, &m_options);
            // Each PPD choice goes out under its own option name; only a Resolution among them
            // stops the printer-resolution fallback below.
            resolutionChosen = resolutionChosen || option == "Resolution";
        }
        // The server would look the resolution up among the names of the
        // PPD's choices, which need not be resolutions.
        if (!resolutionChosen) {
            const QByteArray dpi = QByteArray::number(settings.resolution()) + "dpi";
            m_count = cupsAddOption("printer-resolution", dpi.constData(), m_count, &m_options);
        }
        // Only Off adds the filter's switch; with the balance in force no option is sent.
        if (grayBalance == PrintDocument::GrayBalance::Off)
            m_count = cupsAddOption("QuillmereGrayBalance", "Off", m_count, &m_options);
    }
    ~JobOptions() { cupsFreeOptions(m_count, m_options); }
    JobOptions(const JobOptions&) = delete;
    JobOptions& operator=(const JobOptions&) = delete;

    int count() const { return m_count; }
    cups_option_t* options() const { return m_options; }

private:
    int m_count = 0;
    cups_option_t* m_options = nullptr;
};

} // namespace

CupsPrintDocument::CupsPrintDocument(std::unique_ptr<CupsDestination> destination,
                                     const JobSettings& settings, const DeviceMetrics& metrics,
                                     const PpdChoices& choices)
    : m_destination(std::move(destination)), m_settings(settings), m_choices(choices),
      m_metrics(metrics)
{
}

CupsPrintDocument::~CupsPrintDocument()
{
    // A job created on the server but neither sent nor cancelled is cancelled here, so it is not
    // left open on the queue.
    if (m_jobId > 0 && !m_done)
        cancel();
}

bool CupsPrintDocument::begin(const QString& name, GrayBalance grayBalance)
{
    if (m_jobId > 0)
        return false;
    m_title = name;
    const JobOptions options(m_settings, m_choices, grayBalance);
    int jobId = 0;
    const ipp_status_t status =
        cupsCreateDestJob(m_destination->http(), m_destination->dest(), m_destination->info(),
                          &jobId, name.toUtf8().constData(), options.count(), options.options());
    // A zero or negative job number counts as failure even with an OK status, and m_jobId stays 0.
    if (status != IPP_STATUS_OK || jobId <= 0)
        return false;
    m_jobId = jobId;
    return true;
}

bool CupsPrintDocument::printPage(const PageDrawer& draw)
{
    // The job takes one page: once it is sent or cancelled, m_done refuses any further page.
    if (m_jobId <= 0 || m_done)
        return false;
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    if (!writePagePdf(pdf, m_metrics, m_title, draw)) {
        cancel();
        return false;
    }
    http_t* http = m_destination->http();
    const QByteArray& bytes = pdf.data();
    // The final 1 marks this document as the job's last, so the server closes the job once it is
    // received.
    const bool sent =
        cupsStartDestDocument(http, m_destination->dest(), m_destination->info(), m_jobId,
                              m_title.toUtf8().constData(), CUPS_FORMAT_PDF, 0, nullptr,
                              1) == HTTP_STATUS_CONTINUE &&
        cupsWriteRequestData(http, bytes.constData(), static_cast<size_t>(bytes.size())) ==
            HTTP_STATUS_CONTINUE &&
        cupsFinishDestDocument(http, m_destination->dest(), m_destination->info()) == IPP_STATUS_OK;
    if (!sent) {
        cancel();
        return false;
    }
    m_done = true;
    return true;
}

void CupsPrintDocument::cancel()
{
    cupsCancelDestJob(m_destination->http(), m_destination->dest(), m_jobId);
    // Set whatever cupsCancelDestJob returns, so the destructor never cancels a second time.
    m_done = true;
}
