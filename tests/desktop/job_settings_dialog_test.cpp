/*
 * Exercises the job settings dialog on its own and through the virtual spooler. The dialog is
 * built from a printer name, a job settings record, and either a list of resolutions or a driver's
 * print modes. It shows those values in its boxes, and settings() turns the boxes back into a
 * record. Modal runs are answered by answerDialog, which queues a zero-delay timer before the
 * blocking call so that the click happens inside the dialog's own event loop. Paper sizes
 * throughout are in tenths of a millimetre.
 */
#include "desktop/dialog_placement.h"
#include "desktop/job_settings_dialog.h"
#include "desktop/virtual_spooler.h"
#include "support/virtual_printers.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Builds the record the dialog tests start from: portrait A4 at 360 dpi with media 0, 2100 × 2970
// tenths. Its buffer has the virtual spooler's record size, so the spooler treats it as one of its
// own.
JobSettings a4At360()
{
    JobSettings s(VirtualSpooler::kJobSettingsSize);
    s.setOrientation(JobSettings::kPortrait);
    s.setResolution(360);
    s.setPaperSize(2100, 2970);
    s.setMedia(0);
    return s;
}

// Presses OK or Cancel on the modal dialog once it is up, after `change`.
void answerDialog(QDialogButtonBox::StandardButton button,
                  std::function<void(JobSettingsDialog&)> change = {})
{
    // A zero-delay timer fires only once an event loop runs, which here is inside the modal dialog
    // the caller opens next. The captures are copies because this function returns before the
    // timer fires.
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<JobSettingsDialog*>(QApplication::activeModalWidget());
        // ASSERT_NE inside the lambda leaves only the lambda, not the test, though the failure is
        // still recorded.
        ASSERT_NE(dialog, nullptr);
        if (change)
            change(*dialog);
        // Clicking the button ends the modal loop, so the caller's blocking call returns with that
        // answer.
        dialog->findChild<QDialogButtonBox*>()->button(button)->click();
    });
}

} // namespace

TEST(JobSettingsDialog, ShowsTheSettingsAndGivesBackTheChoices)
{
    // A4 is one of the dialog's papers, so its name is shown rather than a size.
    JobSettingsDialog dialog(QStringLiteral("Lumen"), a4At360(), {360, 720, 1440});
    EXPECT_EQ(dialog.paperBox()->currentText(), QStringLiteral("A4"));
    EXPECT_EQ(dialog.resolutionBox()->currentData().toInt(), 360);
    EXPECT_EQ(dialog.orientationBox()->currentData().toInt(), JobSettings::kPortrait);

    // Index 1 of the orientation box is landscape, as the returned record shows. A3+ comes back as
    // 3290 × 4830 tenths, and the record keeps the spooler's size.
    dialog.orientationBox()->setCurrentIndex(1);
    dialog.paperBox()->setCurrentIndex(dialog.paperBox()->findText(QStringLiteral("A3+")));
    dialog.resolutionBox()->setCurrentIndex(dialog.resolutionBox()->findData(720));
    dialog.mediaBox()->setValue(3);
    const JobSettings s = dialog.settings();
    EXPECT_EQ(s.orientation(), JobSettings::kLandscape);
    EXPECT_EQ(s.paperWidth(), 3290);
    EXPECT_EQ(s.paperHeight(), 4830);
    EXPECT_EQ(s.resolution(), 720);
    EXPECT_EQ(s.media(), 3);
    EXPECT_EQ(s.size(), VirtualSpooler::kJobSettingsSize);
}

TEST(JobSettingsDialog, IsWideEnoughForItsTitle)
{
    // The title is the printer name behind a fixed prefix. The dialog's width, its size hint grown
    // to its minimum size, must be at least what that title needs.
    JobSettingsDialog dialog(QStringLiteral("Lumen 7000 Estudio"), a4At360(), {360});
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Propiedades de Lumen 7000 Estudio"));
    EXPECT_GE(dialog.sizeHint().expandedTo(dialog.minimumSize()).width(),
              DialogPlacement::titleWidth(dialog.windowTitle()));
}

TEST(JobSettingsDialog, OffersAPaperOrResolutionItsListLacks)
{
    JobSettings s = a4At360();
    // Neither 100 × 150 mm nor 180 dpi is in the dialog's lists, so each is added as an entry of
    // its own, the paper labelled by its size. The record then comes back unchanged.
    s.setPaperSize(1000, 1500);
    s.setResolution(180);
    JobSettingsDialog dialog(QStringLiteral("Lumen"), s, {360, 720});
    EXPECT_EQ(dialog.paperBox()->currentText(), QStringLiteral("100 × 150 mm"));
    EXPECT_EQ(dialog.resolutionBox()->currentData().toInt(), 180);
    EXPECT_EQ(dialog.settings(), s);
}

