#include "app/main_window.h"

#include "app/about_dialog.h"
#include "app/print_job_watch.h"
#include "app/quit_notice_dialog.h"
#include "app/server_correction.h"
#include "app/start_refusal.h"
#include "desktop/message_box.h"
#include "engine/paper_table_choice.h"
#include "files/registry_settings.h"
#include "pages/common/caption_fit.h"
#include "pages/common/result_chart_print.h"
#include "platform/registry_transaction.h"
#include "platform/table_text.h"
#include "print/shared_chart_printer.h"
#include "printer/printer_pairs.h"
#include "render/artwork.h"
#include "render/button_icons.h"
#include "strings/string_ids.h"
#include "ui_main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

MainWindow::MainWindow(Spooler& spooler, RegistryStore& registry, SharedChartPrinter& charts,
                       PageFactories factories, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::MainWindowForm>()), m_registry(registry),
      m_charts(charts), m_factories(std::move(factories)), m_printers(spooler, registry),
      m_testImageName(storedText(Str::SamplePicture))
{
    // The test picture is decoded and its sheet drawn on the other core while
    // the form is built; start() shows it. Where no thread can be started,
    // start() makes it itself.
    m_firstSheet =
        std::async(std::launch::async | std::launch::deferred, &TestImagePreview::drawnSheet,
                   m_testImageName, Artwork::logo(), devicePixelRatioF());
    // The form is the first of the pages the window holds; the wizard pages
    // are stacked with it and shown in its place.
    m_form = new QWidget;
    m_ui->setupUi(m_form);
    CaptionFit::apply(*m_form);
    m_form->setFixedSize(m_form->size());
    // The pages keep their size; a window the screen has no room for shows
    // them scrolled.
    m_host = new QStackedWidget;
    auto* scroller = new QScrollArea(this);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus); // Tab goes through the page, not the frame
    scroller->setWidgetResizable(true);
    scroller->setWidget(m_host);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(scroller);
    // Where the jobs the charts went out as are followed; shown from the
    // first print on.
    m_jobStatus = new QLabel;
    m_jobStatus->setObjectName(QStringLiteral("jobStatus"));
    m_jobStatus->setContentsMargins(6, 2, 6, 2);
    m_jobStatus->setTextFormat(Qt::PlainText);
    m_jobStatus->hide();
    layout->addWidget(m_jobStatus);
    m_pages = std::make_unique<PageRegistry>(*m_host, *m_form, pageContext());
    m_host->setCurrentWidget(m_form);

    setWindowTitle(tableText(Str::ProductTitle));
    setWindowIcon(ButtonIcons::window());
    addWindowMenu();

    m_ui->openSettings->setIcon(ButtonIcons::settings());
    m_ui->startBalance->setIcon(ButtonIcons::grayBalance());
    m_ui->startTone->setIcon(ButtonIcons::grayTone());
    m_ui->printTestImage->setIcon(ButtonIcons::print());
    m_ui->note->setText(tableText(Str::CleanAndAlignNote));
    m_ui->emblem->setForm(Artwork::EmblemForm::Large);

    m_choices = std::make_unique<FileChoices>(
        FileChoices::Widgets{m_ui->settingList, m_ui->balanceList, m_ui->toneList,
                             m_ui->settingComment, m_ui->balanceComment, m_ui->toneComment,
                             m_ui->toneGroup},
        registry, this);
    m_serverCorrection = std::make_unique<ServerCorrection>(m_ui->serverState, registry, this);
    connectControls();
    updateStartButtons();

    m_jobs = new PrintJobWatch(
        [this](const QString& printer, int job) { return m_charts.jobState(printer, job); }, this);
    connect(m_jobs, &PrintJobWatch::jobMoved, this, &MainWindow::jobMoved);
    m_charts.setJobSentHandler([this](const QString& printer, int job) { jobSent(printer, job); });

    // Queues set up and files copied while the user was in another program
    // show when the program comes back to the front. The program's own boxes
    // and dialogs keep it in front, so what they cause does not count.
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state == Qt::ApplicationActive && m_awayFromProgram)
                    refreshOnReturn();
                m_awayFromProgram = state != Qt::ApplicationActive;
            });
}

MainWindow::~MainWindow()
{
    m_charts.setJobSentHandler({});
    // The pages may still refer to the sessions and the form: they go first.
    m_pages.reset();
}

