#include "pages/graybalance/curve_editor_page.h"

#include "files/curve_file_content.h"
#include "files/gray_balance_file.h"
#include "pages/common/balance_entry_panel.h"
#include "pages/common/page_registry.h"
#include "pages/common/wizard_session.h"
#include "platform/message_box.h"
#include "platform/table_text.h"
#include "render/button_icons.h"
#include "render/curve_graph_painter.h"
#include "strings/string_ids.h"
#include "ui_curve_editor_page.h"

#include <QDir>
#include <QPainter>

namespace {

constexpr int kEndPoints = 1; // the start and end points are neither marked, hit nor moved

// The offset labels left of the graph, in y steps (output levels at gain 1).
const std::vector<int> kOffsetLabels = {40, 20, 0, -20, -40};

std::vector<CurvePoint> interiorPoints(const EditableCurve& curve)
{
    const CurvePoints points = curve.CopyPoints();
    if (curve.Count() <= 2 * kEndPoints)
        return {};
    return {points.begin() + kEndPoints, points.begin() + curve.Count() - kEndPoints};
}

} // namespace

CurveEditorPage::CurveEditorPage(PageRegistry& registry, QWidget& startPage, WizardSession& session,
                                 QWidget* parent)
    : WizardPage(PageKind::CurveEditor, registry, parent),
      m_ui(std::make_unique<Ui::CurveEditorPage>()), m_session(session),
      m_scale(session.selection().curveMode), m_curves{EditableCurve(m_scale),
                                                       EditableCurve(m_scale),
                                                       EditableCurve(m_scale)}
{
    m_ui->setupUi(this);
    m_ui->printButton->setIcon(ButtonIcons::print());
    m_ui->emblem->setForm(Artwork::EmblemForm::Small);
    m_ui->channel0->setChecked(true);
    m_ui->showAllCurves->setChecked(true);
    showChannelCaptions();

    QString comment;
    QString dateText;
    loadCurves(startPage, comment, dateText);
    m_canvas.create();

    m_panel = new BalanceEntryPanel(BalanceEntryPanel::controlsOf(*m_ui), *this, m_session,
                                    context(), comment, dateText);

    m_ui->graph->setStepLabels(kOffsetLabels);
    m_ui->graph->setGraph(m_scale, m_curves[0].graphRect());
    showReadOut(nullptr, false);
    redraw();

    for (QRadioButton* radio : {m_ui->channel0, m_ui->channel1, m_ui->channel2})
        connect(radio, &QRadioButton::toggled, this, &CurveEditorPage::redraw);
    connect(m_ui->showAllCurves, &QCheckBox::toggled, this, &CurveEditorPage::redraw);
    connect(m_ui->graph, &CurveGraphWidget::pressed, this, &CurveEditorPage::press);
    connect(m_ui->graph, &CurveGraphWidget::moved, this, &CurveEditorPage::move);
    connect(m_ui->graph, &CurveGraphWidget::released, this, &CurveEditorPage::release);
    connect(m_ui->graph, &CurveGraphWidget::doubleClicked, this, &CurveEditorPage::doubleClick);
    connect(m_ui->graph, &CurveGraphWidget::pointFocused, this, &CurveEditorPage::showFocusedPoint);
    connect(m_ui->graph, &CurveGraphWidget::stepRequested, this, &CurveEditorPage::stepPoint);
    connect(m_ui->graph, &CurveGraphWidget::addRequested, this, &CurveEditorPage::addPoint);
    connect(m_ui->graph, &CurveGraphWidget::removeRequested, this, &CurveEditorPage::removePoint);
    connect(m_ui->resetButton, &QPushButton::clicked, this, &CurveEditorPage::reset);
    connect(m_ui->saveButton, &QPushButton::clicked, this, &CurveEditorPage::save);
    connect(m_ui->printButton, &QPushButton::clicked, this, &CurveEditorPage::print);
    connect(m_ui->backButton, &QPushButton::clicked, this,
            [this] { this->registry().backToStart(); });
    connect(m_ui->mainButton, &QPushButton::clicked, this,
            [this] { this->registry().backToMain(); });
}

CurveEditorPage::~CurveEditorPage() = default;

bool CurveEditorPage::isChanged() const
{
    return m_panel->isChanged();
}

