// The main window's start-up, printer list, test print, quit notice, About
// item and the way wizard pages are started and come back.

#include "app/test_image_preview.h"
#include "main_window_fixture.h"
#include "modal_answer.h"
#include "pages/common/wizard_page.h"
#include "strings/string_ids.h"
#include "strings/string_table.h"

#include <QCheckBox>
#include <QMenuBar>
#include <QPushButton>

TEST_F(MainWindowTest, StartUpEndsWithItsMessageWhenTheProgramCannotGoOn)
{
    const struct
    {
        const char* name;
        std::function<void(MainWindowSetup&)> setUp;
        int message;
    } cases[] = {
        {"no printer at all", [](MainWindowSetup& t) { t.usePrinters({}); }, Str::NoSuchPrinter},
        {"only printers of other models",
         [](MainWindowSetup& t) {
             t.usePrinters({printerOf(QStringLiteral("Oficina"), QStringLiteral("Otra Marca 100")),
                            // Driver names match exactly, case included.
                            printerOf(QStringLiteral("Casi"), QStringLiteral("nalvo lumen 7000"))});
         },
         Str::NoSuchPrinter},
        {"no supported-driver list",
         [](MainWindowSetup& t) { QFile::remove(t.path(QStringLiteral("qxqmpl.ini"))); },
         Str::NoSuchPrinter},
        {"no test picture",
         [](MainWindowSetup& t) { QFile::remove(t.path(QStringLiteral("IMG/SamplePic.jpg"))); },
         Str::CannotReadPicture},
        {"registry not writable",
         [](MainWindowSetup& t) {
             // A file where the registry's folder should be.
             QFile blocker(t.path(QStringLiteral("registry")));
             // The ASSERT inside the lambda only leaves the lambda. The QFile closes when the
             // lambda ends, but the empty file stays on disk, so making a folder under that name
             // fails in open().
             ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
         },
         Str::CannotWriteRegistry},
    };
    // Each case builds its own MainWindowSetup, so a removed file or a blocking file from one case
    // never reaches the next. The expected vector holds exactly one id, so a second message after
    // the first would fail the case as well.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MainWindowSetup t;
        c.setUp(t);
        EXPECT_FALSE(t.open());
        EXPECT_EQ(t.m_messages.ids(), std::vector<int>{c.message});
    }
}

// Started from the menu, the person sees only the box: below the stored
// sentence it says how to get a printer to offer.
TEST_F(MainWindowTest, TheNoPrinterBoxSaysHowToBindAQueue)
{
    const QString command = QStringLiteral("/usr/sbin/quillmere-correct-queue add ");
    const struct
    {
        const char* name;
        std::vector<VirtualPrinter> printers;
        // Each advice line is checked only with contains, so neither their order nor any other
        // text in the box is tested. The suggested model is always "NALVO Lumen 7000", the first
        // of the supported models.
        QStringList advice;
    } cases[] = {
        {"no queue at all", {}, {QStringLiteral("añada primero la impresora")}},
        {"one queue of another model",
         {printerOf(QStringLiteral("Oficina"), QStringLiteral("Otra Marca 100"))},
         {command + QStringLiteral("\"Oficina\" --model \"NALVO Lumen 7000\""),
          QStringLiteral("Colas que se pueden vincular: Oficina (Otra Marca 100)"),
          QStringLiteral("Modelos admitidos: NALVO Lumen 7000, NALVO Lumen 9000")}},
        {"two queues",
         {printerOf(QStringLiteral("Oficina"), QStringLiteral("Otra Marca 100")),
          printerOf(QStringLiteral("Casi"), QStringLiteral("nalvo lumen 7000"))},
         {command + QStringLiteral("\"COLA\" --model \"NALVO Lumen 7000\""),
          QStringLiteral("Oficina (Otra Marca 100), Casi (nalvo lumen 7000)")}},
    };
    // With one queue of another model, the command names that queue. With two or more queues, it
    // shows the placeholder "COLA", and the bindable queues are listed as "name (driver)", joined
    // by commas in the order the spooler gives them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MainWindowSetup t;
        t.usePrinters(c.printers);
        EXPECT_FALSE(t.open());
        ASSERT_EQ(t.m_messages.ids(), std::vector<int>{Str::NoSuchPrinter});
        // front() is safe here because the ASSERT_EQ above has already proved there is exactly one
        // message. The stored sentence and a blank line come first, and the advice follows.
        const QString text = t.m_messages.messages().front().text;
        EXPECT_TRUE(text.startsWith(QStringLiteral("No existe la impresora.\n\n")))
            << text.toStdString();
        for (const QString& line : c.advice)
            EXPECT_TRUE(text.contains(line)) << text.toStdString();
    }
}