TEST(JobSettingsDialog, SpoolerTakesTheChoicesOnOkOnly)
{
    VirtualSpooler spooler({testPrinter(QStringLiteral("Lumen"), QStringLiteral("/d/l.ppd"))}, {});
    JobSettings settings = a4At360();

    // On Cancel, the media change made in the dialog must not reach the caller's record, and the
    // call reports false.
    answerDialog(QDialogButtonBox::Cancel, [](JobSettingsDialog& d) { d.mediaBox()->setValue(9); });
    EXPECT_FALSE(spooler.editJobSettings(nullptr, QStringLiteral("Lumen"), settings));
    EXPECT_EQ(settings, a4At360());

    // On OK, the same change is written back and the call reports true.
    answerDialog(QDialogButtonBox::Ok, [](JobSettingsDialog& d) { d.mediaBox()->setValue(9); });
    EXPECT_TRUE(spooler.editJobSettings(nullptr, QStringLiteral("Lumen"), settings));
    EXPECT_EQ(settings.media(), 9);

    // A record that is not this driver's is not shown at all.
    JobSettings foreign(128);
    // No answer is queued here, so the call has to return without opening a dialog, because a
    // 128-byte record is not the spooler's size.
    EXPECT_FALSE(spooler.editJobSettings(nullptr, QStringLiteral("Lumen"), foreign));
}

TEST(JobSettingsDialog, OffersThePrintersOwnResolutions)
{
    // With 720 as its third argument, the printer's resolutions are exactly 720. A name the
    // spooler does not know gets none.
    VirtualSpooler spooler({testPrinter(QStringLiteral("Lumen"), QStringLiteral("/d/l.ppd"), 720)},
                           {});
    EXPECT_EQ(spooler.resolutions(QStringLiteral("Lumen")), std::vector<int>{720});
    EXPECT_TRUE(spooler.resolutions(QStringLiteral("Nobody")).empty());

    JobSettings settings(VirtualSpooler::kJobSettingsSize);
    // The record is filled from the printer first, so the dialog opens with that printer's
    // settings.
    ASSERT_TRUE(spooler.readJobSettings(QStringLiteral("Lumen"), settings));
    std::vector<int> offered;
    // The lambda runs while the dialog is up, so it reads the resolution entries the dialog
    // actually offers.
    answerDialog(QDialogButtonBox::Ok, [&offered](JobSettingsDialog& d) {
        for (int i = 0; i < d.resolutionBox()->count(); ++i)
            offered.push_back(d.resolutionBox()->itemData(i).toInt());
    });
    EXPECT_TRUE(spooler.editJobSettings(nullptr, QStringLiteral("Lumen"), settings));
    EXPECT_EQ(offered, std::vector<int>{720});
}

// A driver's PPD: its print modes by their labels, the choice of the
// settings selected, the chosen names given back with the resolution their
// code sets; the quality row only where the driver has that option.
TEST(JobSettingsDialog, OffersADriversPrintModesByTheirLabels)
{
    // Each choice in this PPD text has a name, a label after the slash, and PostScript code whose
    // HWResolution holds the dots per inch.
    const PpdPrintModes modes(
        "*OpenUI *StpQuality/Print Quality: PickOne\n"
        "*DefaultStpQuality: Standard\n"
        "*StpQuality Standard/Standard: \"<</HWResolution[720 360]>>setpagedevice\"\n"
        "*StpQuality HighPhoto/Super Photo: \"<</HWResolution[1440 1440]>>setpagedevice\"\n"
        "*DefaultResolution: 361x360dpi\n"
        "*Resolution 361x360dpi/Automatic: \"<</HWResolution[720 360]>>setpagedevice\"\n"
        "*Resolution 1440x720dpi/1440 x 1440 DPI: \"<</HWResolution[1440 1440]>>setpagedevice\"\n");
    // The resolution choice is picked by name and its label is shown. The record's resolution,
    // 1440, comes from the choice's code, not from the 720 in its name.
    JobSettingsDialog dialog(QStringLiteral("Lumen"), a4At360(), modes.resolution(),
                             QStringLiteral("1440x720dpi"));
    // There is no quality row until offerQuality is called.
    EXPECT_EQ(dialog.qualityBox(), nullptr);
    EXPECT_EQ(dialog.resolutionBox()->currentText(), QStringLiteral("1440 x 1440 DPI"));
    EXPECT_EQ(dialog.resolutionChoice(), QStringLiteral("1440x720dpi"));
    EXPECT_EQ(dialog.settings().resolution(), 1440);

    // Gone is not one of the quality choices, so the box falls back to the PPD's default.
    dialog.offerQuality(modes.quality(), QStringLiteral("Gone"));
    ASSERT_NE(dialog.qualityBox(), nullptr);
    EXPECT_EQ(dialog.qualityBox()->currentText(), QStringLiteral("Standard")); // the default
    dialog.qualityBox()->setCurrentIndex(
        dialog.qualityBox()->findText(QStringLiteral("Super Photo")));
    // Automatic's code is [720 360], so the record gets 720 although the name reads 361x360dpi.
    // Both choices come back as names, not labels.
    dialog.resolutionBox()->setCurrentIndex(0);
    EXPECT_EQ(dialog.resolutionBox()->currentText(), QStringLiteral("Automatic"));
    EXPECT_EQ(dialog.resolutionChoice(), QStringLiteral("361x360dpi"));
    EXPECT_EQ(dialog.qualityChoice(), QStringLiteral("HighPhoto"));
    EXPECT_EQ(dialog.settings().resolution(), 720);

    // A list of resolutions names no choice.
    const JobSettingsDialog plain(QStringLiteral("Lumen"), a4At360(), std::vector<int>{360, 720});
    EXPECT_TRUE(plain.resolutionChoice().isEmpty());
    EXPECT_TRUE(plain.qualityChoice().isEmpty());
}