bool MainWindow::start()
{
    // The four texts and their key are one store of the machine's file.
    RegistryTransaction errorTexts(m_registry);
    if (!RegistrySettings(errorTexts).WriteErrorTexts() || !errorTexts.commit()) {
        StartRefusal::report(QStringLiteral(
            "the machine's settings cannot be written (see QUILLMERE_REGISTRY_DIR in --help)"));
        showMessage(this, Str::CannotWriteRegistry);
        return false;
    }
    if (!loadTestImage())
        return false;
    if (!m_printers.readSupportedDrivers()) {
        StartRefusal::report(QStringLiteral("the list of supported printers qxqmpl.ini cannot be "
                                            "read in the working folder %1")
                                 .arg(QDir::currentPath()));
        showMessageWithAdvice(
            this, Str::NoSuchPrinter,
            tr("No se puede leer la lista de impresoras admitidas qxqmpl.ini en la carpeta de "
               "trabajo %1.")
                .arg(QDir::currentPath()));
        return false;
    }
    ComboListControl printerControl(m_ui->printerList);
    if (const int failure = m_printers.fill(printerControl); failure != 0) {
        StartRefusal::report(failure == Str::NoSuchPrinter
                                 ? m_printers.whyNoPrinter()
                                 : QStringLiteral("the default printer cannot be read back "
                                                  "from the user's settings"));
        if (failure == Str::NoSuchPrinter)
            showMessageWithAdvice(this, failure, m_printers.adviceForNoPrinter());
        else
            showMessage(this, failure);
        return false;
    }
    applyPrinter();
    updateStartButtons();
    return true;
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_fitted) {
        m_fitted = true;
        fitToScreen();
    }
}

void MainWindow::fitToScreen()
{
    // The page's own size where the screen has room, less where it has not.
    const QWidget* bar = layout()->menuBar();
    // Pages have no layout: their fixed or least size is their size.
    const QSize page = m_host->sizeHint().expandedTo(m_host->minimumSizeHint());
    const QSize wanted = page + QSize(0, bar != nullptr ? bar->sizeHint().height() : 0);
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize room = screen()->availableGeometry().size() - frame;
    resize(wanted.boundedTo(room));
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A page is left only through its own buttons: quitting from under it
    // would lose its unsaved numbers and skip what this window does when the
    // work ends.
    if (m_host->currentWidget() != m_form) {
        event->ignore();
        return;
    }
    RegistrySettings settings(m_registry);
    if (QuitNoticeDialog::ConfirmQuit(this, settings, modelFolderName()))
        event->accept();
    else
        event->ignore();
}

// The stand-in for the system menu the About item lives in: a menu bar with
// one menu under the window's icon.
void MainWindow::addWindowMenu()
{
    const QString about = tableText(Str::AboutMenuItem);
    if (about.isEmpty())
        return;
    auto* bar = new QMenuBar(this);
    // The menu shows only the window's icon; its title is what a screen
    // reader says of it.
    QMenu* menu = bar->addMenu(windowIcon(), tableText(Str::ProductTitle));
    menu->addAction(about, this, [this] { AboutDialog::ShowAbout(this); });
    layout()->setMenuBar(bar);
}

void MainWindow::connectControls()
{
    // Only the user's own picks count as a choice: refills select quietly.
    connect(m_ui->printerList, &QComboBox::activated, this, &MainWindow::printerActivated);
    const auto chosen = [this](auto step) {
        return [this, step] {
            (m_choices.get()->*step)();
            publishToServer();
            updateStartButtons();
        };
    };
    connect(m_ui->settingList, &QComboBox::activated, this, chosen(&FileChoices::settingChosen));
    connect(m_ui->balanceList, &QComboBox::activated, this, chosen(&FileChoices::balanceChosen));
    connect(m_ui->toneList, &QComboBox::activated, this, chosen(&FileChoices::toneChosen));
    connect(m_ui->deleteSetting, &QPushButton::clicked, this, chosen(&FileChoices::deleteSetting));
    connect(m_ui->deleteBalance, &QPushButton::clicked, this, chosen(&FileChoices::deleteBalance));
    connect(m_ui->deleteTone, &QPushButton::clicked, this, chosen(&FileChoices::deleteTone));

    connect(m_ui->startBalance, &QToolButton::clicked, this, &MainWindow::startGrayBalance);
    connect(m_ui->startTone, &QToolButton::clicked, this, &MainWindow::startGrayTone);
    connect(m_ui->openSettings, &QToolButton::clicked, this, &MainWindow::openSettings);
    connect(m_ui->printTestImage, &QToolButton::clicked, this, &MainWindow::printTestImage);
    connect(m_ui->printProof, &QPushButton::clicked, this, &MainWindow::printProof);
    connect(m_ui->printRingAround, &QPushButton::clicked, this, &MainWindow::printRingAround);
    connect(m_ui->verify, &QPushButton::clicked, this,
            [this] { openVerification(m_factories.verification); });
    connect(m_ui->history, &QPushButton::clicked, this,
            [this] { openVerification(m_factories.history); });
    connect(m_ui->quitButton, &QPushButton::clicked, this, &QWidget::close);
    connect(m_pages.get(), &PageRegistry::workEnded, this, &MainWindow::workEnded);
}

