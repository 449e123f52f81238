#include "desktop/cups_spooler.h"

#include "desktop/cups_print_document.h"
#include "desktop/job_settings_dialog.h"
#include "desktop/queue_server.h"
#include "platform/cups_destination.h"
#include "platform/job_settings.h"
#include "platform/ppd_binding.h"
#include "platform/ppd_media_types.h"
#include "platform/ppd_print_modes.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <utility>

namespace {

// A4, used when a queue names no default paper.
constexpr int kFallbackWidth = 2100;
constexpr int kFallbackHeight = 2970;

// The destinations of a server, freed as CUPS asks.
class DestinationList
{
public:
    explicit DestinationList(const QString& server) : m_http(CupsDestination::connect(server))
    {
        if (m_http)
            m_count = cupsGetDests2(m_http.get(), &m_dests);
    }
    ~DestinationList() { cupsFreeDests(m_count, m_dests); }
    DestinationList(const DestinationList&) = delete;
    DestinationList& operator=(const DestinationList&) = delete;

    const cups_dest_t* begin() const { return m_dests; }
    const cups_dest_t* end() const { return m_dests + m_count; }

private:
    CupsDestination::Connection m_http;
    cups_dest_t* m_dests = nullptr;
    int m_count = 0;
};

QString option(const cups_dest_t& dest, const char* name)
{
    return QString::fromUtf8(cupsGetOption(name, dest.num_options, dest.options));
}

// The choice name kept at `offset` of a record of this spooler.
QString choiceAt(const JobSettings& settings, int offset)
{
    QByteArray name;
    for (int i = offset; i < offset + CupsSpooler::kChoiceNameSize && settings.data()[i] != 0; ++i)
        name += char(settings.data()[i]);
    return QString::fromLatin1(name);
}

// Keeps `name` at `offset`; a name too long for its place is kept as none,
// and the job then asks for its resolution as such.
void setChoiceAt(JobSettings& settings, int offset, const QString& name)
{
    const QByteArray bytes = name.toLatin1();
    std::uint8_t* place = settings.data() + offset;
    std::fill(place, place + CupsSpooler::kChoiceNameSize, std::uint8_t(0));
    if (bytes.size() <= CupsSpooler::kChoiceNameSize)
        std::copy(bytes.begin(), bytes.end(), place);
}

// The chosen print mode of a record, when it is one of the PPD's choices.
const PpdPrintModes::Choice* chosen(const PpdPrintModes::Option& option,
                                    const JobSettings& settings, int offset)
{
    return option.find(choiceAt(settings, offset));
}

} // namespace

CupsSpooler::CupsSpooler(const QString& server, const QString& serverRoot)
    : m_server(server), m_serverRoot(serverRoot)
{
    if (m_serverRoot.isEmpty())
        m_serverRoot = qEnvironmentVariable("CUPS_SERVERROOT", QStringLiteral("/etc/cups"));
}

bool CupsSpooler::isAnswering() const
{
    return CupsDestination::connect(m_server) != nullptr;
}

std::vector<PrinterInfo> CupsSpooler::printers() const
{
    std::vector<PrinterInfo> infos;
    // The user's default server is named without its port.
    const QString defaultServer = QString::fromUtf8(cupsServer());
    const QString listedFrom = !m_server.isEmpty() || defaultServer.startsWith(u'/')
                                   ? (m_server.isEmpty() ? defaultServer : m_server)
                                   : defaultServer + u':' + QString::number(ippPort());
    for (const cups_dest_t& dest : DestinationList(m_server)) {
        if (dest.instance)
            continue; // an instance is a set of options on a queue, not a printer
        PrinterInfo info;
        info.name = QString::fromUtf8(dest.name);
        info.driverPath = ppdPath(info.name);
        // A queue set up for the correction names its model in its PPD;
        // any other is known by the make and model its driver gives it.
        const PpdBinding binding(ppd(info.name));
        info.enrolled = binding.isBound();
        info.driverName = info.enrolled ? binding.model() : option(dest, "printer-make-and-model");
        info.port = option(dest, "device-uri");
        info.server = queueServer(listedFrom, option(dest, "printer-uri-supported"));
        infos.push_back(info);
    }
    return infos;
}

QString CupsSpooler::defaultPrinter() const
{
    for (const cups_dest_t& dest : DestinationList(m_server)) {
        if (dest.is_default && !dest.instance)
            return QString::fromUtf8(dest.name);
    }
    return {};
}

int CupsSpooler::jobSettingsSize(const QString& printer) const
{
    return this->printer(printer) ? kJobSettingsSize : 0;
}

