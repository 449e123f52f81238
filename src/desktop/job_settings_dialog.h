#pragma once

// The printer's properties dialog: orientation, paper size, resolution and
// media setting of one job, shown over a copy of the job settings and
// returned on OK. It belongs to the printer driver (the spooler shows it),
// so its texts are the driver's, not entries of the program's string table.
// The resolutions offered are the printer's own, as its spooler reports them:
// resolutions in dots per inch, or the print modes of a driver's PPD by their
// labels, with the driver's quality choices beside them where it has any.
// Whether the other choices suit the printer is left to the spooler that prints.

#include "platform/job_settings.h"
#include "platform/ppd_print_modes.h"
#include "platform/spooler.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QFormLayout;
class QSpinBox;

class JobSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    // `resolutions`: the printer's resolutions in dots per inch; the one of
    // the settings is offered as well when the list lacks it.
    JobSettingsDialog(const QString& printer, const JobSettings& settings,
                      const std::vector<int>& resolutions, QWidget* parent = nullptr);
    // `resolutions`: the Resolution choices of a driver's PPD, offered by
    // their labels; `current` (a choice's name) is selected, or else the
    // PPD's default. The settings' resolution follows the choice picked.
    JobSettingsDialog(const QString& printer, const JobSettings& settings,
                      const PpdPrintModes::Option& resolutions, const QString& current,
                      QWidget* parent = nullptr);

    // Adds a row for the driver's quality option below the resolution,
    // selecting `current` or else the PPD's default.
    void offerQuality(const PpdPrintModes::Option& quality, const QString& current);

    // The names of the PPD choices shown now; empty where the dialog offers none.
    QString resolutionChoice() const;
    QString qualityChoice() const;

    // The settings as the dialog shows them now.
    JobSettings settings() const;

    QComboBox* orientationBox() const { return m_orientation; }
    QComboBox* paperBox() const { return m_paper; }
    QComboBox* resolutionBox() const { return m_resolution; }
    QSpinBox* mediaBox() const { return m_media; }
    // Null unless offerQuality() added it.
    QComboBox* qualityBox() const { return m_quality; }

    // Shows the dialog over `settings` for a printer of `spooler`, modally,
    // offering the printer's resolutions; on OK `settings` takes the user's
    // choices. False when cancelled or the record is not one of that
    // printer's.
    static bool edit(QWidget* owner, const Spooler& spooler, const QString& printer,
                     JobSettings& settings);

private:
    // The dialog with an empty resolution list, for the constructors to fill.
    JobSettingsDialog(const QString& printer, const JobSettings& settings, QWidget* parent);
    void fillPaperSizes();
    void fillResolutions(const std::vector<int>& resolutions);
    static void fillChoices(QComboBox* box, const PpdPrintModes::Option& option,
                            const QString& current);

    JobSettings m_settings;
    QComboBox* m_orientation = nullptr;
    QComboBox* m_paper = nullptr;
    QComboBox* m_resolution = nullptr;
    QComboBox* m_quality = nullptr;
    QSpinBox* m_media = nullptr;
    QFormLayout* m_form = nullptr;
};
