#include "pages/tone/gray_tone_page.h"

#include "desktop/message_box.h"
#include "files/adjustment_kind.h"
#include "files/balance_correction.h"
#include "files/file_list.h"
#include "files/file_name_check.h"
#include "files/file_search.h"
#include "files/gray_tone_file.h"
#include "files/merge_tone_into_balance.h"
#include "files/save_adjustment.h"
#include "pages/common/combo_list_control.h"
#include "pages/common/file_outcome_message.h"
#include "pages/common/limit_plain_text.h"
#include "pages/common/numbered_name.h"
#include "pages/common/page_registry.h"
#include "pages/common/result_chart_print.h"
#include "pages/common/wizard_session.h"
#include "pages/tone/printed_tone_graph.h"
#include "platform/table_text.h"
#include "render/button_icons.h"
#include "render/curve_graph_painter.h"
#include "strings/string_ids.h"
#include "ui_gray_tone_page.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The amounts labelled left of the graph.
const std::vector<int> kAmountLabels = {8, 4, 0};

} // namespace

GrayTonePage::GrayTonePage(PageRegistry& registry, WizardSession& balance, WizardSession& tone,
                           QWidget* parent)
    : WizardPage(PageKind::GrayTone, registry, parent), m_ui(std::make_unique<Ui::GrayTonePage>()),
      m_balance(balance.selection()), m_tone(tone.selection())
{
    m_ui->setupUi(this);
    m_ui->graph->setEditor(ToneColours::editor());
    m_ui->graph->setStepLabels(kAmountLabels);
    m_ui->printButton->setIcon(ButtonIcons::print());
    m_ui->emblem->setForm(Artwork::EmblemForm::Small);
    const CurveGraphPainter colours(GraphGeometry::of(m_ui->graph->editor().scale()),
                                    CurveMode::Cmy);
    m_ui->cyanSwatch->setPixmap(colours.channelSwatch(0));
    m_ui->magentaSwatch->setPixmap(colours.channelSwatch(1));
    m_ui->yellowSwatch->setPixmap(colours.channelSwatch(2));

    m_listControl = std::make_unique<ComboListControl>(m_ui->toneList);
    m_tones =
        std::make_unique<FileList>(FileListKind::GrayTone, *m_listControl, context().registry);
    m_tones->setResolver(ModelFolderResolver(m_tone.shortModelName()));
    fillToneList();
    readBalance();
    showPanel();
    enterBrowseMode();

    connect(m_ui->toneList, &QComboBox::activated, this, [this] {
        loadTone();
        redraw();
    });
    connect(m_ui->toneComment, &QPlainTextEdit::textChanged, this,
            [this] { limitPlainText(*m_ui->toneComment, int(GrayToneFile::kCommentSize)); });
    connect(m_ui->createButton, &QPushButton::clicked, this, &GrayTonePage::create);
    const auto buttons = colourButtons();
    for (int c = 0; c < ToneColours::ChannelCount; ++c)
        connect(buttons[c], &QRadioButton::clicked, this, [this, c] { chooseColour(c); });
    connect(m_ui->graph, &EditingGraph::curvesEdited, this, &GrayTonePage::redraw);
    connect(m_ui->resetButton, &QPushButton::clicked, this, &GrayTonePage::reset);
    connect(m_ui->saveButton, &QPushButton::clicked, this, &GrayTonePage::save);
    connect(m_ui->printButton, &QPushButton::clicked, this, &GrayTonePage::print);
    connect(m_ui->mainButton, &QPushButton::clicked, this, &GrayTonePage::goToMain);
    redraw();
}

GrayTonePage::~GrayTonePage() = default;

bool GrayTonePage::isEditing() const
{
    return !m_ui->createButton->isEnabled();
}

void GrayTonePage::showPanel()
{
    QPalette white = m_ui->infoPanel->palette();
    white.setColor(QPalette::Window, Qt::white);
    m_ui->infoPanel->setPalette(white);
    m_ui->printerName->setText(m_tone.printerText());
    m_ui->balanceFileName->setText(m_balance.fileText());
    const bool monitorGrays = m_balance.grayType == GrayType::MonitorD65;
    m_ui->grayTypeLabel->setVisible(monitorGrays);
    m_ui->grayTypeValue->setVisible(monitorGrays);
}

ToneColours::Curves& GrayTonePage::curves()
{
    return m_ui->graph->editor().curves();
}

const ToneColours::Curves& GrayTonePage::curves() const
{
    return m_ui->graph->editor().curves();
}

