#pragma once

// The printer's properties dialog: orientation, paper size, resolution and
// media setting of one job, shown over a copy of the job settings and
// returned on OK. It belongs to the printer driver (the spooler shows it),
// so its texts are the driver's, not entries of the program's string table.
// The resolutions offered are the printer's own, as its spooler reports them;
// whether the other choices suit the printer is left to the spooler that prints.

#include "platform/job_settings.h"
#include "platform/spooler.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QSpinBox;

class JobSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    // `resolutions`: the printer's resolutions in dots per inch; the one of
    // the settings is offered as well when the list lacks it.
    JobSettingsDialog(const QString& printer, const JobSettings& settings,
                      const std::vector<int>& resolutions, QWidget* parent = nullptr);

    // The settings as the dialog shows them now.
    JobSettings settings() const;

    QComboBox* orientationBox() const { return m_orientation; }
    QComboBox* paperBox() const { return m_paper; }
    QComboBox* resolutionBox() const { return m_resolution; }
    QSpinBox* mediaBox() const { return m_media; }

    // Shows the dialog over `settings` for a printer of `spooler`, modally,
    // offering the printer's resolutions; on OK `settings` takes the user's
    // choices. False when cancelled or the record is not one of that
    // printer's.
    static bool edit(QWidget* owner, const Spooler& spooler, const QString& printer,
                     JobSettings& settings);

private:
    void fillPaperSizes();
    void fillResolutions(const std::vector<int>& resolutions);

    JobSettings m_settings;
    QComboBox* m_orientation = nullptr;
    QComboBox* m_paper = nullptr;
    QComboBox* m_resolution = nullptr;
    QSpinBox* m_media = nullptr;
};