void CurveEditorPage::showChannelCaptions()
{
    const CurveMode mode = m_scale.curveMode();
    if (mode != CurveMode::Rgb && mode != CurveMode::Cmy)
        return;
    const bool cmy = mode == CurveMode::Cmy;
    const std::array<int, ChannelCount> captions =
        cmy ? std::array{Str::CyanCaption, Str::MagentaCaption, Str::YellowCaption}
            : std::array{Str::RedCaption, Str::GreenCaption, Str::BlueCaption};
    const std::array<QRadioButton*, ChannelCount> radios = {m_ui->channel0, m_ui->channel1,
                                                            m_ui->channel2};
    const std::array<QLabel*, ChannelCount> rgbSwatches = {m_ui->rgbSwatch0, m_ui->rgbSwatch1,
                                                           m_ui->rgbSwatch2};
    const std::array<QLabel*, ChannelCount> cmySwatches = {m_ui->cmySwatch0, m_ui->cmySwatch1,
                                                           m_ui->cmySwatch2};
    const CurveGraphPainter rgbColours(GraphGeometry::of(m_scale), CurveMode::Rgb);
    const CurveGraphPainter cmyColours(GraphGeometry::of(m_scale), CurveMode::Cmy);
    for (int c = 0; c < ChannelCount; ++c) {
        radios[c]->setText(tableText(captions[c]));
        rgbSwatches[c]->setPixmap(rgbColours.channelSwatch(c));
        cmySwatches[c]->setPixmap(cmyColours.channelSwatch(c));
        rgbSwatches[c]->setVisible(!cmy);
        cmySwatches[c]->setVisible(cmy);
    }
}

void CurveEditorPage::loadCurves(QWidget& messageOwner, QString& comment, QString& dateText)
{
    const WizardSelection& selection = m_session.selection();
    const auto straight = [this] {
        for (EditableCurve& curve : m_curves)
            curve.LoadNeutral(ChannelCurve::kUnitGain);
    };
    if (selection.fileName.isEmpty()) {
        straight();
        return;
    }
    GrayBalanceFile file;
    if (!file.Read(QDir(selection.folder).filePath(selection.fileName))) {
        showMessage(&messageOwner, Str::FileNotFound, selection.fileName);
        straight();
        return;
    }
    comment = file.comment();
    dateText = file.headerDateText();
    CurveFileContent::load(file, {m_curves[0], m_curves[1], m_curves[2]});
}

int CurveEditorPage::currentChannel() const
{
    if (m_ui->channel1->isChecked())
        return 1;
    if (m_ui->channel2->isChecked())
        return 2;
    return 0;
}

std::array<int, 2> CurveEditorPage::mirrorOrder() const
{
    switch (currentChannel()) {
    case 1:
        return {0, 2};
    case 2:
        return {0, 1};
    default:
        return {1, 2};
    }
}

void CurveEditorPage::redraw()
{
    // The current channel lies on top; the others under it in a fixed order
    // per channel, so that switching channels never reshuffles them.
    static constexpr std::array<std::array<int, 2>, ChannelCount> kUnder = {
        {{2, 1}, {0, 2}, {1, 0}}};
    const int channel = currentChannel();
    const auto curveOf = [this](int c) {
        const auto table = m_curves[c].PixelTable();
        return CurveGraphWidget::Curve{c, {table.begin(), table.end()}};
    };
    std::vector<CurveGraphWidget::Curve> curves;
    if (m_ui->showAllCurves->isChecked()) {
        for (int c : kUnder[channel])
            curves.push_back(curveOf(c));
    }
    curves.push_back(curveOf(channel));
    m_ui->graph->setCurves(std::move(curves));
    m_ui->graph->setPoints(channel, interiorPoints(m_curves[channel]));
    m_ui->preview->setStrips(strips());
}

GrayStripRenderer CurveEditorPage::strips() const
{
    return GrayStripRenderer::ofCurves({m_curves[0], m_curves[1], m_curves[2]});
}

GraphPoint CurveEditorPage::graphPoint(QPoint point) const
{
    return {point.x(), point.y()};
}

bool CurveEditorPage::insideGraph(QPoint point) const
{
    return m_ui->graph->graphRect().contains(point);
}

CurveEditorPage::Hit CurveEditorPage::pointUnderMouse(QPoint point,
                                                      Qt::KeyboardModifiers modifiers) const
{
    const EditableCurve& curve = m_curves[currentChannel()];
    const int free = curve.HitTest(graphPoint(point), false, kEndPoints);
    if (!modifiers.testFlag(Qt::ControlModifier))
        return {free, false};
    const int any = curve.HitTest(graphPoint(point), true, kEndPoints);
    return {any, any != free};
}

bool CurveEditorPage::updateCursor(QPoint point, Qt::KeyboardModifiers modifiers)
{
    // The cross tells the user that a double click adds a point here or that
    // the point under the mouse can be dragged.
    const bool active =
        insideGraph(point) && (m_curves[currentChannel()].CanAdd(graphPoint(point)) ||
                               pointUnderMouse(point, modifiers).index >= 0);
    if (active)
        m_ui->graph->setCursor(Qt::CrossCursor);
    else
        m_ui->graph->unsetCursor();
    return active;
}

