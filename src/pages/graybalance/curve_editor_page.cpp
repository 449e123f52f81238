/*
 * The page for editing the gray balance curves by hand, built from its form. The graph's editor
 * holds the three curves, loadCurves fills them from the selected file, and a BalanceEntryPanel
 * takes the comment, the saving and the result chart. Every change of channel, of the show-all box
 * or of the curves goes through redraw, which refreshes the graph and the gray preview from the
 * curves. Saving writes a general-paper file through the panel and, only when that succeeds, marks
 * the curves as saved. Printing hands the panel the curves' strips and an offscreen drawing of the
 * graph.
 */
#include "pages/graybalance/curve_editor_page.h"

#include "desktop/message_box.h"
#include "engine/offset_scale.h"
#include "files/curve_file_content.h"
#include "files/gray_balance_file.h"
#include "pages/common/balance_entry_panel.h"
#include "pages/common/page_registry.h"
#include "pages/common/wizard_session.h"
#include "platform/table_text.h"
#include "render/button_icons.h"
#include "render/curve_graph_painter.h"
#include "strings/string_ids.h"
#include "ui_curve_editor_page.h"

#include <QDir>
#include <QPainter>

namespace {

// The offset labels left of the graph, in y steps (output levels at gain 1).
const std::vector<int> kOffsetLabels = {40, 20, 0, -20, -40};

} // namespace

CurveEditorPage::CurveEditorPage(PageRegistry& registry, QWidget& startPage, WizardSession& session,
                                 QWidget* parent)
    : WizardPage(PageKind::CurveEditor, registry, parent),
      m_ui(std::make_unique<Ui::CurveEditorPage>()), m_session(session)
{
    m_ui->setupUi(this);
    // The scale is made from the session's curve mode here, once, so the captions, the read-out
    // and the printed graph follow that mode for the page's whole life.
    m_ui->graph->setEditor(
        std::make_unique<GraphEditor>(std::make_unique<OffsetScale>(session.selection().curveMode),
                                      GraphEditor::Rules::linkedCurves()));
    m_ui->printButton->setIcon(ButtonIcons::print());
    m_ui->emblem->setForm(Artwork::EmblemForm::Small);
    // Checked before any toggled signal is connected, so these settings start no redraw; the
    // explicit redraw below draws the first picture.
    m_ui->channel0->setChecked(true);
    m_ui->showAllCurves->setChecked(true);
    // Must come after setEditor, since the captions read the editor's scale.
    showChannelCaptions();

    QString comment;
    QString dateText;
    // Fills the curves and the two texts. For a new or unreadable file the curves are straight
    // lines and both texts stay empty.
    loadCurves(startPage, comment, dateText);
    m_canvas.create();

    // Made after loadCurves so that it starts from the loaded comment and date. isChanged,
    // hasUnsavedEdits, save, reset, edited and print all go through m_panel, so none of them may
    // run before this line.
    m_panel = new BalanceEntryPanel(BalanceEntryPanel::controlsOf(*m_ui), *this, m_session,
                                    context(), comment, dateText);

    m_ui->graph->setStepLabels(kOffsetLabels);
    // No point lies under the pointer yet, so both read-out fields show "-" in the point group's
    // colour.
    showReadOut(std::nullopt, false);
    redraw();

    // Toggling one radio emits toggled both for the button turned off and for the one turned on,
    // so a channel switch redraws twice.
    for (QRadioButton* radio : {m_ui->channel0, m_ui->channel1, m_ui->channel2})
        connect(radio, &QRadioButton::toggled, this, &CurveEditorPage::redraw);
    connect(m_ui->showAllCurves, &QCheckBox::toggled, this, &CurveEditorPage::redraw);
    connect(m_ui->graph, &EditingGraph::curvesEdited, this, &CurveEditorPage::edited);
    connect(m_ui->graph, &EditingGraph::readOut, this, &CurveEditorPage::showReadOut);
    connect(m_ui->resetButton, &QPushButton::clicked, this, &CurveEditorPage::reset);
    connect(m_ui->saveButton, &QPushButton::clicked, this, &CurveEditorPage::save);
    connect(m_ui->printButton, &QPushButton::clicked, this, &CurveEditorPage::print);
    // Unlike the main button, this asks no question before the registry goes back to the start
    // page.
    connect(m_ui->backButton, &QPushButton::clicked, this,
            [this] { this->registry().backToStart(); });
    connect(m_ui->mainButton, &QPushButton::clicked, this, &CurveEditorPage::goToMain);
}

CurveEditorPage::~CurveEditorPage() = default;

GraphEditor& CurveEditorPage::editor()
{
    return m_ui->graph->editor();
}

const GraphEditor& CurveEditorPage::editor() const
{
    return m_ui->graph->editor();
}

