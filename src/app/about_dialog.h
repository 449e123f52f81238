#pragma once

// The About box: the large product emblem, the product name, the version the
// program was built as and a line on what it is for. Opened modally from the
// main window's system menu; it changes nothing and reports nothing back.

#include <QDialog>
#include <memory>

namespace Ui {
class AboutDialog;
}

class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);
    ~AboutDialog() override;

    // Runs the About box over `owner` until the user closes it.
    static void ShowAbout(QWidget* owner);

private:
    std::unique_ptr<Ui::AboutDialog> m_ui;
};
