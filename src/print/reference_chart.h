#pragma once

// The picture of numbered patch charts printed on a reference chart sheet:
// the chart template "kamein.bmp" of the working folder, composed with the
// lattice colours of the gray points in use, together with what the labels
// beside each chart say. Showing a failed load's message is the page's;
// placing the picture and its labels on the sheet is the chart layouts'.

#include "engine/balance_state.h"
#include "engine/check_chart.h"
#include "render/picture.h"

#include <QString>
#include <vector>

class ChartComposer;
class PatchLattice;

class ReferenceChart : public Picture
{
public:
    // What the label of one chart on the sheet shows.
    struct Label
    {
        // The gray percentage of the chart's point and the step of its lattice slot.
        int percent = 0;
        StepChoice stepChoice = StepChoice::Standard;
    };

    static QString templateFileName();

    // Loads the template from the working folder and composes it. Loaded, or
    // the failure of the load (nothing composed).
    PictureLoad build(const PatchLattice& lattice, const BalanceState::Selections& selections);

    // Composes the picture as loaded (a template) in place.
    void compose(const PatchLattice& lattice, const BalanceState::Selections& selections);

    // The same for a check chart: its turned and shifted lattices, numbered
    // in the check series.
    PictureLoad buildCheck(const CheckChart& chart);

    // The labels of the charts on the sheet, darkest first.
    const std::vector<Label>& labels() const { return m_labels; }

private:
    void listLabels(const ChartComposer& composer, const PatchLattice& lattice);

    std::vector<Label> m_labels;
};