const EditableCurve& CurveEditorPage::curve(int channel) const
{
    return editor().curve(channel);
}

bool CurveEditorPage::isChanged() const
{
    return m_panel->isChanged();
}

bool CurveEditorPage::hasUnsavedEdits() const
{
    return m_panel->isEdited();
}

void CurveEditorPage::showChannelCaptions()
{
    const CurveScale& scale = editor().scale();
    const CurveMode mode = scale.curveMode();
    // Only the RGB and CMY modes get captions and swatches; any other mode leaves the form's texts
    // and swatch visibility untouched.
    if (mode != CurveMode::Rgb && mode != CurveMode::Cmy)
        return;
    const bool cmy = mode == CurveMode::Cmy;
    // The captions are indexed by channel: channel 0 is cyan or red, 1 is magenta or green, and 2
    // is yellow or blue.
    const std::array<int, ChannelCount> captions =
        cmy ? std::array{Str::CyanCaption, Str::MagentaCaption, Str::YellowCaption}
            : std::array{Str::RedCaption, Str::GreenCaption, Str::BlueCaption};
    const std::array<QRadioButton*, ChannelCount> radios = {m_ui->channel0, m_ui->channel1,
                                                            m_ui->channel2};
    const std::array<QLabel*, ChannelCount> rgbSwatches = {m_ui->rgbSwatch0, m_ui->rgbSwatch1,
                                                           m_ui->rgbSwatch2};
    const std::array<QLabel*, ChannelCount> cmySwatches = {m_ui->cmySwatch0, m_ui->cmySwatch1,
                                                           m_ui->cmySwatch2};
    // Both colour sets are drawn so that each channel has an RGB and a CMY swatch; below, only the
    // set matching the mode is made visible.
    const CurveGraphPainter rgbColours(GraphGeometry::of(scale), CurveMode::Rgb);
    const CurveGraphPainter cmyColours(GraphGeometry::of(scale), CurveMode::Cmy);
    for (int c = 0; c < ChannelCount; ++c) {
        radios[c]->setText(tableText(captions[c]));
        rgbSwatches[c]->setPixmap(rgbColours.channelSwatch(c));
        cmySwatches[c]->setPixmap(cmyColours.channelSwatch(c));
        rgbSwatches[c]->setVisible(!cmy);
        cmySwatches[c]->setVisible(cmy);
    }
}

// comment and dateText are written only when the file is read.
void CurveEditorPage::loadCurves(QWidget& messageOwner, QString& comment, QString& dateText)
{
    const WizardSelection& selection = m_session.selection();
    // Straight lines at unit gain for every curve, used both for a new adjustment and when reading
    // fails.
    const auto straight = [this] {
        for (EditableCurve& curve : editor().curves())
            curve.LoadNeutral(ChannelCurve::kUnitGain);
    };
    if (selection.fileName.isEmpty()) {
        straight();
        return;
    }
    GrayBalanceFile file;
    // A failed read is told with the file's name, and the page goes on with straight curves rather
    // than stopping.
    if (!file.Read(QDir(selection.folder).filePath(selection.fileName))) {
        showMessage(&messageOwner, Str::FileNotFound, selection.fileName);
        straight();
        return;
    }
    comment = file.comment();
    dateText = file.headerDateText();
    GraphEditor::Curves& curves = editor().curves();
    // The editor's curves are passed in channel order, 0 to 2.
    CurveFileContent::load(file, {curves[0], curves[1], curves[2]});
}

int CurveEditorPage::currentChannel() const
{
    // Channel 0 is the fallback when neither other radio is checked, so the result is always 0, 1
    // or 2.
    if (m_ui->channel1->isChecked())
        return 1;
    if (m_ui->channel2->isChecked())
        return 2;
    return 0;
}

void CurveEditorPage::redraw()
{
    // The current channel lies on top; the others under it in a fixed order
    // per channel, so that switching channels never reshuffles them.
    static constexpr std::array<std::array<int, 2>, ChannelCount> kUnder = {
        {{2, 1}, {0, 2}, {1, 0}}};
    const int channel = currentChannel();
    const auto curveOf = [this](int c) {
        const auto table = curve(c).PixelTable();
        return CurveGraphWidget::Curve{c, {table.begin(), table.end()}};
    };
    std::vector<CurveGraphWidget::Curve> curves;
    // With the box checked, the two other channels go in first so that they are drawn underneath.
    // For example, channel 1 gives the order 0, 2, 1.
    if (m_ui->showAllCurves->isChecked()) {
        for (int c : kUnder[channel])
            curves.push_back(curveOf(c));
    }
    // The current channel always comes last, and it is the only curve when the box is unchecked.
    curves.push_back(curveOf(channel));
    m_ui->graph->setCurves(std::move(curves));
    m_ui->graph->setChannel(channel);
    // The preview is rebuilt from all three curves, whichever channel is shown.
    m_ui->preview->setStrips(strips());
}

