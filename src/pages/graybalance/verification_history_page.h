#pragma once

// The verifications of the printer and paper in force over time: a picture
// (one row per main gray point, one column per verification, the neighbour
// chosen drawn in its direction) and beside it the same figures as a plain
// table for screen readers, with the gray balance file in force and its
// date. "Exportar" writes the picture as PNG and the table as CSV. The
// figures come from the verification records beside the model's gray
// balance files (VerificationRecord); drawing is HistoryPlotPainter's.

#include "files/verification_record.h"
#include "pages/common/wizard_page.h"

#include <QImage>
#include <memory>
#include <vector>

namespace Ui {
class VerificationHistoryPage;
}

class WizardSession;

class VerificationHistoryPage : public WizardPage
{
    Q_OBJECT

public:
    // The session's selection names the printer, its model folder, the file
    // in force and the paper; it outlives the page.
    VerificationHistoryPage(PageRegistry& registry, WizardSession& session,
                            QWidget* parent = nullptr);
    ~VerificationHistoryPage() override;

    // The picture at twice its size on the screen, and the table as CSV.
    QImage picture() const;
    QString csv() const;

    // Writes the picture to `pngPath` and the table beside it, under the
    // same name ending in ".csv". False when either cannot be written.
    [[nodiscard]] bool exportTo(const QString& pngPath) const;

private:
    void fill();
    void showCheck(const QString& balancePath);
    QString cellText(int pick) const;
    void exportFiles();
    void goBack();

    std::unique_ptr<Ui::VerificationHistoryPage> m_ui;
    WizardSession& m_session;
    std::vector<VerificationRecord::Entry> m_entries;
};