void CurveEditorPage::showReadOut(const QPoint* point, bool dragging)
{
    QString x = QStringLiteral("-");
    QString y = QStringLiteral("-");
    if (point != nullptr) {
        const GraphValue value = m_ui->graph->valueAt(*point);
        x = QString::asprintf("%3d", value.inputStep);
        y = QString::asprintf("%3d", value.offsetSteps);
    }
    // Red while a point is being dragged, so the values read as the point's.
    QPalette palette = m_ui->pointGroup->palette();
    if (dragging)
        palette.setColor(QPalette::WindowText, Qt::red);
    m_ui->xValue->setPalette(palette);
    m_ui->yValue->setPalette(palette);
    m_ui->xValue->setText(x);
    m_ui->yValue->setText(y);
}

void CurveEditorPage::press(QPoint point, Qt::KeyboardModifiers modifiers)
{
    updateCursor(point, modifiers);
    const Hit hit = pointUnderMouse(point, modifiers);
    if (hit.index < kEndPoints)
        return;
    m_dragIndex = hit.index;
    m_ctrlGrab = hit.fixedWithCtrl;
    m_ui->graph->setFocusedPoint(hit.index - kEndPoints);
    redraw();
    const std::optional<GraphPoint> at = m_curves[currentChannel()].PointAt(m_dragIndex);
    const QPoint shown(at->x, at->y);
    showReadOut(&shown, true);
}

void CurveEditorPage::move(QPoint point, Qt::MouseButtons, Qt::KeyboardModifiers modifiers)
{
    if (!insideGraph(point)) {
        showReadOut(nullptr, false);
        return;
    }
    updateCursor(point, modifiers);
    // A hollow point is held only while Ctrl is.
    if (m_ctrlGrab && !modifiers.testFlag(Qt::ControlModifier)) {
        m_dragIndex = -1;
        m_ctrlGrab = false;
    }
    const int channel = currentChannel();
    EditableCurve& curve = m_curves[channel];
    if (m_dragIndex >= kEndPoints) {
        if (!curve.MoveIndex(m_dragIndex, graphPoint(point), kEndPoints))
            return;
        for (int sibling : mirrorOrder())
            m_curves[sibling].MirrorEdit(m_dragIndex, graphPoint(point),
                                         EditableCurve::EditKind::Move);
        m_panel->tracker().setChanged();
        redraw();
        const std::optional<GraphPoint> at = curve.PointAt(m_dragIndex);
        const QPoint shown(at->x, at->y);
        showReadOut(&shown, true);
        return;
    }
    // Over the band the read-out follows the mouse; above or below it there
    // is nothing a point could take.
    const bool inBand = curve.PointOnCurve(graphPoint(point)).y == point.y();
    showReadOut(inBand ? &point : nullptr, false);
}

void CurveEditorPage::release(QPoint point, Qt::KeyboardModifiers modifiers)
{
    const bool active = updateCursor(point, modifiers);
    m_dragIndex = -1;
    m_ctrlGrab = false;
    showReadOut(active ? &point : nullptr, false);
}

void CurveEditorPage::doubleClick(QPoint point, Qt::KeyboardModifiers modifiers)
{
    updateCursor(point, modifiers);
    const GraphPoint at = graphPoint(point);
    const EditableCurve& curve = m_curves[currentChannel()];
    if (addOnAllChannels(at)) {
        // The new point is the one the keys work on next.
        m_ui->graph->setFocusedPoint(curve.HitTest(at, false, kEndPoints) - kEndPoints);
        return;
    }
    removeOnAllChannels(curve.HitTest(at, false, kEndPoints));
}

bool CurveEditorPage::addOnAllChannels(GraphPoint at)
{
    if (!m_curves[currentChannel()].AddAt(at))
        return false;
    for (int sibling : mirrorOrder())
        m_curves[sibling].MirrorEdit(std::nullopt, at, EditableCurve::EditKind::Add);
    m_panel->tracker().setChanged();
    redraw();
    return true;
}

bool CurveEditorPage::removeOnAllChannels(int curveIndex)
{
    // Only a solid point goes: the gray points of the patch pages and the
    // end points stay.
    EditableCurve& curve = m_curves[currentChannel()];
    if (curveIndex < kEndPoints || curveIndex >= curve.Count() - kEndPoints ||
        curve.CopyPoints()[std::size_t(curveIndex)].flag != 0 || !curve.RemoveIndex(curveIndex))
        return false;
    for (int sibling : mirrorOrder())
        m_curves[sibling].MirrorEdit(curveIndex, std::nullopt, EditableCurve::EditKind::Remove);
    m_panel->tracker().setChanged();
    redraw();
    return true;
}

