/*
 * Fills and applies the step lists of the realignment setup page. The constructor adds the two
 * entries to every list; show lays the lists out for a group's points, darkest first, and apply
 * turns their choices into new lattices in the balance state. apply works only on the points the
 * last show recorded, and m_applied makes a repeated apply undo the previous one first.
 */
#include "pages/graybalance/step_choosers.h"

#include "platform/table_text.h"
#include "strings/string_ids.h"

namespace {

// Every list holds one entry per choice, in the order of the choices' values.
int entryOf(StepChoice choice)
{
    return static_cast<int>(choice);
}

} // namespace

StepChoosers::StepChoosers(const Lists& lists, const Labels& percents)
    : m_lists(lists), m_percents(percents)
{
    for (QComboBox* list : m_lists) {
        list->addItem(tableText(Str::StepStandard));
        list->addItem(tableText(Str::StepDetail));
    }
}

void StepChoosers::show(const BalanceState::Selections& selections)
{
    m_points = PointSpinSet::darkestFirst(selections);
    m_applied = false;
    for (int position = 0; position < PositionCount; ++position) {
        const int k = m_points[position];
        QComboBox* list = m_lists[position];
        // A negative point marks an unused position, and index -1 leaves its list blank.
        list->setEnabled(k >= 0);
        if (k < 0) {
            list->setCurrentIndex(-1);
            m_percents[position]->clear();
            continue;
        }
        list->setCurrentIndex(entryOf(PatchLattice::DefaultStepChoice(selections[k])));
        // Point 14, for example, shows 70%.
        m_percents[position]->setText(QString::asprintf("%d%%", 5 * k));
    }
}

void StepChoosers::apply(BalanceState& state)
{
    for (int position = 0; position < PositionCount; ++position) {
        const int k = m_points[position];
        if (k < 0)
            continue;
        // On a second apply with no show in between, the previous realign selection is undone
        // before the lattice is laid out anew.
        if (m_applied)
            state.UndoRealignSelection(k);
        const int entry = m_lists[position]->currentIndex();
        // Only the detail entry gives the detail step; index -1 or the standard entry gives the
        // standard step.
        state.RegenerateLattice(k, entry == entryOf(StepChoice::Detail) ? StepChoice::Detail
                                                                         : StepChoice::Standard);
    }
    m_applied = true;
}
