#pragma once

// The settings page: the user pairs one gray balance file with one gray tone
// file, names the pair and saves it as a setting file (".cmb") of the
// printer model, which the main window then offers in its setting list. The
// page is also where the user picks the test picture the main window shows
// and prints, and looks at it in a scrolled view. It works on the wizard
// session the main window gives it; the main window reads the saved setting
// and the test picture back from the session's selection when the page ends.
// Putting the setting's files in force is the main window's.

#include "files/file_list.h"
#include "pages/common/combo_list_control.h"
#include "pages/common/wizard_page.h"

#include <memory>

namespace Ui {
class SettingsPage;
}

class WizardSession;
struct WizardSelection;

class SettingsPage : public WizardPage
{
    Q_OBJECT

public:
    // The session outlives the page. The lists are filled at once: from the
    // selection's setting when it names one that can be read, from the
    // model's choices in the registry otherwise.
    SettingsPage(PageRegistry& registry, WizardSession& session, QWidget* parent = nullptr);
    ~SettingsPage() override;

private:
    void fillFileLists();
    void fillTestImages();
    void balanceChosen();
    void toneChosen();
    void testImageChosen();
    void updateEnabledState();
    void save();
    QWidget* messageOwner();

    std::unique_ptr<Ui::SettingsPage> m_ui;
    WizardSelection& m_selection; // the session's
    ComboListControl m_balanceControl;
    ComboListControl m_toneControl;
    ComboListControl m_imageControl;
    FileList m_balances;
    FileList m_tones;
    FileList m_images;
    // The chosen files, with their extensions; no gray balance file is empty.
    QString m_balanceName;
    QString m_toneName;
};