void MainWindow::applyPrinter()
{
    m_printerName = m_ui->printerList->currentText();
    m_modelName = m_printers.modelName(m_printerName);
    m_choices->setModel(ModelPart(m_modelName));
    // Without its model folder the printer has no files: the lists are left
    // empty rather than showing the previous printer's, and nothing starts.
    m_modelReady = m_choices->printerChanged();
    if (!m_modelReady)
        m_choices->clearLists();
    // Choosing a printer publishes nothing: another workstation's balance
    // stays in force on the server until this user picks a file.
    m_serverCorrection->select(m_printerName, m_printers.serverOf(m_printerName),
                               modelFolderName());
}

void MainWindow::publishToServer()
{
    if (m_modelReady)
        static_cast<void>(m_serverCorrection->publish());
}

PageContext MainWindow::pageContext()
{
    return PageContext{m_registry, m_charts, [this] { return m_serverCorrection->publish(); }};
}

void MainWindow::updateStartButtons()
{
    m_ui->startBalance->setEnabled(m_modelReady && m_factories.grayBalance &&
                                   m_choices->grayBalanceMayStart());
    m_ui->startTone->setEnabled(m_modelReady && bool(m_factories.grayTone));
    m_ui->openSettings->setEnabled(m_modelReady && bool(m_factories.settings));
    m_ui->printTestImage->setEnabled(m_modelReady);
    m_ui->printProof->setEnabled(m_modelReady);
    m_ui->printRingAround->setEnabled(m_modelReady);
    m_ui->verify->setEnabled(m_modelReady && bool(m_factories.verification));
    m_ui->history->setEnabled(m_modelReady && bool(m_factories.history));
}

bool MainWindow::loadTestImage()
{
    const PictureLoad result = m_firstSheet.valid() ? m_ui->preview->show(m_firstSheet.get())
                                                    : m_ui->preview->loadTestImage(m_testImageName);
    if (result.isLoaded())
        return true;
    if (result.kind() == PictureLoad::Kind::Failed) {
        const QString path =
            QDir::current().filePath(QString(kImageFolder) + u'/' + m_testImageName);
        StartRefusal::report(QStringLiteral("the test picture %1 cannot be read").arg(path));
        showMessage(this, result.message(), path);
    }
    return false;
}

void MainWindow::jobSent(const QString& printer, int job)
{
    showJobStatus(tr("Carta enviada a %1 como trabajo %2.").arg(printer).arg(job));
    m_jobs->watch(printer, job);
}

void MainWindow::jobMoved(const QString& printer, int job, const JobState& state)
{
    QString stage;
    switch (state.stage) {
    case JobState::Stage::Pending:
        stage = tr("en cola");
        break;
    case JobState::Stage::Held:
        stage = tr("retenido");
        break;
    case JobState::Stage::Processing:
        stage = tr("imprimiéndose");
        break;
    case JobState::Stage::Stopped:
        stage = tr("detenido con la impresora");
        break;
    case JobState::Stage::Cancelled:
        stage = tr("cancelado");
        break;
    case JobState::Stage::Aborted:
        stage = tr("terminado con un error");
        break;
    case JobState::Stage::Completed:
        stage = tr("impreso");
        break;
    case JobState::Stage::Unknown:
        stage = tr("desconocido para el sistema de impresión");
        break;
    }
    QString line = tr("Trabajo %2 de %1: %3").arg(printer).arg(job).arg(stage);
    QStringList why = state.reasons;
    if (!state.message.isEmpty())
        why.prepend(state.message);
    if (!why.isEmpty())
        line += QStringLiteral(" (%1)").arg(why.join(QStringLiteral(", ")));
    showJobStatus(line + u'.');
    // A sheet that will not come out unless someone acts is told in a box.
    if (state.stage == JobState::Stage::Aborted)
        showMessageWithAdvice(this, Str::JobFailed, line);
    else if (state.stage == JobState::Stage::Held)
        showMessageWithAdvice(this, Str::JobHeld, line);
}

