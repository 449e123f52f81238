// The program: one copy at a time, on a supported system, its main window over
// the spooler and the registry store this process is set up with (see the
// README: QUILLMERE_SPOOLER and QUILLMERE_REGISTRY_DIR). Everything the
// program reads comes from the current folder, its working folder.

#include "app/application.h"
#include "app/command_line_answer.h"
#include "app/main_window.h"
#include "app/printed_sheet_correction.h"
#include "app/qt_translations.h"
#include "app/running_copy.h"
#include "app/settings_page.h"
#include "desktop/font_config_preload.h"
#include "desktop/system_spooler.h"
#include "desktop/virtual_spooler.h"
#include "pages/graybalance/gray_balance_start_page.h"
#include "pages/graybalance/verification_history_page.h"
#include "pages/graybalance/verification_page.h"
#include "pages/tone/gray_tone_page.h"
#include "platform/file_instance_lock.h"
#include "platform/file_registry_store.h"
#include "platform/table_text.h"
#include "print/chart_printer.h"
#include "print/shared_chart_printer.h"
#include "strings/string_ids.h"

#include <QApplication>
#include <cstdio>
#include <optional>

namespace {

// Prints the answer to --help or --version, or refuses a command line the
// program does not understand; the status to end with when it did either.
// It comes before the window system starts, which would need a display (and
// aborts on what it cannot use); Qt's core alone gives it the user's language.
std::optional<int> answeredCommandLine(int& argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (!CommandLineAnswer::forArguments(arguments))
        return std::nullopt;
    const QCoreApplication core(argc, argv);
    installTranslations();
    const CommandLineAnswer answer = *CommandLineAnswer::forArguments(arguments);
    std::fputs(answer.text.toLocal8Bit().constData(), answer.isRefusal ? stderr : stdout);
    return answer.status;
}

} // namespace

int main(int argc, char** argv)
{
    if (const std::optional<int> status = answeredCommandLine(argc, argv))
        return *status;

    // The fonts' configuration loads on the other core while the display is
    // connected; the form's first caption needs it.
    FontConfigPreload fonts;
    QApplication app(argc, argv);
    fonts.finish();
    installTranslations();
    FileRegistryStore registry;
    // The virtual spooler's pictures show the sheets as the printer prints
    // them; a CUPS queue gets the same correction from its quillmere-correct filter.
    if (auto* virtualSpooler = dynamic_cast<VirtualSpooler*>(&SystemSpooler::get()))
        virtualSpooler->setSheetCorrection(printedSheetCorrection(registry));
    // Every chart, from the main window or a page, goes to this process's spooler.
    SharedChartPrinter charts([] { return std::make_unique<ChartPrinter>(SystemSpooler::get()); });

    // The wizards whose pages exist; a start button without its pages stays off.
    MainWindow::PageFactories pages;
    pages.grayBalance = [](PageRegistry& registry, WizardSession& session) {
        return std::make_unique<GrayBalanceStartPage>(registry, session);
    };
    pages.grayTone = [](PageRegistry& registry, WizardSession& balance, WizardSession& tone) {
        return std::make_unique<GrayTonePage>(registry, balance, tone);
    };
    pages.settings = [](PageRegistry& registry, WizardSession& session) {
        return std::make_unique<SettingsPage>(registry, session);
    };
    pages.verification = [](PageRegistry& registry, WizardSession& session) {
        return std::make_unique<VerificationPage>(registry, session);
    };
    pages.history = [](PageRegistry& registry, WizardSession& session) {
        return std::make_unique<VerificationHistoryPage>(registry, session);
    };

    // Only the administered platform family exists here, and the main window
    // always reads the default printer the way that family does.
    int windowStatus = 0;
    Application application([&](int /*platformFamily*/) {
        MainWindow window(SystemSpooler::get(), registry, charts, pages);
        if (!window.start()) {
            windowStatus = 1; // the window has said why, on screen and on standard error
            return;
        }
        // A second start of the program brings this window to the front.
        RunningCopy runningCopy(FileInstanceLock().socketPath(storedText(Str::ProductTitle)));
        runningCopy.listen([&window] {
            window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
            window.show();
            window.raise();
            window.activateWindow();
        });
        window.show();
        QApplication::exec();
    });
    application.StartUp();
    // The driver binding goes while the spooler it was made for is still there.
    charts.discard();
    return application.exitStatus() != 0 ? application.exitStatus() : windowStatus;
}
