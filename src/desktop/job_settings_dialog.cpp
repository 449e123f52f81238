#include "desktop/job_settings_dialog.h"

#include "desktop/dialog_placement.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSize>
#include <QSpinBox>
#include <QVBoxLayout>
#include <array>

namespace {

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

} // namespace

JobSettingsDialog::JobSettingsDialog(const QString& printer, const JobSettings& settings,
                                     const std::vector<int>& resolutions, QWidget* parent)
    : QDialog(parent), m_settings(settings)
{
    setWindowTitle(tr("Propiedades de %1").arg(printer));
    // Wide enough that no window manager cuts the printer's name off the title.
    setMinimumWidth(DialogPlacement::titleWidth(windowTitle()));

    m_orientation = new QComboBox(this);
    m_orientation->addItem(tr("Vertical"), JobSettings::kPortrait);
    m_orientation->addItem(tr("Horizontal"), JobSettings::kLandscape);
    m_orientation->setCurrentIndex(settings.orientation() == JobSettings::kLandscape ? 1 : 0);

    m_paper = new QComboBox(this);
    fillPaperSizes();
    m_resolution = new QComboBox(this);
    fillResolutions(resolutions);

    m_media = new QSpinBox(this);
    m_media->setRange(0, 32767);
    m_media->setValue(settings.media());

    auto* form = new QFormLayout;
    form->addRow(tr("&Orientación:"), m_orientation);
    form->addRow(tr("&Tamaño del papel:"), m_paper);
    form->addRow(tr("&Resolución:"), m_resolution);
    form->addRow(tr("Ajuste de &soporte:"), m_media);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void JobSettingsDialog::fillPaperSizes()
{
    const QSize current(m_settings.paperWidth(), m_settings.paperHeight());
    for (const PaperSize& paper : kPaperSizes)
        m_paper->addItem(tr(paper.name), QSize(paper.width, paper.height));
    if (m_paper->findData(current) < 0) {
        // A sheet the driver knows but the list does not: offer it as it is.
        m_paper->insertItem(0,
                            QStringLiteral("%1 × %2 mm")
                                .arg(m_settings.paperWidth() / 10.0)
                                .arg(m_settings.paperHeight() / 10.0),
                            current);
    }
    m_paper->setCurrentIndex(m_paper->findData(current));
}

void JobSettingsDialog::fillResolutions(const std::vector<int>& resolutions)
{
    const int current = m_settings.resolution();
    for (const int dpi : resolutions)
        m_resolution->addItem(tr("%1 ppp").arg(dpi), dpi);
    if (m_resolution->findData(current) < 0)
        m_resolution->insertItem(0, tr("%1 ppp").arg(current), current);
    m_resolution->setCurrentIndex(m_resolution->findData(current));
}

JobSettings JobSettingsDialog::settings() const
{
    JobSettings result = m_settings;
    result.setOrientation(m_orientation->currentData().toInt());
    const QSize size = m_paper->currentData().toSize();
    result.setPaperSize(size.width(), size.height());
    result.setResolution(m_resolution->currentData().toInt());
    result.setMedia(m_media->value());
    return result;
}

bool JobSettingsDialog::edit(QWidget* owner, const Spooler& spooler, const QString& printer,
                             JobSettings& settings)
{
    if (spooler.jobSettingsSize(printer) != settings.size() || !settings.isValid())
        return false;
    JobSettingsDialog dialog(printer, settings, spooler.resolutions(printer), owner);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    settings = dialog.settings();
    return true;
}