void CurveEditorPage::showFocusedPoint(int index)
{
    const std::optional<GraphPoint> at =
        index < 0 ? std::nullopt : m_curves[currentChannel()].PointAt(index + kEndPoints);
    if (!at) {
        showReadOut(nullptr, false);
        return;
    }
    // Red, as while a drag holds the point: the values are the point's.
    const QPoint shown(at->x, at->y);
    showReadOut(&shown, true);
}

void CurveEditorPage::stepPoint(int index, int steps, Qt::KeyboardModifiers modifiers)
{
    // A drag by keys: the band and the ceiling hold the point as they hold
    // the mouse, a hollow point moves only with Ctrl held, and the other
    // channels follow.
    const int curveIndex = index + kEndPoints;
    EditableCurve& curve = m_curves[currentChannel()];
    const std::optional<GraphPoint> from = curve.PointAt(curveIndex);
    if (!from || curveIndex >= curve.Count() - kEndPoints)
        return;
    const bool hollow = curve.CopyPoints()[std::size_t(curveIndex)].flag != 0;
    if (hollow && !modifiers.testFlag(Qt::ControlModifier))
        return;
    const GraphPoint to{from->x, from->y - steps * m_scale.yStep()};
    if (!curve.MoveIndex(curveIndex, to, kEndPoints) || curve.PointAt(curveIndex) == from)
        return;
    for (int sibling : mirrorOrder())
        m_curves[sibling].MirrorEdit(curveIndex, to, EditableCurve::EditKind::Move);
    m_panel->tracker().setChanged();
    redraw();
    showFocusedPoint(index);
}

void CurveEditorPage::addPoint(int index)
{
    // Halfway between the focused point (the start point when none is) and
    // the next one, on the current curve: where a double click on the curve
    // there would add it.
    const EditableCurve& curve = m_curves[currentChannel()];
    const int before = index < 0 ? 0 : index + kEndPoints;
    const std::optional<GraphPoint> from = curve.PointAt(before);
    const std::optional<GraphPoint> to = curve.PointAt(before + 1);
    if (!from || !to)
        return;
    const GraphRect rect = curve.graphRect();
    const int x = (from->x + to->x + 1) / 2;
    const std::span<const int16_t> table = curve.PixelTable();
    const int column = x - rect.left;
    if (column < 0 || column >= int(table.size()))
        return;
    if (!addOnAllChannels(curve.PointOnCurve({x, rect.top + table[std::size_t(column)]})))
        return;
    // The new point, next after the one focused, takes the focus.
    const int added = before + 1 - kEndPoints;
    m_ui->graph->setFocusedPoint(added);
    showFocusedPoint(added);
}

void CurveEditorPage::removePoint(int index)
{
    if (removeOnAllChannels(index + kEndPoints))
        showFocusedPoint(m_ui->graph->focusedPoint());
}

void CurveEditorPage::reset()
{
    for (EditableCurve& curve : m_curves)
        curve.Reset();
    m_panel->revert();
    redraw();
}

void CurveEditorPage::save()
{
    // Hand-made curves belong to no paper and no gray type.
    GrayBalanceValues values = GrayBalanceValues::general();
    values.stage = AdjustmentStage::CurveEditor;
    values.curveMode = m_session.selection().curveMode;
    values.otherPrinter = m_session.selection().otherPrinter;
    const auto content = [&](GrayBalanceFile& file, const QString& modelFolder,
                             const QString& comment) {
        CurveFileContent::fill(file, {m_curves[0], m_curves[1], m_curves[2]}, modelFolder, values,
                               comment);
    };
    if (!m_panel->save(values, content))
        return;
    for (EditableCurve& curve : m_curves)
        curve.Save();
    redraw();
}

void CurveEditorPage::print()
{
    BalanceEntryPanel::ResultChart chart;
    chart.chartType = ChartType::CurveEditor;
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
    const QRect area(0, 0, m_scale.width(), m_scale.height());
    QPainter* canvas = m_canvas.begin(area);
    if (canvas == nullptr)
        return {};
    CurveGraphPainter graph(GraphGeometry::of(m_scale), m_scale.curveMode());
    graph.attach(canvas, area);
    graph.drawBackground();
    graph.drawGrid();
    for (int c : {2, 1, 0})
        graph.drawCurve(m_curves[c].PixelTable(), c);
    std::vector<QPoint> all;
    std::vector<QPoint> fixed;
    for (const CurvePoint& point : interiorPoints(m_curves[0])) {
        all.emplace_back(point.x, point.y);
        if (point.flag != 0)
            fixed.emplace_back(point.x, point.y);
    }
    graph.drawPoints(all, 0, false, 0);
    graph.drawPoints(fixed, 0, true, 0);
    return m_canvas.drawing();
}