void GrayTonePage::readBalance()
{
    // The main window hands over only the file's name: its values come from
    // the file, for the gray type shown and the paper named on the chart.
    const bool named = !m_balance.folder.isEmpty() && !m_balance.fileName.isEmpty();
    const BalanceCorrection correction = BalanceCorrection::fromFile(
        named ? FileSearch::resolve(QDir(m_balance.folder).filePath(m_balance.fileName))
              : QString());
    m_balanceTables = correction.tables;
    if (!correction.read)
        return;
    m_ui->balanceComment->setPlainText(correction.comment);
    m_balanceDate = correction.dateText;
    m_balance.takeBalanceValues(correction.values);
}

void GrayTonePage::fillToneList()
{
    if (m_tones->Fill(m_tone.fileName))
        loadTone();
}

void GrayTonePage::loadTone()
{
    const QString name = m_tones->CurrentName();
    if (readTone(name))
        return;
    if (!name.isEmpty())
        showMessage(this, Str::FileNotFound, name);
    // One fall back to "Neutro": when that cannot be read either, the curves
    // stay as they were, since falling back again would never end.
    m_tones->SelectByName(GrayToneFile::neutralName());
    const QString fallback = m_tones->CurrentName();
    if (fallback.compare(name, Qt::CaseInsensitive) != 0 && !readTone(fallback))
        showMessage(this, Str::FileNotFound, fallback);
}

bool GrayTonePage::readTone(const QString& name)
{
    GrayToneFile file;
    if (name.isEmpty() || !m_tones->Load(name, file))
        return false;
    const FileLocation where = m_tones->Locate(name);
    m_tone.folder = QFileInfo(where.path).absolutePath();
    m_tone.folderName = where.folderName;
    m_tone.fileName = name;
    m_ui->toneComment->setPlainText(file.comment().left(int(GrayToneFile::kCommentSize)));
    // The shared tones carry the date they were copied, which says nothing.
    m_ui->timeField->setText(where.found == FileFound::Own ? file.FileDateText() : QString());
    m_colours.load(file, curves());
    // The tone is shown all the same; the user learns that the choice did not
    // reach the store the printer driver reads.
    if (!m_tones->StoreChoice(name))
        showMessage(this, Str::CannotWriteRegistry);
    return true;
}

void GrayTonePage::enterBrowseMode()
{
    m_ui->toneGroup->setEnabled(true);
    m_ui->toneCommentLabel->setEnabled(false);
    m_ui->toneComment->setEnabled(false);
    for (QRadioButton* button : colourButtons()) {
        button->setChecked(false);
        button->setEnabled(false);
    }
    m_ui->resetButton->setEnabled(false);
    m_ui->saveButton->setEnabled(false);
    m_ui->createButton->setEnabled(true);
    m_ui->toneList->setFocus();
}

void GrayTonePage::enterEditMode()
{
    m_ui->toneGroup->setEnabled(false);
    m_ui->toneCommentLabel->setEnabled(true);
    m_ui->toneComment->setEnabled(true);
    m_ui->toneComment->clear();
    m_ui->toneComment->setFocus();
    // Never all three colours: with two flagged only those two are offered.
    const auto buttons = colourButtons();
    for (int c = 0; c < ToneColours::ChannelCount; ++c)
        buttons[c]->setEnabled(m_colours.flagsEqual() || m_colours.flagged(c));
    m_ui->resetButton->setEnabled(true);
    m_ui->saveButton->setEnabled(m_colours.flaggedCount() == 2);
    m_ui->createButton->setEnabled(false);
}

QString GrayTonePage::toneFolder() const
{
    QString folder;
    // Empty without a model: a save there fails with its own message.
    static_cast<void>(
        m_tones->resolver().ResolveFolder(adjustmentFolder(AdjustmentKind::Gap), folder));
    return folder;
}

void GrayTonePage::create()
{
    const QString name = m_tone.fileName;
    m_tone.folder = toneFolder();
    if (name.isEmpty())
        return;
    const QString newName = numberedName(m_tone.folder, name);
    if (newName.isEmpty()) {
        showMessage(this, Str::CannotCreateFile);
        return;
    }
    // The new entry takes its sorted place; "Neutro" stays on top.
    const QString neutral = storedText(Str::NeutralName);
    if (const int at = m_listControl->findExact(neutral); at >= 0)
        m_listControl->removeAt(at);
    m_listControl->addSorted(newName.chopped(kExtensionLength));
    m_listControl->insertAt(0, neutral);
    m_tones->SelectByName(newName);
    enterEditMode();
}

std::array<QRadioButton*, ToneColours::ChannelCount> GrayTonePage::colourButtons() const
{
    return {m_ui->cyanButton, m_ui->magentaButton, m_ui->yellowButton};
}

