#include "print/reference_chart.h"

#include "engine/patch_lattice.h"
#include "print/chart_composer.h"

#include <QDir>

QString ReferenceChart::templateFileName()
{
    return QStringLiteral("kamein.bmp");
}

PictureLoad ReferenceChart::build(const PatchLattice& lattice,
                                  const BalanceState::Selections& selections)
{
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
    m_labels.clear();
    for (int position = ChartComposer::PositionCount - 1;
         position >= ChartComposer::PositionCount - composer.count(); --position) {
        const int point = composer.grayPointAt(position);
        m_labels.push_back({5 * point, lattice.SlotStepChoice(point)});
    }
}
