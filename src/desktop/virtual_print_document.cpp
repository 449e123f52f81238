/*
 * Prints a job into an output folder as a PDF and a PNG that share one stem, job-NNNN-printer.
 * begin claims the next free number by creating the PDF exclusively. printPage writes the page as
 * a PDF and as a picture of the whole sheet, corrected when a gray balance is in force. Files of a
 * job that did not complete are deleted, whether printPage fails or the document is destroyed
 * before a page was printed. Each document takes one page only.
 */
#include "desktop/virtual_print_document.h"

#include "desktop/page_rendering.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>

namespace {

// Enough to step over the names other jobs take while we look.
constexpr int kMaxTries = 1000;
// Job numbers beyond this are not counted on, so the next one always fits.
constexpr int kMaxJobNumber = 99'999'999;

// The printer name as a file name part: letters, digits, ".", "-" and "_".
QString fileNamePart(const QString& printer)
{
    QString part = printer;
    // Each other character becomes one underscore: "Office Laser/2" becomes "Office_Laser_2".
    part.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    return part;
}

} // namespace

VirtualPrintDocument::VirtualPrintDocument(const QString& outputFolder, const PrinterInfo& printer,
                                           const DeviceMetrics& metrics, SheetCorrection correction)
    : m_outputFolder(outputFolder), m_printer(printer), m_metrics(metrics),
      m_correction(std::move(correction))
{
}

VirtualPrintDocument::~VirtualPrintDocument()
{
    if (!m_printed)
        discard();
}

bool VirtualPrintDocument::begin(const QString& name, GrayBalance grayBalance)
{
    // A second begin fails, and so does a folder that cannot be made.
    if (!m_stem.isEmpty() || !QDir().mkpath(m_outputFolder))
        return false;
    m_title = name;
    m_grayBalance = grayBalance;
    const QDir folder(m_outputFolder);
    const QString printer = fileNamePart(m_printer.name);
    int number = nextJobNumber();
    for (int tries = 0; tries < kMaxTries; ++tries, ++number) {
        // Numbers are padded to at least four digits: job 7 on printer "Office" gets the stem
        // job-0007-Office.
        const QString stem = folder.filePath(
            QStringLiteral("job-%1-%2").arg(number, 4, 10, QLatin1Char('0')).arg(printer));
        // A leftover PNG whose PDF was removed still holds its number.
        if (QFileInfo::exists(stem + QStringLiteral(".png")))
            continue;
        QFile pdf(stem + QStringLiteral(".pdf"));
        // NewOnly fails when the file exists, so two jobs cannot claim one stem; the empty PDF
        // reserves the stem until printPage fills it.
        if (pdf.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            m_stem = stem;
            m_jobId = number;
            return true;
        }
        if (!pdf.exists())
            return false; // not a name taken by another job: the folder refuses files
    }
    return false;
}

bool VirtualPrintDocument::printPage(const PageDrawer& draw)
{
    if (m_stem.isEmpty() || m_printed)
        return false;
    // QSaveFile replaces the reserved PDF only on commit, so a failed write never leaves a
    // half-written PDF under the job's name.
    QSaveFile pdf(m_stem + QStringLiteral(".pdf"));
    if (!pdf.open(QIODevice::WriteOnly) || !writePagePdf(pdf, m_metrics, m_title, draw) ||
        !pdf.commit()) {
        discard();
        return false;
    }
    QImage image = renderPageImage(m_metrics, draw);
    // The PDF keeps the drawing as computed; only the picture receives the printer's correction.
    if (!image.isNull() && m_correction && m_grayBalance == GrayBalance::InForce)
        m_correction(m_printer.driverName, image);
    QSaveFile png(m_stem + QStringLiteral(".png"));
    // A null image, one that could not be allocated even at reduced size, also discards the job.
    if (image.isNull() || !png.open(QIODevice::WriteOnly) || !image.save(&png, "PNG") ||
        !png.commit()) {
        discard();
        return false;
    }
    m_printed = true;
    return true;
}

int VirtualPrintDocument::nextJobNumber() const
{
    static const QRegularExpression jobName(QStringLiteral("^job-(\\d+)-"));
    int last = 0;
    const QStringList names = QDir(m_outputFolder).entryList(QDir::Files);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = jobName.match(name);
        if (match.hasMatch())
            last = std::max(last, std::min(match.captured(1).toInt(), kMaxJobNumber));
    }
    return last + 1;
}

void VirtualPrintDocument::discard()
{
    if (m_stem.isEmpty())
        return;
    // Removes both files, including the empty PDF that begin reserved.
    QFile::remove(m_stem + QStringLiteral(".pdf"));
    QFile::remove(m_stem + QStringLiteral(".png"));
}