void GrayTonePage::chooseColour(int channel)
{
    // Each button is a group of its own: a click always ticks it, and the
    // page keeps at most one ticked and never three colours flagged.
    const auto buttons = colourButtons();
    buttons[channel]->setChecked(true);
    m_colours.flag(channel);
    const int b = channel == 0 ? 1 : 0;
    const int c = channel == 2 ? 1 : 2;
    if (buttons[b]->isChecked()) {
        buttons[b]->setChecked(false);
        buttons[c]->setEnabled(false);
        m_colours.dropColour(c, curves());
    } else if (buttons[c]->isChecked()) {
        buttons[c]->setChecked(false);
        buttons[b]->setEnabled(false);
        m_colours.dropColour(b, curves());
    }
    m_ui->saveButton->setEnabled(m_colours.flaggedCount() == 2);
    redraw();
}

std::optional<int> GrayTonePage::currentChannel() const
{
    const auto buttons = colourButtons();
    for (int c = 0; c < ToneColours::ChannelCount; ++c) {
        if (buttons[c]->isChecked())
            return c;
    }
    return std::nullopt;
}

GrayStripRenderer GrayTonePage::toneStrips() const
{
    GrayStripRenderer strips;
    strips.fillTone(ToneColours::curveSet(curves()), m_balanceTables, m_balanceTables);
    return strips;
}

void GrayTonePage::redraw()
{
    const std::optional<int> channel = currentChannel();
    m_ui->graph->setChannel(channel);
    m_ui->graph->setThreePointCurves(m_colours.segments(curves(), channel));
    showPreview();
}

void GrayTonePage::showPreview()
{
    m_ui->preview->setStrips(toneStrips());
}

void GrayTonePage::save()
{
    if (showMessage(this, Str::AskSaveFile, QString(), MessageStyle::Question) && saveFile())
        enterBrowseMode();
    redraw();
}

bool GrayTonePage::saveFile()
{
    const QString name = m_ui->toneList->currentText();
    const FileNameCheck check(AdjustmentKind::Gap);
    if (!showFileOutcome(this, check.Check(name), m_ui->toneComment))
        return false;
    const QString fileName = name + check.extension();
    GrayToneFile file;
    m_colours.fill(file, curves(), m_ui->toneComment->toPlainText());
    const QString folder = toneFolder();
    if (!settleFileOutcome(this, [&](bool answered) {
            return SaveAdjustment(file, AdjustmentKind::Gap, m_tone.shortModelName(),
                                  QDir(folder).filePath(fileName), context().registry, !answered);
        }))
        return false;
    m_tone.folder = folder;
    m_tone.folderName = adjustmentFolder(AdjustmentKind::Gap);
    m_tone.fileName = fileName;
    m_ui->timeField->setText(file.FileDateText());
    return true;
}

void GrayTonePage::reset()
{
    // The list is made afresh, which drops the entry of an unsaved "Crear".
    fillToneList();
    enterBrowseMode();
    redraw();
}

QString GrayTonePage::printedPaperName() const
{
    // Files of the curve editor and the default file were made for no paper.
    const bool noPaper =
        m_balance.stage == AdjustmentStage::CurveEditor ||
        m_balance.fileText().compare(storedText(Str::OriginalName), Qt::CaseInsensitive) == 0;
    return noPaper ? QString() : m_balance.paperName;
}

void GrayTonePage::print()
{
    if (isEditing()) {
        showMessage(this, Str::PleaseSave);
        return;
    }
    // The chart is printed through the gray balance in force with this tone
    // merged in. A merge that failed (the user is told) would print a chart
    // that the driver's tables do not match, so nothing is printed.
    const QString model = m_tone.shortModelName();
    const FileOutcome merged = MergeToneIntoBalance(model, context().registry);
    if (!showFileOutcome(this, merged) && merged.message() != 0)
        return;

    // The header names the model, not the generic paper table the page may show.
    ResultChartJob job{
        ChartRequest(ChartType::GrayTone, m_tone.printerName, 0, model, printedPaperName()),
        ReferenceGrayImage::Template::PerLevel, false, model};
    job.request.setBalanceFile(m_balance.fileName, m_ui->balanceComment->toPlainText(),
                               m_balanceDate, m_balance.grayType);
    job.request.setToneFile(m_tone.fileName, m_ui->toneComment->toPlainText(),
                            m_ui->timeField->text());
    job.request.grayStrips = toneStrips();
    if (m_ui->testPictureCheck->isChecked())
        job.request.testPictureName = m_tone.testImage;
    job.request.graph = printedToneGraph(m_colours, curves());
    // The user has been told of a failure; the page stays whatever came of it.
    static_cast<void>(printResultChart(*this, context(), job));
}