// Queues set up and files copied while the user was in another program show
// when the program comes back to the front; what was chosen stays chosen.
TEST_F(MainWindowTest, ComingBackToTheProgramRefreshesTheListsKeepingTheChoices)
{
    writeBalance(QStringLiteral("Mate.ton"), QStringLiteral("mate"));
    ASSERT_TRUE(open());
    ASSERT_TRUE(choose("balanceList", QStringLiteral("Mate")));

    PrinterInfo added;
    added.name = QStringLiteral("Nueva");
    added.driverName = QStringLiteral("NALVO Lumen 9000");
    // The spooler's added list and removed list stand for queues changed outside the program. They
    // reach the window only when it refreshes, so setting them now changes nothing yet.
    m_spooler->added.push_back(added);
    writeBalance(QStringLiteral("Brillo.ton"), QStringLiteral("brillo"));
    // Nothing changes while the user stays in the program.
    emit qApp->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_EQ(entries("printerList"), QStringList({"Estudio", "Taller"}));

    leaveAndComeBack();
    // After the round trip the new queue takes its sorted place and Brillo joins the balance list.
    // Estudio and Mate stay chosen, the comment still shows, and no message appears.
    EXPECT_EQ(entries("printerList"), QStringList({"Estudio", "Nueva", "Taller"}));
    EXPECT_EQ(shown("printerList"), QStringLiteral("Estudio"));
    EXPECT_TRUE(entries("balanceList").contains(QStringLiteral("Brillo")));
    EXPECT_EQ(shown("balanceList"), QStringLiteral("Mate"));
    EXPECT_EQ(comment("balanceComment"), QStringLiteral("mate"));
    EXPECT_TRUE(m_messages.ids().empty());

    // The chosen queue gone: the default printer is chosen with its files.
    m_spooler->removed << QStringLiteral("Estudio");
    m_spooler->defaultName = QStringLiteral("Taller");
    leaveAndComeBack();
    EXPECT_EQ(shown("printerList"), QStringLiteral("Taller"));
    EXPECT_EQ(window().modelName(), QStringLiteral("NALVO Lumen 9000"));

    // Every queue gone: the box says so, and nothing can start.
    m_spooler->removed << QStringLiteral("Taller") << QStringLiteral("Oficina");
    m_spooler->added.clear();
    // No supported queue is left, so the refresh shows the NoSuchPrinter box once, empties the
    // list and turns off both buttons that need a printer.
    leaveAndComeBack();
    EXPECT_EQ(m_messages.ids(), std::vector<int>{Str::NoSuchPrinter});
    EXPECT_TRUE(entries("printerList").isEmpty());
    EXPECT_FALSE(widget<QAbstractButton>("startBalance")->isEnabled());
    EXPECT_FALSE(widget<QAbstractButton>("printTestImage")->isEnabled());
}

TEST_F(MainWindowTest, ListsSupportedPrintersSortedAndSelectsTheDefaultByItsBeginning)
{
    const struct
    {
        const char* name;
        QString defaultPrinter;
        QString selected;
    } cases[] = {
        {"the default itself", QStringLiteral("Taller"), QStringLiteral("Taller")},
        // "Sala" is of another maker; the first listed name beginning with it wins.
        {"a default that begins another name", QStringLiteral("Sala"), QStringLiteral("Sala A3")},
        {"no default", QString(), QStringLiteral("Estudio")},
    };
    // The list keeps only the printers with supported drivers, sorted by name. The plain "Sala" of
    // another maker is dropped from it. A default of "Sala" therefore selects the first listed
    // name that begins with it, "Sala A3". With no default, the first entry, "Estudio", is
    // selected.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MainWindowSetup t;
        t.usePrinters({printerOf(QStringLiteral("Taller"), QStringLiteral("NALVO Lumen 9000")),
                       printerOf(QStringLiteral("Sala A3"), QStringLiteral("NALVO Lumen 7000")),
                       printerOf(QStringLiteral("Sala"), QStringLiteral("Otra Marca 100")),
                       printerOf(QStringLiteral("Sala B"), QStringLiteral("NALVO Lumen 7000")),
                       printerOf(QStringLiteral("Estudio"), QStringLiteral("NALVO Lumen 7000"))});
        t.m_spooler->defaultName = c.defaultPrinter;
        ASSERT_TRUE(t.open());
        EXPECT_EQ(t.entries("printerList"),
                  QStringList({"Estudio", "Sala A3", "Sala B", "Taller"}));
        EXPECT_EQ(t.shown("printerList"), c.selected);
        EXPECT_TRUE(t.m_messages.ids().empty());
    }
}

