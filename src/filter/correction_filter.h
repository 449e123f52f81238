#pragma once

// The CUPS filter quillmere-correct, which plays the printing side of the
// printer driver on this system: it reads the queue's raster, applies the
// gray balance correction in force for the queue's printer model, and writes
// the raster on in the format the printer takes. It stands either before a
// printer's raster driver (CUPS raster in and out) or, on a driverless
// queue, as the last step before the printer (PWG or Apple raster out, as
// the job's final format says). It follows the filter conventions:
// arguments "job user title copies options [file]", the queue's PPD and name
// in the PPD and PRINTER environment, "INFO:", "WARNING:" and "ERROR:" lines
// on standard error, exit code 0 for a job done and 1 for a job that must
// fail. Tables published to the queue's PPD from a workstation win over the
// machine's settings store. Which model a queue is bound to is QueuePpd's to
// read, finding the correction CorrectionLookup's, and reading and writing
// the raster CupsRasterCopier's.

#include <QString>
#include <QStringList>
#include <optional>

struct CorrectionInForce;
class QueuePpd;

class CorrectionFilter
{
public:
    explicit CorrectionFilter(QStringList arguments) : m_arguments(std::move(arguments)) {}

    // Runs the filter over the job; the process's exit code.
    int run();

private:
    // The correction for this job, said in the log; none when the job or the
    // queue switches it off or the queue is bound to no model.
    CorrectionInForce correctionForJob(const QueuePpd& ppd) const;
    // The correction a workstation published to the queue, said in the log;
    // nothing when none is published and the machine's store decides.
    static std::optional<CorrectionInForce> publishedCorrection(const QueuePpd& ppd);
    static void report(const CorrectionInForce& found, const QString& modelFolder);
    // Tells the person who printed that a gray balance file in force cannot
    // be used, and what to do.
    static void tellWhoPrinted(const CorrectionInForce& found);
    static void reportEmptyStore(const QString& storeFile, const QString& modelFolder);

    QStringList m_arguments;
};
