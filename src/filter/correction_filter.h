#pragma once

// The CUPS filter quillmere-correct, which plays the printing side of the
// printer driver on this system: it reads the queue's CUPS raster, applies the
// gray balance correction in force for the queue's printer model, and writes
// the raster on to the printer's own raster driver. It follows the filter
// conventions: arguments "job user title copies options [file]", the queue's
// PPD and name in the PPD and PRINTER environment, "INFO:", "WARNING:" and
// "ERROR:" lines on standard error, exit code 0 for a job done and 1 for a
// job that must fail. Finding the correction is CorrectionLookup's, and
// reading and writing the raster CupsRasterCopier's.

#include <QString>
#include <QStringList>

struct CorrectionInForce;

class CorrectionFilter
{
public:
    explicit CorrectionFilter(QStringList arguments) : m_arguments(std::move(arguments)) {}

    // Runs the filter over the job; the process's exit code.
    int run();

private:
    // The model folder name of the queue's printer; empty when the PPD names none.
    static QString modelFolder();
    static void report(const CorrectionInForce& found, const QString& modelFolder);

    QStringList m_arguments;
};