void CurveEditorPage::edited()
{
    // Every edit marks the panel's tracker as changed before redrawing.
    m_panel->tracker().setChanged();
    redraw();
}

GrayStripRenderer CurveEditorPage::strips() const
{
    return GrayStripRenderer::ofCurves({curve(0), curve(1), curve(2)});
}

void CurveEditorPage::showReadOut(std::optional<QPoint> at, bool held)
{
    QString x = QStringLiteral("-");
    QString y = QStringLiteral("-");
    if (at) {
        const GraphValue value = m_ui->graph->valueAt(*at);
        // %3d pads each value to three characters, so 5 shows as "  5" and the fields keep their
        // width.
        x = QString::asprintf("%3d", value.inputStep);
        y = QString::asprintf("%3d", value.offsetSteps);
    }
    // Red while a point is dragged or has the keys, so the values read as
    // the point's.
    QPalette palette = m_ui->pointGroup->palette();
    if (held)
        palette.setColor(QPalette::WindowText, Qt::red);
    // The palette is set on every call, so when held is false the fields go back to the group's
    // colour.
    m_ui->xValue->setPalette(palette);
    m_ui->yValue->setPalette(palette);
    m_ui->xValue->setText(x);
    m_ui->yValue->setText(y);
}

void CurveEditorPage::reset()
{
    // Every curve goes back to its last saved shape, then the panel reverts its own fields, and
    // the redraw shows the result.
    for (EditableCurve& curve : editor().curves())
        curve.Reset();
    m_panel->revert();
    redraw();
}

void CurveEditorPage::save()
{
    // Hand-made curves belong to no paper and no gray type.
    GrayBalanceValues values = GrayBalanceValues::general();
    // Only the stage, curve mode and printer table use are set; paper and gray type stay as
    // general() gives them.
    values.stage = AdjustmentStage::CurveEditor;
    values.curveMode = m_session.selection().curveMode;
    values.otherPrinter = m_session.selection().otherPrinter;
    // Captures values and the page by reference, so the curves are read at the moment the panel
    // runs it.
    const auto content = [&](GrayBalanceFile& file, const QString& modelFolder,
                             const QString& comment) {
        CurveFileContent::fill(file, {curve(0), curve(1), curve(2)}, modelFolder, values, comment);
    };
    // When the panel's save fails, the curves are not marked saved, so reset still returns to the
    // earlier save.
    if (!m_panel->save(values, content))
        return;
    for (EditableCurve& curve : editor().curves())
        curve.Save();
    redraw();
}

void CurveEditorPage::print()
{
    BalanceEntryPanel::ResultChart chart;
    chart.chartType = ChartType::CurveEditor;
    // The sheet is made for no paper and no gray type, matching what save writes.
    chart.mediaNumber = GeneralPaperKey;
    chart.grayType = GrayType::None;
    chart.strips = strips();
    // The curves alone make the grays of the ramp.
    chart.grayTemplate = ReferenceGrayImage::Template::PerLevel;
    chart.levelsFromStrips = false;
    chart.graph = printedGraph();
    m_panel->printResult(chart);
}

QImage CurveEditorPage::printedGraph()
{
    // The sheet shows all three curves whatever the screen shows, with the
    // first channel's points on top.
    const CurveScale& scale = editor().scale();
    // The drawing takes the scale's own size, so it matches the graph's geometry.
    const QRect area(0, 0, scale.width(), scale.height());
    QPainter* canvas = m_canvas.begin(area);
    // When the canvas cannot begin, an empty image is returned for the graph.
    if (canvas == nullptr)
        return {};
    CurveGraphPainter graph(GraphGeometry::of(scale), scale.curveMode());
    graph.attach(canvas, area);
    graph.drawBackground();
    graph.drawGrid();
    // Drawn in the order 2, 1, 0 so that the first channel's curve lies on top.
    for (int c : {2, 1, 0})
        graph.drawCurve(curve(c).PixelTable(), c);
    std::vector<QPoint> all;
    std::vector<QPoint> fixed;
    // Only channel 0's marked points are drawn. The fixed ones are drawn a second time with the
    // flag set, over the full set.
    for (const CurvePoint& point : editor().markedPoints(0)) {
        all.emplace_back(point.x, point.y);
        if (point.isFixed())
            fixed.emplace_back(point.x, point.y);
    }
    graph.drawPoints(all, 0, false, 0);
    graph.drawPoints(fixed, 0, true, 0);
    return m_canvas.drawing();
}
