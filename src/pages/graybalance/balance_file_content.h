#pragma once

// What a gray balance page writes into a ".ton" file: the balance state's
// control points, patch choices and tables, and the values of the wizard's
// selection. The tables carry the paper's monitor-D65 offsets unless the
// adjustment is for standard grays. Checking the name and writing the file
// are left to the saving page.

#include <QDateTime>
#include <QString>

class BalanceState;
class GrayBalanceFile;
struct WizardSelection;

class BalanceFileContent
{
public:
    // Fills every field of `file`; `stage` is the adjustment stage the saving
    // page stands for and `created` the time the header records.
    static void fill(GrayBalanceFile& file, const BalanceState& state,
                     const WizardSelection& selection, const QString& comment, int stage,
                     const QDateTime& created = QDateTime::currentDateTime());
};