// The default here is of another maker and never appears in the printer list, yet it is still
// written to the registry. The value joins the name, the driver and a "virtual:"-prefixed port
// with commas, as in "Sala,Otra Marca 100,virtual:Sala".
TEST_F(MainWindowTest, TheSpoolersDefaultReachesTheRegistryAsTheDriverSideKeepsIt)
{
    usePrinters({printerOf(QStringLiteral("Estudio"), QStringLiteral("NALVO Lumen 7000")),
                 printerOf(QStringLiteral("Sala"), QStringLiteral("Otra Marca 100"))},
                QStringLiteral("Sala"));
    ASSERT_TRUE(open());
    EXPECT_EQ(m_store.readString(RegistryRoot::CurrentUser, RegistrySettings::deviceKeyPath(),
                                 RegistrySettings::deviceValueName()),
              QStringLiteral("Sala,Otra Marca 100,virtual:Sala"));
    // Without a default the value is emptied rather than left from before.
    m_window.reset();
    m_spooler->defaultName.clear();
    ASSERT_TRUE(open());
    EXPECT_EQ(registry().ReadDefaultPrinter(), QString());
}

TEST_F(MainWindowTest, StartsOnTheDefaultPrintersModelWithItsFolderAndFiles)
{
    ASSERT_TRUE(open());
    EXPECT_EQ(window().printerName(), QStringLiteral("Estudio"));
    EXPECT_EQ(window().modelName(), QStringLiteral("NALVO Lumen 7000"));
    // The "***Sin Ajustes***" entry always comes first in the balance list and the setting list,
    // and the model's files follow it. At first start only the made Original file exists.
    EXPECT_EQ(entries("balanceList"), QStringList({"***Sin Ajustes***", "Original"}));
    EXPECT_EQ(entries("toneList"), QStringList({"Neutro", "Calido", "Frio", "Sepia"}));
    EXPECT_EQ(entries("settingList"), QStringList({"***Sin Ajustes***"}));
    // The default gray balance file is made with straight, unmoved curves.
    GrayBalanceFile original;
    ASSERT_TRUE(original.Read(modelFile(QStringLiteral("RGB"), "Original.ton")));
    EXPECT_EQ(original.comment(), QString::fromUtf8(stringText(Str::ToneOnOriginalHint)));
    // Three channels are checked at four sample levels. Straight curves and tables map each level
    // to itself, so 64 reads back as 64 in both.
    for (int c = 0; c < 3; ++c) {
        for (int level : {0, 64, 191, 255}) {
            EXPECT_EQ(original.currentCurves()[c][level], level);
            EXPECT_EQ(original.finalTables()[c][level], level);
        }
    }
    EXPECT_EQ(window().windowTitle(), QStringLiteral("NALVO Quillmere"));
    EXPECT_EQ(widget<QWidget>("note")->font().weight(), QFont::Bold);
    // The error texts the driver shows are in the registry.
    EXPECT_TRUE(m_store.readString(RegistryRoot::LocalMachine,
                                   QStringLiteral("Software\\NALVO\\Printer\\KVR\\ErrorCode"),
                                   QStringLiteral("E0001")));

    // Another printer shows its own model's files.
    ASSERT_TRUE(choose("printerList", QStringLiteral("Taller")));
    EXPECT_EQ(window().modelName(), QStringLiteral("NALVO Lumen 9000"));
    EXPECT_TRUE(exists(QStringLiteral("Lumen 9000/RGB/Original.ton")));
    EXPECT_TRUE(m_messages.ids().empty());
}