void MainWindow::showJobStatus(const QString& text)
{
    m_jobStatus->setText(text);
    if (!m_jobStatus->isHidden())
        return;
    m_jobStatus->show();
    // The line comes below the page, which keeps its room.
    if (isVisible() && !isMaximized() && !isFullScreen())
        resize(width(), height() + m_jobStatus->sizeHint().height());
}

void MainWindow::refreshOnReturn()
{
    // While a page is in its place the window's lists are not in use; they
    // are refilled when the work ends.
    if (m_host->currentWidget() != m_form)
        return;
    const QString printer = m_printerName;
    const QString model = m_modelName;
    ComboListControl printerControl(m_ui->printerList);
    const int failure = m_printers.fill(printerControl);
    if (failure == Str::NoSuchPrinter) {
        m_charts.discard();
        m_printerName.clear();
        m_modelName.clear();
        m_modelReady = false;
        m_choices->clearLists();
        updateStartButtons();
        showMessageWithAdvice(this, failure, m_printers.adviceForNoPrinter());
        return;
    }
    // The printer chosen before stays chosen while it is there.
    if (const int kept = printerControl.findExact(printer); kept >= 0)
        printerControl.setCurrentIndex(kept);
    if (printerControl.text(printerControl.currentIndex()) != printer ||
        m_printers.modelName(printer) != model)
        m_charts.discard(); // the next print binds the printer now chosen
    applyPrinter();
    updateStartButtons();
}

void MainWindow::printerActivated()
{
    // The next print binds the driver of the printer now chosen.
    m_charts.discard();
    applyPrinter();
    updateStartButtons();
}

void MainWindow::startGrayBalance()
{
    const GrayBalanceValues& values = m_choices->balanceValues();
    // Files of the curve editor need no paper table.
    if (values.stage != AdjustmentStage::CurveEditor) {
        PaperTable table;
        if (choosePaperTable(table, modelFolderName().toStdString(), values.stage,
                             values.otherPrinter == PaperTableUse::OtherPrinter) ==
            PaperTableChoice::Failed) {
            showMessage(this, Str::PatchTableNotFound);
            return;
        }
    }
    if (!m_factories.grayBalance || !m_choices->checkCurrentNames())
        return;
    startSession(m_balanceSession, adjustmentFolder(AdjustmentKind::Ton), m_choices->balanceName());
    m_balanceSession.selection().takeBalanceValues(values);
    openPage(m_factories.grayBalance(*m_pages, m_balanceSession));
}

void MainWindow::startGrayTone()
{
    if (!m_factories.grayTone || !m_choices->checkCurrentNames())
        return;
    startSession(m_balanceSession, adjustmentFolder(AdjustmentKind::Ton), m_choices->balanceName());
    // Gray tone files are saved into the model's own folder, wherever the
    // current one was found.
    startSession(m_toneSession, adjustmentFolder(AdjustmentKind::Gap), m_choices->toneName());
    m_toneSession.selection().folderName = m_choices->toneFolderName();
    openPage(m_factories.grayTone(*m_pages, m_balanceSession, m_toneSession));
}

void MainWindow::openSettings()
{
    if (!m_factories.settings || !m_choices->checkCurrentNames())
        return;
    startSession(m_settingsSession, adjustmentFolder(AdjustmentKind::Cmb),
                 m_choices->settingName());
    openPage(m_factories.settings(*m_pages, m_settingsSession));
}

void MainWindow::printTestImage()
{
    const GrayBalanceValues& values = m_choices->balanceValues();
    int paperKey = values.paperKey;
    PaperTable table;
    const PaperTableChoice choice =
        choosePaperTable(table, modelFolderName().toStdString(), values.stage,
                         values.otherPrinter == PaperTableUse::OtherPrinter);
    if (choice == PaperTableChoice::FellBackToGeneric)
        paperKey = GeneralPaperKey;
    GrayStripRenderer::PaperLevels levels{};
    if (choice == PaperTableChoice::Failed || !table.FindLevels(paperKey, levels)) {
        showMessage(this, Str::PatchTableNotFound);
        return;
    }
    // The header names the printer's model, even when its papers come from
    // the generic table: that table is no printer.
    ResultChartJob job{ChartRequest(ChartType::TestImage, m_printerName, paperKey,
                                    modelFolderName(), values.paperName),
                       ReferenceGrayImage::Template::PerPercent, true, QString()};
    job.request.setBalanceFile(m_choices->balanceName(), m_ui->balanceComment->toPlainText(),
                               m_choices->balanceDateText(), values.grayType);
    GrayStripRenderer strips;
    strips.fillFromLevels(levels);
    job.request.grayStrips = strips;
    job.request.testPictureName = m_testImageName;
    // The test picture prints with whatever the lists have put in force. The
    // user has been told of a failure, and the window stays as it is.
    static_cast<void>(printResultChart(*this, pageContext(), job));
}