bool CupsSpooler::readJobSettings(const QString& printer, JobSettings& settings) const
{
    if (settings.size() != kJobSettingsSize || !settings.isValid())
        return false;
    const CupsDestination destination(m_server, printer);
    if (!destination.isValid())
        return false;
    cups_size_t media{};
    const bool hasMedia = destination.defaultMedia(media);
    const int dpi = destination.defaultResolution();
    settings.setOrientation(JobSettings::kPortrait);
    settings.setResolution(dpi > 0 ? dpi : kFallbackDpi);
    // A queue measures its papers in whole points (A4 is 209.9 mm wide);
    // the paper's name gives its true size.
    const pwg_media_t* nominal = hasMedia ? pwgMediaForPWG(media.media) : nullptr;
    if (nominal)
        settings.setPaperSize(nominal->width / 10, nominal->length / 10);
    else if (hasMedia)
        settings.setPaperSize(media.width / 10, media.length / 10);
    else
        settings.setPaperSize(kFallbackWidth, kFallbackHeight);
    settings.setMedia(0);
    // A driver's PPD: its own default print mode, at the resolution its code sets.
    const PpdPrintModes modes(ppd(printer, &destination));
    setChoiceAt(settings, kResolutionChoiceOffset, modes.resolution().defaultChoice);
    setChoiceAt(settings, kQualityChoiceOffset, modes.quality().defaultChoice);
    const PpdPrintModes::Choice* mode =
        chosen(modes.resolution(), settings, kResolutionChoiceOffset);
    if (mode && mode->dpi > 0)
        settings.setResolution(mode->dpi);
    return true;
}

std::vector<int> CupsSpooler::resolutions(const QString& printer) const
{
    return CupsDestination(m_server, printer).supportedResolutions();
}

bool CupsSpooler::editJobSettings(QWidget* owner, const QString& printer, JobSettings& settings)
{
    const PpdPrintModes modes(ppd(printer));
    if (modes.isEmpty())
        return JobSettingsDialog::edit(owner, *this, printer, settings);
    if (jobSettingsSize(printer) != settings.size() || !settings.isValid())
        return false;
    JobSettingsDialog dialog(printer, settings, modes.resolution(),
                             choiceAt(settings, kResolutionChoiceOffset), owner);
    if (!modes.quality().isEmpty())
        dialog.offerQuality(modes.quality(), choiceAt(settings, kQualityChoiceOffset));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    settings = dialog.settings();
    setChoiceAt(settings, kResolutionChoiceOffset, dialog.resolutionChoice());
    setChoiceAt(settings, kQualityChoiceOffset, dialog.qualityChoice());
    return true;
}

std::unique_ptr<PrintDocument> CupsSpooler::createDocument(const QString& printer,
                                                           const JobSettings& settings)
{
    auto destination = std::make_unique<CupsDestination>(m_server, printer);
    if (!destination->isValid() || !settings.isValid())
        return nullptr;
    cups_size_t media{};
    DeviceMetrics::Margins margins;
    if (destination->mediaBySize(settings.paperWidth() * 10, settings.paperHeight() * 10, media))
        margins = {media.left / 10, media.top / 10, media.right / 10, media.bottom / 10};
    const DeviceMetrics metrics = DeviceMetrics::fromSettings(settings, margins);
    if (!metrics.isValid())
        return nullptr;
    const QByteArray ppdText = ppd(printer, destination.get());
    CupsPrintDocument::PpdChoices choices;
    // Media 0 leaves the paper to the printer's own choice.
    if (settings.has(JobSettings::MediaField) && settings.media() != 0) {
        const QString mediaType = PpdMediaTypes(ppdText).choiceFor(settings.media());
        if (!mediaType.isEmpty())
            choices.emplace_back("MediaType", mediaType.toLatin1());
    }
    // The print modes go by the names the driver knows them by; a choice the
    // PPD no longer has (another driver for the queue) is not sent.
    const PpdPrintModes modes(ppdText);
    for (const auto& [option, offset] : {std::pair(&modes.resolution(), kResolutionChoiceOffset),
                                         std::pair(&modes.quality(), kQualityChoiceOffset)}) {
        if (const PpdPrintModes::Choice* choice = chosen(*option, settings, offset))
            choices.emplace_back(option->keyword.toLatin1(), choice->name.toLatin1());
    }
    return std::make_unique<CupsPrintDocument>(std::move(destination), settings, metrics, choices);
}

// The queue's PPD in the server's folder, where the driver-extension library
// is found too; the server keeps it readable for its own group only, so a
// user outside that group is handed it by the server.
QByteArray CupsSpooler::ppd(const QString& printer, const CupsDestination* destination) const
{
    QFile file(ppdPath(printer));
    if (file.open(QIODevice::ReadOnly))
        return file.readAll();
    return destination ? destination->ppd() : CupsDestination(m_server, printer).ppd();
}

QString CupsSpooler::ppdPath(const QString& printer) const
{
    return QDir(m_serverRoot).filePath(QStringLiteral("ppd/") + printer + QStringLiteral(".ppd"));
}