TEST_F(MainWindowTest, ThePreviewShowsTheTestPictureInItsFrame)
{
    ASSERT_TRUE(open());
    auto* preview = widget<TestImagePreview>("preview");
    EXPECT_EQ(preview->view().name(), QStringLiteral("SamplePic.jpg"));
    EXPECT_FALSE(preview->view().isNull());
    // grab() renders the widget into a pixmap. Its size must equal the preview's fixed area before
    // any pixel positions are trusted.
    const QImage shown = preview->grab().toImage();
    ASSERT_EQ(shown.size(), TestImagePreview::AreaSize);
    // The picture is drawn inside its rectangle, the backdrop's frame around it.
    const QRect inside = TestImagePreview::PictureRect.adjusted(20, 20, -20, -20);
    // The picture rectangle is shrunk by 20 pixels on each side so that no frame edge is sampled.
    // Every seventh pixel is tested, and more than 100 non-white samples shows that a picture was
    // drawn rather than a blank backdrop.
    int coloured = 0;
    for (int y = inside.top(); y < inside.bottom(); y += 7) {
        for (int x = inside.left(); x < inside.right(); x += 7) {
            const QColor c = shown.pixelColor(x, y);
            coloured += c != Qt::white;
        }
    }
    EXPECT_GT(coloured, 100);
}

TEST_F(MainWindowTest, PrintTestImageSendsTheSheetOfTheChosenFilesToTheSpooler)
{
    writeBalance(QStringLiteral("Mate.ton"), QStringLiteral("para mate"), 2,
                 QStringLiteral("Papel Mate Extra"));
    const struct
    {
        const char* name;
        QString printer;
        QString balance;
        QString headerModel;
        int media;
        QString paper;
    } cases[] = {
        {"no gray balance file: the model's table, no particular paper", QStringLiteral("Estudio"),
         QStringLiteral("***Sin Ajustes***"), kModel, 999, QStringLiteral("General")},
        {"a gray balance file for one paper", QStringLiteral("Estudio"), QStringLiteral("Mate"),
         kModel, 2, QStringLiteral("Papel Mate Extra")},
        // The generic table lends its papers, not its name: the header names the model.
        {"a model without a table of its own", QStringLiteral("Taller"),
         QStringLiteral("***Sin Ajustes***"), QStringLiteral("Lumen 9000"), 999,
         QStringLiteral("General")},
    };
    ASSERT_TRUE(open());
    int jobs = 0;
    // The cases run in order on one window. Each case chooses its own printer and balance file
    // first, so a case does not depend on the choice left by the one before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(choose("printerList", c.printer));
        ASSERT_TRUE(choose("balanceList", c.balance));
        // Clearing the recorded prints makes front() the sheet from this click alone. The earlier
        // cases' drawings would otherwise come first.
        m_layout.prints.clear();
        click("printTestImage");

        // The spooler draws the one sheet once for each form it keeps.
        ASSERT_FALSE(m_layout.prints.empty());
        const NotingLayout::Print& print = m_layout.prints.front();
        EXPECT_EQ(print.chartType, 6);
        EXPECT_EQ(print.content.printerName, c.headerModel);
        EXPECT_EQ(print.content.paperName, c.paper);
        // The file name is compared with the window's own choice rather than with a fixed string.
        // That way one check covers both "***Sin Ajustes***" and Mate.
        EXPECT_EQ(print.content.balanceFileName, window().choices().balanceName());
        EXPECT_EQ(print.content.testPictureName, QStringLiteral("SamplePic.jpg"));
        EXPECT_NE(print.content.resultImage, nullptr);
        EXPECT_TRUE(print.content.grayStrips.has_value());
        ASSERT_TRUE(m_charts.exists());
        EXPECT_EQ(m_charts.get()->deviceName(), c.printer);
        EXPECT_EQ(m_charts.get()->mediaNumber(), c.media);
        ++jobs;
        // The PDFs are not cleared between cases. Each click adds one, so the count in the prints
        // folder equals the number of jobs sent so far.
        EXPECT_EQ(QDir(path(QStringLiteral("prints")))
                      .entryList({QStringLiteral("*.pdf")}, QDir::Files)
                      .size(),
                  jobs);
    }
    EXPECT_TRUE(m_messages.ids().empty());
}