void MainWindow::printProof()
{
    // The left half shows the sheet without any gray balance, or through
    // another of the model's files, say the one this file replaced.
    QStringList lefts{tableText(Str::NoGrayBalance)};
    for (int i = 1; i < m_ui->balanceList->count(); ++i) {
        if (i != m_ui->balanceList->currentIndex())
            lefts << m_ui->balanceList->itemText(i);
    }
    bool chosen = false;
    const QString left =
        QInputDialog::getItem(this, tableText(Str::ProofTitle), tableText(Str::ProofLeftChoice),
                              lefts, 0, false, &chosen);
    if (!chosen)
        return;
    const QString beforeName = left == lefts.front() ? QString() : left + QStringLiteral(".ton");
    CheckSheetPrint(*this, PageContext{m_registry, m_charts}, checkSheetChoices())
        .printProof(beforeName);
}

void MainWindow::printRingAround()
{
    CheckSheetPrint(*this, PageContext{m_registry, m_charts}, checkSheetChoices())
        .printRingAround();
}

// The verification pages read the file in force, its paper and the model's
// folder of gray balance files from the session.
void MainWindow::openVerification(
    const std::function<std::unique_ptr<WizardPage>(PageRegistry&, WizardSession&)>& factory)
{
    if (!factory || !m_choices->checkCurrentNames())
        return;
    startSession(m_verificationSession, adjustmentFolder(AdjustmentKind::Ton),
                 m_choices->balanceName());
    m_verificationSession.selection().takeBalanceValues(m_choices->balanceValues());
    openPage(factory(*m_pages, m_verificationSession));
}

CheckSheetPrint::Choices MainWindow::checkSheetChoices() const
{
    QString folder;
    static_cast<void>(
        m_choices->resolver().ResolveFolder(adjustmentFolder(AdjustmentKind::Ton), folder));
    return {m_printerName,
            modelFolderName(),
            folder,
            m_choices->balanceName(),
            m_choices->balanceDateText(),
            m_choices->balanceValues(),
            m_testImageName};
}

void MainWindow::workEnded(PageRegistry::EndedWork work)
{
    switch (work) {
    case PageRegistry::EndedWork::Settings:
        m_ui->openSettings->setFocus();
        // The settings page is where the user picks another test picture.
        if (!m_settingsSession.selection().testImage.isEmpty())
            m_testImageName = m_settingsSession.selection().testImage;
        loadTestImage();
        m_choices->refreshAfterSettings(m_settingsSession.selection().fileName);
        m_settingsSession.clear();
        break;
    case PageRegistry::EndedWork::GrayBalance:
        m_ui->startBalance->setFocus();
        m_choices->refreshAfterGrayBalance(m_balanceSession.selection().fileName);
        m_balanceSession.clear();
        break;
    case PageRegistry::EndedWork::Verification:
        m_ui->verify->setFocus();
        // The verification may have led on to a realignment, whose save puts
        // its file in force: the lists show it as after a gray balance run.
        if (m_verificationSession.hasBalance())
            m_choices->refreshAfterGrayBalance(m_verificationSession.selection().fileName);
        m_verificationSession.clear();
        break;
    case PageRegistry::EndedWork::GrayTone:
        m_ui->startTone->setFocus();
        m_choices->refreshAfterGrayTone(m_toneSession.selection().fileName);
        m_balanceSession.clear();
        m_toneSession.clear();
        break;
    }
    publishToServer();
    updateStartButtons();
}

void MainWindow::startSession(WizardSession& session, const QString& kindFolder,
                              const QString& fileName) const
{
    session.clear();
    WizardSelection& s = session.selection();
    // Without a model the folder stays empty, and a save there fails with its
    // own message.
    static_cast<void>(m_choices->resolver().ResolveFolder(kindFolder, s.folder));
    s.folderName = kindFolder;
    s.fileName = fileName;
    s.printerName = m_printerName;
    s.modelName = m_modelName;
    s.testImage = m_testImageName;
}

void MainWindow::openPage(std::unique_ptr<WizardPage> page)
{
    if (!page) {
        showMessage(this, Str::CannotCreateWindow);
        return;
    }
    m_pages->forward(m_pages->install(std::move(page)));
}

QString MainWindow::modelFolderName() const
{
    return m_choices->resolver().modelFolderName();
}
