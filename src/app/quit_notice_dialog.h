#pragma once

// The quit notice: reminds the user, when the program closes, that the
// chosen adjustment files stay in force for every print made through the
// printer driver, and lets them switch the reminder off for good. Whether the
// main window then closes is its own decision, taken on ConfirmQuit's answer.

#include <QDialog>
#include <memory>

class RegistrySettings;

namespace Ui {
class QuitNoticeDialog;
}

class QuitNoticeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit QuitNoticeDialog(QWidget* parent = nullptr);
    ~QuitNoticeDialog() override;

    // True when "No mostrar en el futuro." is ticked.
    bool noMoreNotice() const;

    // Asked on every close request of the main window: true when it may
    // close. The notice is shown only while a gray balance file is in force
    // for `modelFolder` and the user has not switched it off; only its OK
    // lets the window close, and OK with the box ticked switches it off (a
    // switch that cannot be stored is told, and the window closes all the same).
    static bool ConfirmQuit(QWidget* owner, RegistrySettings& settings, const QString& modelFolder);

private:
    std::unique_ptr<Ui::QuitNoticeDialog> m_ui;
};
