/*
 * Builds the printer properties dialog over a copy of the job settings. The private constructor
 * lays out orientation, paper, an empty resolution box and the media spin box in a form. The
 * public constructors then fill the resolution box with plain dots-per-inch values or with a PPD's
 * choices. PPD choice items carry the dpi as user data and the choice name under kChoiceRole.
 * offerQuality() may add a quality row afterwards, settings() and the choice getters read the
 * boxes back, and edit() runs the plain-resolution form modally for any spooler.
 */
#include "desktop/job_settings_dialog.h"

#include "desktop/dialog_placement.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSize>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace {

// One sheet of the paper box; its width and height become a QSize item data, matched exactly
// against the settings' size.
struct PaperSize
{
    const char* name;
    int width; // tenths of a millimetre, portrait
    int height;
};

// The sheets a photo inkjet printer of this class takes from its cut-sheet
// feeder; the names that differ between languages are marked for translation.
constexpr std::array<PaperSize, 7> kPaperSizes{{
    {"A4", 2100, 2970},
    {QT_TRANSLATE_NOOP("JobSettingsDialog", "Carta"), 2159, 2794},
    {"A3", 2970, 4200},
    {"A3+", 3290, 4830},
    {QT_TRANSLATE_NOOP("JobSettingsDialog", "13 × 19 pulg."), 3302, 4826},
    {"A2", 4200, 5940},
    {QT_TRANSLATE_NOOP("JobSettingsDialog", "17 × 22 pulg."), 4318, 5588},
}};

// The item role that holds a PPD choice's name; Qt::UserRole holds its
// resolution in dots per inch.
constexpr int kChoiceRole = Qt::UserRole + 1;

} // namespace

JobSettingsDialog::JobSettingsDialog(const QString& printer, const JobSettings& settings,
                                     const std::vector<int>& resolutions, QWidget* parent)
    : JobSettingsDialog(printer, settings, parent)
{
    fillResolutions(resolutions);
}

JobSettingsDialog::JobSettingsDialog(const QString& printer, const JobSettings& settings,
                                     const PpdPrintModes::Option& resolutions,
                                     const QString& current, QWidget* parent)
    : JobSettingsDialog(printer, settings, parent)
{
    fillChoices(m_resolution, resolutions, current);
}

JobSettingsDialog::JobSettingsDialog(const QString& printer, const JobSettings& settings,
                                     QWidget* parent)
    : QDialog(parent), m_settings(settings)
{
    setWindowTitle(tr("Propiedades de %1").arg(printer));
    // Wide enough that no window manager cuts the printer's name off the title.
    setMinimumWidth(DialogPlacement::titleWidth(windowTitle()));

    m_orientation = new QComboBox(this);
    m_orientation->addItem(tr("Vertical"), JobSettings::kPortrait);
    m_orientation->addItem(tr("Horizontal"), JobSettings::kLandscape);
    // Any orientation other than landscape is shown as portrait.
    m_orientation->setCurrentIndex(settings.orientation() == JobSettings::kLandscape ? 1 : 0);

    m_paper = new QComboBox(this);
    fillPaperSizes();
    m_resolution = new QComboBox(this);

    m_media = new QSpinBox(this);
    // Any media value from 0 to 32767 can be entered; 0 is the value the CUPS spooler treats as
    // leaving the paper to the printer.
    m_media->setRange(0, 32767);
    m_media->setValue(settings.media());

    m_form = new QFormLayout;
    m_form->addRow(tr("&Orientación:"), m_orientation);
    m_form->addRow(tr("&Tamaño del papel:"), m_paper);
    m_form->addRow(tr("&Resolución:"), m_resolution);
    m_form->addRow(tr("Ajuste de &soporte:"), m_media);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_form);
    layout->addWidget(buttons);
}

