#pragma once

// The main window: the printer and the adjustment files in force for it, the
// test picture, and the start of every wizard. It is the program's one
// top-level window; the wizard pages take its place inside it and give it
// back when they end.
//
// How data flows through the program:
//
//   working folder       qxqmpl.ini, the paper tables (*.tct), IMG/*.jpg,
//        |               DGT/*.gap and one folder per printer model with
//        |               its RGB (.ton), GAP (.gap) and CMB (.cmb) files
//        v
//   MainWindow           PrinterChoice pairs the spooler's printers with the
//        |               supported drivers; FileChoices lists the model's
//        |               files, records every choice in the registry and
//        |               merges the chosen gray tone into the chosen gray
//        |               balance file, which is what the printer driver
//        |               applies to every print, also after the program ends
//        | WizardSession (the selection: printer, model, folder, file,
//        |                paper, ...; then the paper record and balance state)
//        v
//   wizard pages         made by the PageFactories, shown by the
//        |               PageRegistry in this window's place; they print
//        |               ChartRequests through the SharedChartPrinter and save
//        |               files into the model's folders, recording them in
//        |               the registry (both reached through the PageContext)
//        |               as they go
//        v
//   MainWindow again     the registry reports which work ended; the lists
//                        are refilled, selecting the file the page left in
//                        its selection, and the choices applied once more
//
// For a queue that another machine's CUPS server filters, ServerCorrection
// publishes to that server what the user's choices put in force, and the
// window shows what the server really carries.
//
// The registry (a RegistryStore), the spooler and the shared chart printer
// are given from outside, so the same window runs on the real system, in the
// demo and in the tests.

#include "app/check_sheet_print.h"
#include "app/file_choices.h"
#include "app/printer_choice.h"
#include "app/test_image_preview.h"
#include "pages/common/page_registry.h"
#include "pages/common/wizard_session.h"

#include <QWidget>
#include <functional>
#include <future>
#include <memory>

class PrintJobWatch;
class QLabel;
class QStackedWidget;
struct JobState;
class RegistryStore;
class ServerCorrection;
class SharedChartPrinter;
class Spooler;

namespace Ui {
class MainWindowForm;
}

class MainWindow : public QWidget
{
    Q_OBJECT

public:
    // How the start buttons make the first page of their wizard. The
    // sessions belong to the main window and stay valid while the page
    // lives. A start button whose factory is missing stays disabled; a
    // factory that gives no page is told as "cannot create the window".
    struct PageFactories
    {
        std::function<std::unique_ptr<WizardPage>(PageRegistry&, WizardSession& grayBalance)>
            grayBalance;
        std::function<std::unique_ptr<WizardPage>(PageRegistry&, WizardSession& grayBalance,
                                                  WizardSession& grayTone)>
            grayTone;
        std::function<std::unique_ptr<WizardPage>(PageRegistry&, WizardSession& setting)>
            settings;
        // The verification entry and the verification history.
        std::function<std::unique_ptr<WizardPage>(PageRegistry&, WizardSession& verification)>
            verification;
        std::function<std::unique_ptr<WizardPage>(PageRegistry&, WizardSession& verification)>
            history;
    };

    // The spooler, the registry store and the chart printer must outlive the
    // window.
    MainWindow(Spooler& spooler, RegistryStore& registry, SharedChartPrinter& charts,
               PageFactories factories = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up steps: error texts in the registry, the test picture, the
    // supported printers, the default printer and its files. False, after
    // the message that says why, when the program cannot go on; the window
    // is then not to be shown.
    bool start();

    // The name of the selected printer and its model (driver) name.
    const QString& printerName() const { return m_printerName; }
    const QString& modelName() const { return m_modelName; }
    const FileChoices& choices() const { return *m_choices; }
    PageRegistry& pageRegistry() { return *m_pages; }

protected:
    // A close request, from the title bar or "Salir", asks the quit notice
    // while this window shows its own form; while a wizard page is in its
    // place, the request is ignored.
    void closeEvent(QCloseEvent* event) override;
    // The first showing sizes the window to the screen it is on.
    void showEvent(QShowEvent* event) override;

private:
    void fitToScreen();
    void addWindowMenu();
    void connectControls();
    void applyPrinter();
    // After the user's choice or a page's return: the server of a printer
    // on another machine gets what the choices now put in force.
    void publishToServer();
    PageContext pageContext();
    void updateStartButtons();
    bool loadTestImage();

    // Refills the printer list and the file lists, keeping the choices that
    // are still there.
    void refreshOnReturn();
    // The jobs the charts went out as: said in the status line below the
    // page, and in a box when one ends in error or is held.
    void jobSent(const QString& printer, int job);
    void jobMoved(const QString& printer, int job, const JobState& state);
    void showJobStatus(const QString& text);
    void printerActivated();
    void startGrayBalance();
    void startGrayTone();
    void openSettings();
    void printTestImage();
    void printProof();
    void printRingAround();
    CheckSheetPrint::Choices checkSheetChoices() const;
    void openVerification(
        const std::function<std::unique_ptr<WizardPage>(PageRegistry&, WizardSession&)>& factory);
    void workEnded(PageRegistry::EndedWork work);

    void startSession(WizardSession& session, const QString& kindFolder,
                      const QString& fileName) const;
    void openPage(std::unique_ptr<WizardPage> page);
    QString modelFolderName() const;

    std::unique_ptr<Ui::MainWindowForm> m_ui;
    QWidget* m_form = nullptr;
    QStackedWidget* m_host = nullptr;
    QLabel* m_jobStatus = nullptr;
    PrintJobWatch* m_jobs = nullptr;
    RegistryStore& m_registry;
    SharedChartPrinter& m_charts;
    PageFactories m_factories;
    PrinterChoice m_printers;
    std::unique_ptr<FileChoices> m_choices;
    std::unique_ptr<ServerCorrection> m_serverCorrection;
    std::unique_ptr<PageRegistry> m_pages;

    QString m_printerName;
    QString m_modelName;
    QString m_testImageName;
    // The test picture's first load, begun on another thread with the window.
    std::future<TestImagePreview::Sheet> m_firstSheet;
    // Whether the selected printer's model folder is there to hold its files.
    bool m_modelReady = false;

    WizardSession m_balanceSession;
    WizardSession m_toneSession;
    WizardSession m_settingsSession;
    WizardSession m_verificationSession;
    bool m_fitted = false;
    // Whether the user went to another program since the window was last in front.
    bool m_awayFromProgram = false;
};