// A printer of another maker that an administrator enrolled is offered under
// its model name, beside the supported ones, and works as a model without a
// paper table of its own; one nobody enrolled stays hidden.
TEST_F(MainWindowTest, AnEnrolledPrinterOfAnotherMakerIsOfferedUnderItsModel)
{
    // Only the enrolled flag separates this printer from Oficina, which is also of another maker.
    // Oficina stays out of the list, while Sala P900 is offered.
    VirtualPrinter enrolled =
        printerOf(QStringLiteral("Sala P900"), QStringLiteral("Estudio P900"));
    enrolled.info.enrolled = true;
    usePrinters({printerOf(QStringLiteral("Estudio"), QStringLiteral("NALVO Lumen 7000")),
                 printerOf(QStringLiteral("Oficina"), QStringLiteral("Otra Marca 100")), enrolled});
    ASSERT_TRUE(open());
    EXPECT_EQ(entries("printerList"), QStringList({"Estudio", "Sala P900"}));

    ASSERT_TRUE(choose("printerList", QStringLiteral("Sala P900")));
    EXPECT_EQ(window().modelName(), QStringLiteral("Estudio P900"));
    // As with "NALVO Lumen 9000", the folder and the sheet's header use the model name without its
    // first word. For "Estudio P900" that gives "P900".
    EXPECT_TRUE(exists(QStringLiteral("P900/RGB/Original.ton")));
    EXPECT_EQ(entries("balanceList"), QStringList({"***Sin Ajustes***", "Original"}));
    click("printTestImage");
    ASSERT_FALSE(m_layout.prints.empty());
    EXPECT_EQ(m_layout.prints.front().content.printerName, QStringLiteral("P900"));
    // Without a table of its own, the model gets media number 999, the same value Taller gets from
    // the generic table.
    EXPECT_EQ(m_charts.get()->mediaNumber(), 999);
    EXPECT_TRUE(m_messages.ids().empty());
}

TEST_F(MainWindowTest, PrintTestImageWithoutTheFilesPaperInTheTableSaysSo)
{
    // A file made on a paper the model's table no longer lists.
    writeBalance(QStringLiteral("Viejo.ton"), QString(), 42, QStringLiteral("Papel retirado"));
    // Paper key 42 is not in the model's table. The test print therefore stops with
    // PatchTableNotFound before anything is drawn.
    ASSERT_TRUE(open());
    ASSERT_TRUE(choose("balanceList", QStringLiteral("Viejo")));
    click("printTestImage");
    EXPECT_EQ(m_messages.ids(), std::vector<int>{Str::PatchTableNotFound});
    EXPECT_TRUE(m_layout.prints.empty());
}