void JobSettingsDialog::fillPaperSizes()
{
    const QSize current(m_settings.paperWidth(), m_settings.paperHeight());
    for (const PaperSize& paper : kPaperSizes)
        m_paper->addItem(tr(paper.name), QSize(paper.width, paper.height));
    // The match is exact in tenths of a millimetre: a 2099 × 2970 sheet finds no A4 and is offered
    // first as "209.9 × 297 mm".
    if (m_paper->findData(current) < 0) {
        // A sheet the driver knows but the list does not: offer it as it is.
        m_paper->insertItem(0,
                            QStringLiteral("%1 × %2 mm")
                                .arg(m_settings.paperWidth() / 10.0)
                                .arg(m_settings.paperHeight() / 10.0),
                            current);
    }
    // After the insertion the current size is always present, so the index found is never -1.
    m_paper->setCurrentIndex(m_paper->findData(current));
}

void JobSettingsDialog::fillResolutions(const std::vector<int>& resolutions)
{
    const int current = m_settings.resolution();
    for (const int dpi : resolutions)
        m_resolution->addItem(tr("%1 ppp").arg(dpi), dpi);
    // A resolution such as 720 missing from the printer's list is put at the top, so the settings'
    // own resolution stays selected.
    if (m_resolution->findData(current) < 0)
        m_resolution->insertItem(0, tr("%1 ppp").arg(current), current);
    m_resolution->setCurrentIndex(m_resolution->findData(current));
}

void JobSettingsDialog::offerQuality(const PpdPrintModes::Option& quality, const QString& current)
{
    // The row is created on the first call only; a later call clears and refills the same box.
    if (!m_quality) {
        m_quality = new QComboBox(this);
        // Just below the resolution, which it stands beside in the driver.
        m_form->insertRow(3, quality.label + QLatin1Char(':'), m_quality);
    }
    m_quality->clear();
    fillChoices(m_quality, quality, current);
}

void JobSettingsDialog::fillChoices(QComboBox* box, const PpdPrintModes::Option& option,
                                    const QString& current)
{
    for (const PpdPrintModes::Choice& choice : option.choices) {
        // The dpi goes in Qt::UserRole so settings() reads it alike for both kinds of resolution
        // box; the choice name goes in its own role.
        box->addItem(choice.label, choice.dpi);
        box->setItemData(box->count() - 1, choice.name, kChoiceRole);
    }
    int index = box->findData(current, kChoiceRole);
    if (index < 0)
        index = box->findData(option.defaultChoice, kChoiceRole);
    // When neither the current name nor the PPD's default is among the items, the first choice is
    // shown.
    box->setCurrentIndex(std::max(index, 0));
}

QString JobSettingsDialog::resolutionChoice() const
{
    // In a box filled from plain resolutions no item has kChoiceRole data, so this returns an
    // empty string.
    return m_resolution->currentData(kChoiceRole).toString();
}

QString JobSettingsDialog::qualityChoice() const
{
    return m_quality ? m_quality->currentData(kChoiceRole).toString() : QString();
}

JobSettings JobSettingsDialog::settings() const
{
    JobSettings result = m_settings;
    result.setOrientation(m_orientation->currentData().toInt());
    const QSize size = m_paper->currentData().toSize();
    result.setPaperSize(size.width(), size.height());
    // A PPD choice whose code names no resolution keeps the one there was.
    if (const int dpi = m_resolution->currentData().toInt(); dpi > 0)
        result.setResolution(dpi);
    result.setMedia(m_media->value());
    return result;
}

bool JobSettingsDialog::edit(QWidget* owner, const Spooler& spooler, const QString& printer,
                             JobSettings& settings)
{
    // A record sized for another printer, or one failing its own check, is refused before any
    // dialog is shown.
    if (spooler.jobSettingsSize(printer) != settings.size() || !settings.isValid())
        return false;
    JobSettingsDialog dialog(printer, settings, spooler.resolutions(printer), owner);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // `settings` is overwritten only on OK; a cancelled dialog leaves it as it was.
    settings = dialog.settings();
    return true;
}
