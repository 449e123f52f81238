#pragma once

// The gray tone page: the user picks a gray tone file from the list and sees
// its amount curves on the graph and the gray balance chosen in the main
// window with the tone taken off in the preview (browse mode), or makes a
// numbered copy with "Crear", chooses one or two colours, drags their points
// and saves it (edit mode). It prints the gray tone chart with the tone merged
// into the gray balance file in force. The gray balance file is only read
// here; the main window takes the files chosen back when the page ends.

#include "pages/common/wizard_page.h"
#include "pages/tone/tone_colours.h"
#include "render/gray_strip_renderer.h"

#include <array>
#include <memory>
#include <optional>

namespace Ui {
class GrayTonePage;
}

class ComboListControl;
class FileList;
class QRadioButton;
class WizardSession;
struct WizardSelection;

class GrayTonePage : public WizardPage
{
    Q_OBJECT

public:
    // `balance` names the gray balance file chosen in the main window,
    // `tone` the gray tone file, its folders and the printer. Both sessions
    // outlive the page.
    GrayTonePage(PageRegistry& registry, WizardSession& balance, WizardSession& tone,
                 QWidget* parent = nullptr);
    ~GrayTonePage() override;

private:
    // Between a successful "Crear" and the save or reset that ends it.
    bool isEditing() const;
    void showPanel();
    void readBalance();
    void fillToneList();
    void loadTone();
    bool readTone(const QString& name);
    void enterBrowseMode();
    void enterEditMode();

    void create();
    void chooseColour(int channel);
    std::array<QRadioButton*, ToneColours::ChannelCount> colourButtons() const;
    std::optional<int> currentChannel() const;

    // The curves of the tone on show, which the graph holds and edits.
    ToneColours::Curves& curves();
    const ToneColours::Curves& curves() const;

    GrayStripRenderer toneStrips() const;
    void redraw();
    void showPreview();
    void save();
    bool saveFile();
    void reset();
    void print();
    QString printedPaperName() const;
    QString toneFolder() const;

    std::unique_ptr<Ui::GrayTonePage> m_ui;
    WizardSelection& m_balance;
    WizardSelection& m_tone;
    std::unique_ptr<ComboListControl> m_listControl;
    std::unique_ptr<FileList> m_tones;
    ToneColours m_colours;
    // The gray balance file's correction, which the tone is taken off; it
    // is only read, so it serves as its own comparison too.
    GrayStripRenderer::TableSet m_balanceTables{};
    QString m_balanceDate;
};