TEST_F(MainWindowTest, APrinterWhoseModelFolderCannotBeMadeShowsNoFilesAndStartsNothing)
{
    // A generic lambda takes any arguments, so one lambda fits every factory signature. Because
    // every factory returns null, pages cannot be made, yet the buttons that depend on factories
    // are on at first.
    const auto factory = [](auto&&...) { return std::unique_ptr<WizardPage>(); };
    ASSERT_TRUE(open({factory, factory, factory, factory, factory}));
    ASSERT_TRUE(widget("openSettings")->isEnabled());
    // A file stands where the other model's folder would be made.
    QFile blocker(path(QStringLiteral("Lumen 9000")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    ASSERT_TRUE(choose("printerList", QStringLiteral("Taller")));
    EXPECT_EQ(m_messages.ids(), std::vector<int>{Str::CannotCreateFolder});
    for (const char* list : {"settingList", "balanceList", "toneList"})
        EXPECT_TRUE(entries(list).isEmpty()) << list;
    EXPECT_TRUE(comment("balanceComment").isEmpty());
    for (const char* button : {"startBalance", "startTone", "openSettings", "printTestImage",
                               "printProof", "printRingAround", "verify", "history"})
        EXPECT_FALSE(widget(button)->isEnabled()) << button;

    // Back on a printer with its folder, everything is there again.
    m_messages.clear();
    ASSERT_TRUE(choose("printerList", QStringLiteral("Estudio")));
    EXPECT_EQ(entries("balanceList"), QStringList({"***Sin Ajustes***", "Original"}));
    EXPECT_TRUE(widget("openSettings")->isEnabled());
    EXPECT_TRUE(widget("printTestImage")->isEnabled());
    EXPECT_TRUE(m_messages.ids().empty());
}

TEST_F(MainWindowTest, ChoosingAnotherPrinterDiscardsTheBoundPrintJob)
{
    ASSERT_TRUE(open());
    click("printTestImage");
    // After a test print, m_charts holds the job bound to the chosen printer. Choosing another
    // printer has to drop it, so a stale job cannot reach the new queue.
    ASSERT_TRUE(m_charts.exists());
    ASSERT_TRUE(choose("printerList", QStringLiteral("Taller")));
    EXPECT_FALSE(m_charts.exists());
}

TEST_F(MainWindowTest, EveryCloseRequestAsksTheQuitNoticeWhileAGrayBalanceFileIsInForce)
{
    ASSERT_TRUE(open());
    // Nothing in force: the window closes without a word.
    {
        // The answer would reject, but with "***Sin Ajustes***" chosen no notice appears.
        // answered() stays false and the window simply hides.
        ModalAnswer answer([](QDialog& dialog) { dialog.reject(); });
        click("quitButton");
        EXPECT_FALSE(answer.answered());
        EXPECT_FALSE(window().isVisible());
    }
    // The quit button hid the window, so it is shown again. Choosing Original then puts a gray
    // balance file in force.
    window().show();
    ASSERT_TRUE(choose("balanceList", QStringLiteral("Original")));
    const struct
    {
        const char* name;
        bool ok;
        bool stillOpen;
    } cases[] = {{"cancel keeps the program running", false, true}, {"OK ends it", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // When the notice is accepted the window closes. When it is rejected, the close is
        // cancelled and the window stays visible.
        ModalAnswer answer([&c](QDialog& dialog) { c.ok ? dialog.accept() : dialog.reject(); });
        window().close(); // the title bar's close
        EXPECT_TRUE(answer.answered());
        EXPECT_EQ(window().isVisible(), c.stillOpen);
    }
}

TEST_F(MainWindowTest, TheWindowMenuOpensTheAboutBox)
{
    ASSERT_TRUE(open());
    auto* bar = window().findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    // The bar must hold exactly one menu, and that menu exactly one item. Triggering the item must
    // open a modal box, which the answer accepts.
    ASSERT_EQ(bar->actions().size(), 1);
    QMenu* menu = bar->actions().front()->menu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->actions().size(), 1);
    EXPECT_EQ(menu->actions().front()->text(), QStringLiteral("&Acerca de NALVO Quillmere"));
    ModalAnswer answer([](QDialog& dialog) { dialog.accept(); });
    menu->actions().front()->trigger();
    EXPECT_TRUE(answer.answered());
}

TEST_F(MainWindowTest, StartButtonsStayOffWithoutTheirPages)
{
    // The plain open() gives no page factories. The three page-start buttons therefore stay off,
    // while the test print, which needs no page, is on.
    ASSERT_TRUE(open());
    EXPECT_FALSE(widget("startBalance")->isEnabled());
    EXPECT_FALSE(widget("startTone")->isEnabled());
    EXPECT_FALSE(widget("openSettings")->isEnabled());
    EXPECT_TRUE(widget("printTestImage")->isEnabled());
}

TEST_F(MainWindowTest, AGrayBalancePageGetsTheChoicesAndItsSavedFileIsChosenOnReturn)
{
    writeBalance(QStringLiteral("Mate.ton"), QStringLiteral("para mate"), 2);
    StandInPage* page = nullptr;
    MainWindow::PageFactories factories;
    // The window owns the page it is given. The factory keeps only a raw pointer so the test can
    // read what the page received and call finish on it.
    factories.grayBalance = [&page](PageRegistry& registry, WizardSession& session) {
        auto made = std::make_unique<StandInPage>(PageKind::GrayBalanceStart, registry, session);
        page = made.get();
        return made;
    };
    ASSERT_TRUE(open(factories));
    ASSERT_TRUE(choose("balanceList", QStringLiteral("Mate")));
    ASSERT_TRUE(widget("startBalance")->isEnabled());
    click("startBalance");

    ASSERT_NE(page, nullptr);
    const WizardSelection given = page->given();
    // modelFile with an empty name gives the RGB folder path plus one trailing character.
    // chopped(1) drops that character, so the page gets the folder itself.
    EXPECT_EQ(given.folder, modelFile(QStringLiteral("RGB"), {}).chopped(1));
    EXPECT_EQ(given.folderName, QStringLiteral("RGB"));
    EXPECT_EQ(given.fileName, QStringLiteral("Mate.ton"));
    EXPECT_EQ(given.printerName, QStringLiteral("Estudio"));
    EXPECT_EQ(given.modelName, QStringLiteral("NALVO Lumen 7000"));
    EXPECT_EQ(given.testImage, QStringLiteral("SamplePic.jpg"));
    EXPECT_EQ(given.stage, AdjustmentStage::FourPoints);
    EXPECT_EQ(given.grayType, GrayType::Standard);
    // The paper key and paper name are read from Mate.ton, which was written with key 2. The stage
    // and gray type are the fixed starting values for a new page.
    EXPECT_EQ(given.paperKey, 2);
    EXPECT_EQ(given.paperName, QStringLiteral("Papel Mate Extra"));
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(widget("balanceList")->isVisible());

    // The page saves a new file and goes home.
    writeBalance(QStringLiteral("Nuevo.ton"), QStringLiteral("recién hecho"), 3,
                 QStringLiteral("Papel Bellas Artes Texturado"));
    // Nuevo.ton is written before finish, so the reloaded list can select it. Its comment and its
    // paper key, 3, come from the new file, and focus goes back to the button that started the
    // page.
    page->finish(QStringLiteral("Nuevo.ton"));
    EXPECT_TRUE(widget("balanceList")->isVisible());
    EXPECT_EQ(shown("balanceList"), QStringLiteral("Nuevo"));
    EXPECT_EQ(comment("balanceComment"), QStringLiteral("recién hecho"));
    EXPECT_EQ(choice(AdjustmentKind::Ton), modelFile(QStringLiteral("RGB"), "Nuevo.ton"));
    EXPECT_EQ(window().choices().balanceValues().paperKey, 3);
    EXPECT_EQ(window().focusWidget(), widget("startBalance"));
    EXPECT_TRUE(m_messages.ids().empty());
}

TEST_F(MainWindowTest, ACloseRequestWhileAPageIsShownIsIgnored)
{
    StandInPage* page = nullptr;
    MainWindow::PageFactories factories;
    factories.grayBalance = [&page](PageRegistry& registry, WizardSession& session) {
        auto made = std::make_unique<StandInPage>(PageKind::GrayBalanceStart, registry, session);
        page = made.get();
        return made;
    };
    writeBalance(QStringLiteral("Mate.ton"), QStringLiteral("para mate"));
    ASSERT_TRUE(open(factories));
    // With a gray balance file in force, the main window would ask the quit notice.
    ASSERT_TRUE(choose("balanceList", QStringLiteral("Mate")));
    const struct
    {
        const char* name;
        bool noticeWanted;
    } cases[] = {{"the notice is due", true}, {"no notice is due", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag is set before the second case only, so the first case runs with the notice
        // still due.
        if (!c.noticeWanted) {
            ASSERT_TRUE(registry().SetQuitAttentionFlag()); // "do not show again"
        }
        click("startBalance");
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->isVisible());
        {
            ModalAnswer answer([](QDialog& dialog) { dialog.accept(); });
            window().close(); // the title bar's close, or Alt+F4
            // While the page is shown, the close request is dropped with no dialog at all. The
            // main window and the page both stay visible.
            EXPECT_FALSE(answer.answered());
        }
        EXPECT_TRUE(window().isVisible());
        EXPECT_TRUE(page->isVisible());

        // Back on the main window itself, the same request runs the quit check.
        page->finish(QStringLiteral("Mate.ton"));
        ModalAnswer answer([](QDialog& dialog) { dialog.reject(); });
        window().close();
        // Once home, a rejected notice keeps the window visible, which is why the visibility
        // equals noticeWanted. With the flag set there is no notice, and the window closes.
        EXPECT_EQ(answer.answered(), c.noticeWanted);
        EXPECT_EQ(window().isVisible(), c.noticeWanted);
        // The window is shown again so that the next case starts with it open.
        window().show();
    }
}

TEST_F(MainWindowTest, APageDoesNotStartWhileAChosenFileIsMissing)
{
    writeBalance(QStringLiteral("Mate.ton"), QString());
    int pagesMade = 0;
    MainWindow::PageFactories factories;
    factories.grayBalance = [&pagesMade](PageRegistry& registry, WizardSession& session) {
        ++pagesMade;
        return std::make_unique<StandInPage>(PageKind::GrayBalanceStart, registry, session);
    };
    ASSERT_TRUE(open(factories));
    ASSERT_TRUE(choose("balanceList", QStringLiteral("Mate")));
    // The file disappears after it was chosen. The click checks for it before any factory runs, so
    // no page is made, and the message names the missing file.
    ASSERT_TRUE(QFile::remove(modelFile(QStringLiteral("RGB"), "Mate.ton")));
    click("startBalance");
    EXPECT_EQ(pagesMade, 0);
    ASSERT_EQ(m_messages.ids(), std::vector<int>{Str::FileNotFound});
    EXPECT_TRUE(m_messages.messages().front().text.contains(QStringLiteral("Mate.ton")));
}

TEST_F(MainWindowTest, APageThatCannotBeMadeIsToldAndTheMainWindowStays)
{
    MainWindow::PageFactories factories;
    // The settings factory returns null. Opening the settings must then report CannotCreateWindow
    // while the main window's own widgets stay on view.
    factories.settings = [](PageRegistry&, WizardSession&) {
        return std::unique_ptr<WizardPage>();
    };
    ASSERT_TRUE(open(factories));
    click("openSettings");
    EXPECT_EQ(m_messages.ids(), std::vector<int>{Str::CannotCreateWindow});
    EXPECT_TRUE(widget("printerList")->isVisible());
}

TEST_F(MainWindowTest, AGrayTonePageGetsBothSelectionsAndItsSavedFileIsChosenOnReturn)
{
    writeBalance(QStringLiteral("Mate.ton"), QString());
    StandInPage* page = nullptr;
    WizardSelection balanceGiven;
    MainWindow::PageFactories factories;
    // The gray tone factory gets both sessions. The balance session's selection is copied here,
    // before the page is built on the tone session.
    factories.grayTone = [&](PageRegistry& registry, WizardSession& balance, WizardSession& tone) {
        balanceGiven = balance.selection();
        auto made = std::make_unique<StandInPage>(PageKind::GrayTone, registry, tone);
        page = made.get();
        return made;
    };
    ASSERT_TRUE(open(factories));
    ASSERT_TRUE(choose("balanceList", QStringLiteral("Mate")));
    ASSERT_TRUE(choose("toneList", QStringLiteral("Frio")));
    click("startTone");

    ASSERT_NE(page, nullptr);
    EXPECT_EQ(balanceGiven.fileName, QStringLiteral("Mate.ton"));
    EXPECT_EQ(balanceGiven.folderName, QStringLiteral("RGB"));
    EXPECT_EQ(balanceGiven.paperKey, 999); // the file's own values are not handed on
    const WizardSelection tone = page->given();
    EXPECT_EQ(tone.fileName, QStringLiteral("Frio.gap"));
    // The tone file was found in the DGT folder, but the page is given the model's GAP folder as
    // the place where it saves.
    EXPECT_EQ(tone.folderName, QStringLiteral("DGT")); // where the file was found
    EXPECT_EQ(tone.folder, modelFile(QStringLiteral("GAP"), {}).chopped(1)); // where it saves

    // The new tone file is written before finish so the reloaded tone list can select Frio01. The
    // balance choice, Mate, must stay as it was.
    writeModelTone(QStringLiteral("Frio01.gap"), QStringLiteral("Frio.gap"));
    page->finish(QStringLiteral("Frio01.gap"));
    EXPECT_EQ(shown("toneList"), QStringLiteral("Frio01"));
    EXPECT_EQ(shown("balanceList"), QStringLiteral("Mate"));
    EXPECT_EQ(choice(AdjustmentKind::Gap), modelFile(QStringLiteral("GAP"), "Frio01.gap"));
    EXPECT_EQ(window().focusWidget(), widget("startTone"));
    EXPECT_TRUE(m_messages.ids().empty());
}
