#pragma once

// The blind second look: the page on which the user types, for each gray
// point, the number of the patch that looks neutral on the check chart, sees
// how far that second pick lies from the first (in lattice steps and in
// red, green and blue levels, with a verdict in words), and then keeps the
// first picks, takes the second ones, or goes back. Nothing changes in the
// balance state here: the chosen picks are handed back through the session
// to the entry page, which types them into its own number boxes. The check
// chart's random choices are the session's (SecondLook).

#include "engine/adjustment_codes.h"
#include "pages/common/wizard_page.h"

#include <QString>
#include <array>
#include <memory>

namespace Ui {
class SecondLookPage;
}

class QLabel;
class QLineEdit;
class WizardSession;

class SecondLookPage : public WizardPage
{
    Q_OBJECT

public:
    // The session outlives the page.
    SecondLookPage(PageRegistry& registry, WizardSession& session, QWidget* parent = nullptr);
    ~SecondLookPage() override;

    // "Com&probar" of an entry page: prints a check chart for the points
    // the page shows (`filter`) and moves on to the second look unless the print failed. The check chart
    // checks the picks, not the file, so it needs no save first.
    static void openFromEntryPage(PageRegistry& registry, WizardPage& entryPage,
                                  WizardSession& session, PointFilter filter);

private:
    // Empty boxes for the points of the chart printed last.
    void start();
    void compare();
    // The check patch typed for `box`, or 0 after telling the user why the
    // number is refused.
    int readBox(int box);
    void showFigure();
    void keepFirst();
    void takeSecond();
    // Back to the entry page with the first or the second picks to enter.
    void handBack(bool second);
    void goBack();
    void numbersEdited();

    std::unique_ptr<Ui::SecondLookPage> m_ui;
    WizardSession& m_session;
    std::array<QLabel*, 4> m_percents{};
    std::array<QLineEdit*, 4> m_numbers{};
};
