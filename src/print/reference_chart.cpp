/*
 * Builds the reference chart picture in place. It loads the template BMP from the current working
 * folder, composes the patch colours through a ChartComposer and records one label per composed
 * chart. build does this for a lattice and its selections; buildCheck does it for a check chart
 * and also rewrites the numbers.
 */
#include "print/reference_chart.h"

#include "engine/patch_lattice.h"
#include "print/chart_composer.h"
#include "print/check_numbering.h"

#include <QDir>

QString ReferenceChart::templateFileName()
{
    return QStringLiteral("kamein.bmp");
}

PictureLoad ReferenceChart::build(const PatchLattice& lattice,
                                  const BalanceState::Selections& selections)
{
    // Labels are cleared before the load, so a failed load leaves none.
    m_labels.clear();
    const PictureLoad result = loadBmp(QDir::current().filePath(templateFileName()));
    if (result.isLoaded())
        compose(lattice, selections);
    return result;
}

void ReferenceChart::compose(const PatchLattice& lattice,
                             const BalanceState::Selections& selections)
{
    const ChartComposer composer(lattice, selections);
    composer.compose(*this);
    listLabels(composer, lattice);
}

PictureLoad ReferenceChart::buildCheck(const CheckChart& chart)
{
    m_labels.clear();
    const PictureLoad result = loadBmp(QDir::current().filePath(templateFileName()));
    if (!result.isLoaded())
        return result;
    // Built from the template as loaded, before compose changes its pixels.
    const CheckNumbering numbering(*this);
    const ChartComposer composer(chart);
    composer.compose(*this);
    numbering.rewrite(*this, chart);
    for (const CheckChart::Point& point : chart.points())
        m_labels.push_back({5 * point.grayPoint, point.stepChoice});
    return result;
}

void ReferenceChart::listLabels(const ChartComposer& composer, const PatchLattice& lattice)
{
    m_labels.clear();
    // One label per composed chart, from the last position down: with 4 positions and 2 charts,
    // positions 3 and then 2.
    for (int position = ChartComposer::PositionCount - 1;
         position >= ChartComposer::PositionCount - composer.count(); --position) {
        const int point = composer.grayPointAt(position);
        m_labels.push_back({5 * point, lattice.SlotStepChoice(point)});
    }
}
