/*
 * Serves the Spooler interface from a list of VirtualPrinter records that is fixed at construction
 * and looked up by name, ignoring case, through find. createDocument turns a job into a
 * VirtualPrintDocument that writes into the output folder and applies the current sheet
 * correction. Queue and job states are kept in maps that the tests and the demo fill. When a job
 * has no entry, jobState works out its stage from the printer's queue state.
 */
#include "desktop/virtual_spooler.h"

#include "desktop/job_settings_dialog.h"
#include "desktop/virtual_print_document.h"
#include "desktop/virtual_printer_file.h"
#include "platform/job_settings.h"

#include <QtDebug>

VirtualSpooler::VirtualSpooler(std::vector<VirtualPrinter> printers, const QString& outputFolder)
    : m_printers(std::move(printers)), m_outputFolder(outputFolder)
{
}

std::unique_ptr<VirtualSpooler> VirtualSpooler::fromFile(const QString& printersFile,
                                                         const QString& outputFolder)
{
    VirtualPrinterFile file;
    // When reading fails, parse never runs and the printer list stays empty, so a spooler with no
    // printers is still returned.
    if (!file.load(printersFile))
        qWarning().noquote() << "Cannot read the virtual printers file" << printersFile;
    for (const QString& problem : file.problems())
        qWarning().noquote() << printersFile << problem;
    return std::make_unique<VirtualSpooler>(file.printers(), outputFolder);
}

std::vector<PrinterInfo> VirtualSpooler::printers() const
{
    std::vector<PrinterInfo> infos;
    for (const VirtualPrinter& printer : m_printers)
        infos.push_back(printer.info);
    return infos;
}

QString VirtualSpooler::defaultPrinter() const
{
    // The first printer listed is the default. With no printers the name is empty.
    return m_printers.empty() ? QString() : m_printers.front().info.name;
}

int VirtualSpooler::jobSettingsSize(const QString& printer) const
{
    // A size of 0 marks a printer that is not known here.
    return find(printer) ? kJobSettingsSize : 0;
}

bool VirtualSpooler::readJobSettings(const QString& printer, JobSettings& settings) const
{
    const VirtualPrinter* found = find(printer);
    // A record of another size, or one that fails isValid, is refused before any field is written.
    if (!found || settings.size() != kJobSettingsSize || !settings.isValid())
        return false;
    // Only orientation, resolution, paper and media are set; the record's other fields are left as
    // they were.
    settings.setOrientation(JobSettings::kPortrait);
    settings.setResolution(found->dpi);
    settings.setPaperSize(found->paperWidth, found->paperHeight);
    settings.setMedia(0);
    return true;
}

bool VirtualSpooler::editJobSettings(QWidget* owner, const QString& printer, JobSettings& settings)
{
    return JobSettingsDialog::edit(owner, *this, printer, settings);
}

std::unique_ptr<PrintDocument> VirtualSpooler::createDocument(const QString& printer,
                                                              const JobSettings& settings)
{
    const VirtualPrinter* found = find(printer);
    if (!found)
        return nullptr;
    // The page size and resolution come from the job settings, and the unprintable margins come
    // from the printer's description.
    const DeviceMetrics metrics = DeviceMetrics::fromSettings(settings, found->margins);
    if (!metrics.isValid())
        return nullptr;
    // The correction is passed by value, so setSheetCorrection changes only documents created
    // after it.
    return std::make_unique<VirtualPrintDocument>(m_outputFolder, found->info, metrics,
                                                  m_correction);
}

std::vector<int> VirtualSpooler::resolutions(const QString& printer) const
{
    const VirtualPrinter* found = find(printer);
    return found ? std::vector<int>{found->dpi} : std::vector<int>{};
}

QueueState VirtualSpooler::queueState(const QString& printer) const
{
    // Keys are stored in lower case by setQueueState, so "Office" and "office" share one state. A
    // queue that was never set gets a default QueueState.
    const auto found = m_queueStates.find(printer.toLower());
    return found != m_queueStates.end() ? found->second : QueueState{};
}

JobState VirtualSpooler::jobState(const QString& printer, int job) const
{
    // A state set through setJobState wins for that job number, whatever printer is named.
    if (const auto found = m_jobStates.find(job); found != m_jobStates.end())
        return found->second;
    JobState state;
    // Job numbers of 0 or below, and unknown printers, get a default JobState. Otherwise the job
    // waits while the queue is stopped and counts as completed once it runs.
    if (job > 0 && find(printer) != nullptr)
        state.stage =
            queueState(printer).stopped ? JobState::Stage::Pending : JobState::Stage::Completed;
    return state;
}

void VirtualSpooler::setQueueState(const QString& printer, const QueueState& state)
{
    m_queueStates[printer.toLower()] = state;
}

void VirtualSpooler::setJobState(int job, const JobState& state)
{
    m_jobStates[job] = state;
}

// The returned pointer points into m_printers, which only the constructor fills, so it stays valid
// for the spooler's lifetime.
const VirtualPrinter* VirtualSpooler::find(const QString& name) const
{
    for (const VirtualPrinter& printer : m_printers) {
        if (printer.info.name.compare(name, Qt::CaseInsensitive) == 0)
            return &printer;
    }
    return nullptr;
}
