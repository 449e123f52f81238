// The adjustment files chosen in the main window: what each pick records in
// the registry and merges (and how often), how a setting follows (or loses)
// its two files, and what the delete buttons may delete.

#include "files/gray_tone_file.h"
#include "folder_writes.h"
#include "main_window_fixture.h"
#include "strings/string_ids.h"

#include <functional>
#include <map>

namespace {

// The entry shown for no choice at the top of the settings list and the gray balance list;
// choosing it drops the choice.
const QString kNoSettings = QStringLiteral("***Sin Ajustes***");

} // namespace

TEST_F(MainWindowTest, NoGrayBalanceFileLeavesNoGrayToneInForce)
{
    writeBalance(QStringLiteral("Mate.ton"), QStringLiteral("para mate"));
    MainWindow::PageFactories factories;
    // The gray balance page factory makes no page; the test only checks the lists, the tone group
    // and whether startBalance is enabled.
    factories.grayBalance = [](PageRegistry&, WizardSession&) {
        return std::unique_ptr<WizardPage>();
    };
    ASSERT_TRUE(open(factories));
    ASSERT_TRUE(choose("balanceList", QStringLiteral("Mate")));
    ASSERT_TRUE(choose("toneList", QStringLiteral("Sepia")));
    EXPECT_TRUE(widget("toneGroup")->isEnabled());
    // Gray tones picked from the list are recorded by their path in the shared DGT folder, not in
    // the model folder.
    EXPECT_EQ(choice(AdjustmentKind::Gap), path(QStringLiteral("DGT/Sepia.gap")));
    // A gray tone on top: no gray balance adjustment may start from it.
    EXPECT_FALSE(widget("startBalance")->isEnabled());

    // Choosing no gray balance file resets the tone list to Neutro and disables the whole tone
    // group; the Gap choice is written as an empty string, while the Ton choice is not in force at
    // all, and the two are told apart by std::nullopt.
    ASSERT_TRUE(choose("balanceList", kNoSettings));
    EXPECT_EQ(shown("toneList"), QStringLiteral("Neutro"));
    EXPECT_FALSE(widget("toneGroup")->isEnabled());
    EXPECT_FALSE(widget<QWidget>("toneList")->isEnabled());
    EXPECT_FALSE(widget<QWidget>("deleteTone")->isEnabled());
    EXPECT_EQ(choice(AdjustmentKind::Gap), QString());
    EXPECT_EQ(choice(AdjustmentKind::Ton), std::nullopt); // not in force
    EXPECT_EQ(comment("balanceComment"), QString());
    EXPECT_TRUE(widget("startBalance")->isEnabled());
    EXPECT_TRUE(m_messages.ids().empty());
}

TEST_F(MainWindowTest, TheChosenGrayToneIsMergedIntoTheChosenGrayBalanceFile)
{
    writeBalance(QStringLiteral("Mate.ton"), QString());
    ASSERT_TRUE(open());
    ASSERT_TRUE(choose("balanceList", QStringLiteral("Mate")));
    ASSERT_TRUE(choose("toneList", QStringLiteral("Sepia")));

    // The merge subtracts the tone's amount at each level and clamps at zero: for level 191 and an
    // amount of 30 the final value is 161, and level 0 stays 0 whatever the amount.
    GrayToneFile tone;
    ASSERT_TRUE(tone.Read(path(QStringLiteral("DGT/Sepia.gap"))));
    GrayBalanceFile balance;
    ASSERT_TRUE(balance.Read(modelFile(QStringLiteral("RGB"), "Mate.ton")));
    EXPECT_EQ(balance.mergedTonePath(), path(QStringLiteral("DGT/Sepia.gap")));
    const ChannelTables final = balance.finalTables();
    for (int c = 0; c < 3; ++c) {
        ChannelTable amounts;
        ASSERT_TRUE(tone.table(c, amounts));
        // Four levels per channel, both ends included, are checked for each of the three channels.
        for (int level : {0, 100, 191, 255})
            EXPECT_EQ(final[c][level], std::max(0, level - amounts[level]))
                << "channel " << c << " level " << level;
    }
    // The straight curves lose the tone's amount in the middle.
    EXPECT_LT(final[2][191], 191);
}

TEST_F(MainWindowTest, ChoosingASettingChoosesItsTwoFilesAndShowsItsComment)
{
    writeBalance(QStringLiteral("Mate.ton"), QStringLiteral("para mate"));
    writeSetting(QStringLiteral("Retratos.cmb"), QStringLiteral("Mate.ton"),
                 QStringLiteral("Calido.gap"), QStringLiteral("para retratos"));
    ASSERT_TRUE(open());
    // A setting carries both files: choosing it selects them in their lists, shows both comments
    // and records all three choices.
    ASSERT_TRUE(choose("settingList", QStringLiteral("Retratos")));
    EXPECT_EQ(shown("balanceList"), QStringLiteral("Mate"));
    EXPECT_EQ(shown("toneList"), QStringLiteral("Calido"));
    EXPECT_EQ(comment("settingComment"), QStringLiteral("para retratos"));
    EXPECT_EQ(comment("balanceComment"), QStringLiteral("para mate"));
    EXPECT_EQ(choice(AdjustmentKind::Cmb), modelFile(QStringLiteral("CMB"), "Retratos.cmb"));
    EXPECT_EQ(choice(AdjustmentKind::Ton), modelFile(QStringLiteral("RGB"), "Mate.ton"));
    EXPECT_EQ(choice(AdjustmentKind::Gap), path(QStringLiteral("DGT/Calido.gap")));
    EXPECT_TRUE(m_messages.ids().empty());

    // The next start finds the same choices in the registry.
    m_window.reset();
    ASSERT_TRUE(open());
    EXPECT_EQ(shown("settingList"), QStringLiteral("Retratos"));
    EXPECT_EQ(shown("balanceList"), QStringLiteral("Mate"));
    EXPECT_EQ(shown("toneList"), QStringLiteral("Calido"));
}

TEST_F(MainWindowTest, ASettingWhoseGrayBalanceFileIsGoneIsNamedAndDropped)
{
    // The setting names a gray balance file that was never written.
    writeSetting(QStringLiteral("Perdido.cmb"), QStringLiteral("Borrado.ton"),
                 QStringLiteral("Calido.gap"));
    ASSERT_TRUE(open());
    ASSERT_TRUE(choose("settingList", QStringLiteral("Perdido")));
    // The missing file is reported by name; then the setting and the balance file both fall back
    // to no choice, and the Cmb choice is recorded as empty.
    ASSERT_FALSE(m_messages.ids().empty());
    EXPECT_EQ(m_messages.ids().front(), Str::FileNotFound);
    EXPECT_EQ(m_messages.messages().front().text,
              QStringLiteral("Archivo no encontrado.\nBorrado.ton\n"));
    EXPECT_EQ(shown("settingList"), kNoSettings);
    EXPECT_EQ(shown("balanceList"), kNoSettings);
    EXPECT_EQ(comment("settingComment"),
              QStringLiteral("No se puede hacer un balance de grises "
                             "ni un ajuste de tono mientras se imprime."));
    EXPECT_EQ(choice(AdjustmentKind::Cmb), QString());
}

TEST_F(MainWindowTest, PickingAnotherFileThanTheSettingsDropsTheSetting)
{
    writeBalance(QStringLiteral("Mate.ton"), QString());
    writeBalance(QStringLiteral("Brillo.ton"), QString());
    writeSetting(QStringLiteral("Retratos.cmb"), QStringLiteral("Mate.ton"),
                 QStringLiteral("Calido.gap"));
    // Each pick differs from one of Retratos's two files, or removes the balance file.
    const struct
    {
        const char* name;
        const char* list;
        QString pick;
    } cases[] = {
        {"another gray balance file", "balanceList", QStringLiteral("Brillo")},
        {"another gray tone file", "toneList", QStringLiteral("Frio")},
        {"no gray balance file", "balanceList", kNoSettings},
    };
    // The window opens once, and each case starts from the state the previous case left.
    ASSERT_TRUE(open());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Retratos is chosen again in each case, because the previous case dropped it.
        ASSERT_TRUE(choose("settingList", QStringLiteral("Retratos")));
        ASSERT_EQ(choice(AdjustmentKind::Cmb), modelFile(QStringLiteral("CMB"), "Retratos.cmb"));
        ASSERT_TRUE(choose(c.list, c.pick));
        EXPECT_EQ(shown("settingList"), kNoSettings);
        EXPECT_EQ(choice(AdjustmentKind::Cmb), QString());
        EXPECT_EQ(shown(c.list), c.pick); // the user's pick stands
    }
    EXPECT_TRUE(m_messages.ids().empty());
}

TEST_F(MainWindowTest, DeletingAGrayToneFileAlsoDeletesTheSettingsThatUseIt)
{
    // With the answer true, both questions are accepted and the files go; with false, the first
    // question is refused and the second is never asked.
    const struct
    {
        const char* name;
        bool answer;
        std::vector<int> questions;
        bool deleted;
    } cases[] = {
        {"OK to both questions", true, {Str::AskDeleteFile, Str::AskDeleteReferencedFile}, true},
        {"cancel at the first", false, {Str::AskDeleteFile}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh setup for each case, so the files deleted in the first case exist again for the
        // second.
        MainWindowSetup t;
        t.writeBalance(QStringLiteral("Mate.ton"), QString());
        t.writeModelTone(QStringLiteral("Suave.gap"));
        // Uno names the tone in lower case yet is deleted with it, so references match the file
        // name regardless of case; Dos shares the tone through another balance file and goes too,
        // while Otro, which uses Sepia, stays.
        t.writeSetting(QStringLiteral("Uno.cmb"), QStringLiteral("Mate.ton"),
                       QStringLiteral("suave.gap"));
        t.writeSetting(QStringLiteral("Dos.cmb"), QStringLiteral("Original.ton"),
                       QStringLiteral("Suave.gap"));
        t.writeSetting(QStringLiteral("Otro.cmb"), QStringLiteral("Mate.ton"),
                       QStringLiteral("Sepia.gap"));
        ASSERT_TRUE(t.open());
        ASSERT_TRUE(t.choose("settingList", QStringLiteral("Uno")));
        ASSERT_EQ(t.shown("toneList"), QStringLiteral("Suave"));
        t.m_messages.setAnswer(c.answer);
        t.click("deleteTone");

        EXPECT_EQ(t.m_messages.ids(), c.questions);
        // The first question names the tone file in both cases.
        EXPECT_EQ(t.m_messages.messages().front().text,
                  QStringLiteral("¿Está seguro que quiere borrar este archivo?\nSuave.gap\n"));
        for (const char* gone : {"GAP/Suave.gap", "CMB/Uno.cmb", "CMB/Dos.cmb"})
            EXPECT_EQ(t.exists(t.kModel + u'/' + QLatin1String(gone)), !c.deleted) << gone;
        EXPECT_TRUE(t.exists(t.kModel + QStringLiteral("/CMB/Otro.cmb")));
        if (c.deleted) {
            EXPECT_EQ(t.entries("settingList"), QStringList({kNoSettings, "Otro"}));
            EXPECT_EQ(t.shown("toneList"), QStringLiteral("Neutro"));
            EXPECT_EQ(t.choice(AdjustmentKind::Cmb), QString());
        }
    }
}

TEST_F(MainWindowTest, DeletingAGrayBalanceFileChecksTheSettingsAndThenTheFile)
{
    writeBalance(QStringLiteral("Mate.ton"), QString());
    // Upper-case MATE.TON still counts as a reference to Mate.ton, so deleting the balance file
    // also asks about Uno and deletes it.
    writeSetting(QStringLiteral("Uno.cmb"), QStringLiteral("MATE.TON"),
                 QStringLiteral("Neutro.gap"));
    ASSERT_TRUE(open());
    ASSERT_TRUE(choose("balanceList", QStringLiteral("Mate")));
    click("deleteBalance");
    EXPECT_EQ(m_messages.ids(),
              (std::vector<int>{Str::AskDeleteFile, Str::AskDeleteReferencedFile}));
    EXPECT_FALSE(exists(kModel + QStringLiteral("/RGB/Mate.ton")));
    EXPECT_FALSE(exists(kModel + QStringLiteral("/CMB/Uno.cmb")));
    // Original stays in the list as the default balance file, and the list shows no choice after
    // the deletion.
    EXPECT_EQ(entries("balanceList"), QStringList({kNoSettings, "Original"}));
    EXPECT_EQ(shown("balanceList"), kNoSettings);
    EXPECT_EQ(choice(AdjustmentKind::Ton), std::nullopt);
}

TEST_F(MainWindowTest, SharedGrayTonesAndTheDefaultGrayBalanceFileAreNeverDeleted)
{
    // Only Original.ton and the shared Calido tone are in use.
    writeSetting(QStringLiteral("Uno.cmb"), QStringLiteral("Original.ton"),
                 QStringLiteral("Calido.gap"));
    ASSERT_TRUE(open());
    ASSERT_TRUE(choose("balanceList", QStringLiteral("Original")));
    ASSERT_TRUE(choose("toneList", QStringLiteral("Calido")));
    click("deleteTone");
    click("deleteBalance");
    // Neither button asks anything, so neither file is deleted, and neither is the setting that
    // uses them.
    EXPECT_TRUE(m_messages.ids().empty());
    EXPECT_TRUE(exists(QStringLiteral("DGT/Calido.gap")));
    EXPECT_TRUE(exists(kModel + QStringLiteral("/RGB/Original.ton")));
    EXPECT_TRUE(exists(kModel + QStringLiteral("/CMB/Uno.cmb")));
}

TEST_F(MainWindowTest, DeletingASettingAsksAndLeavesItsFiles)
{
    writeSetting(QStringLiteral("Uno.cmb"), QStringLiteral("Original.ton"),
                 QStringLiteral("Calido.gap"));
    ASSERT_TRUE(open());
    click("deleteSetting"); // none selected: nothing to ask
    EXPECT_TRUE(m_messages.ids().empty());
    ASSERT_TRUE(choose("settingList", QStringLiteral("Uno")));
    click("deleteSetting");
    // Deleting a setting asks once and removes only its .cmb file; its balance and tone files stay
    // chosen in their lists.
    EXPECT_EQ(m_messages.ids(), std::vector<int>{Str::AskDeleteFile});
    EXPECT_FALSE(exists(kModel + QStringLiteral("/CMB/Uno.cmb")));
    EXPECT_EQ(entries("settingList"), QStringList({kNoSettings}));
    EXPECT_EQ(shown("balanceList"), QStringLiteral("Original"));
    EXPECT_EQ(shown("toneList"), QStringLiteral("Calido"));
}

TEST_F(MainWindowTest, AListedGrayToneFileThatCannotBeReadFallsBackToNeutro)
{
    writeBalance(QStringLiteral("Mate.ton"), QString());
    writeModelTone(QStringLiteral("Suave.gap"));
    ASSERT_TRUE(open());
    ASSERT_TRUE(choose("balanceList", QStringLiteral("Mate")));
    // The tone file is emptied after the window has opened, so it is still listed but can no
    // longer be read.
    QFile truncated(modelFile(QStringLiteral("GAP"), "Suave.gap"));
    ASSERT_TRUE(truncated.open(QIODevice::WriteOnly | QIODevice::Truncate));
    truncated.close();
    ASSERT_TRUE(choose("toneList", QStringLiteral("Suave")));
    // Reading it fails, so the list falls back to Neutro and FileNotFound is the only message.
    EXPECT_EQ(shown("toneList"), QStringLiteral("Neutro"));
    EXPECT_EQ(m_messages.ids(), std::vector<int>{Str::FileNotFound});
}

// A gray balance file damaged behind the program's back, picked by itself or
// through a setting, is said to be damaged as the printer driver says it, and
// the choices in force stay as they were, in the lists and in the registry.
TEST_F(MainWindowTest, ADamagedGrayBalanceFileKeepsTheChoicesInForce)
{
    writeBalance(QStringLiteral("Mate.ton"), QStringLiteral("para mate"));
    writeBalance(QStringLiteral("Roto.ton"), QString());
    writeSetting(QStringLiteral("Retratos.cmb"), QStringLiteral("Mate.ton"),
                 QStringLiteral("Calido.gap"));
    writeSetting(QStringLiteral("Rotos.cmb"), QStringLiteral("Roto.ton"),
                 QStringLiteral("Frio.gap"));
    ASSERT_TRUE(open());
    ASSERT_TRUE(choose("settingList", QStringLiteral("Retratos")));
    const QString roto = modelFile(QStringLiteral("RGB"), "Roto.ton");
    QFile file(roto);
    // Cutting Roto.ton to 100 bytes damages it behind the program's back; both Roto and the
    // setting Rotos point at it.
    ASSERT_TRUE(file.resize(100));
    // Snapshot of the three choices in force, compared before and after each failed pick.
    const auto inForce = [this] {
        return std::vector<std::optional<QString>>{
            choice(AdjustmentKind::Cmb), choice(AdjustmentKind::Ton), choice(AdjustmentKind::Gap)};
    };
    const auto before = inForce();
    // Retratos is in force, so the Ton choice is Mate before any damaged pick.
    ASSERT_EQ(before[1], modelFile(QStringLiteral("RGB"), "Mate.ton"));

    for (const char* list : {"balanceList", "settingList"}) {
        SCOPED_TRACE(list);
        m_messages.clear();
        // In balanceList the test picks Roto directly; in settingList it picks Rotos, which names
        // Roto.ton.
        ASSERT_TRUE(choose(list, QString::fromLatin1(list[0] == 'b' ? "Roto" : "Rotos")));
        EXPECT_EQ(m_messages.ids(), std::vector<int>{Str::ErrorInvalidRgbTable});
        ASSERT_FALSE(m_messages.messages().empty());
        EXPECT_EQ(m_messages.messages().front().text.toStdString(),
                  "Archivo de la tabla de ajustes RGB no válido. \nRoto.ton\n");
        EXPECT_EQ(shown("settingList"), QStringLiteral("Retratos"));
        EXPECT_EQ(shown("balanceList"), QStringLiteral("Mate"));
        EXPECT_EQ(shown("toneList"), QStringLiteral("Calido"));
        EXPECT_EQ(comment("balanceComment"), QStringLiteral("para mate"));
        EXPECT_EQ(inForce(), before);
        // The failed pick must not have merged into the damaged file or rewritten it.
        EXPECT_EQ(file.size(), 100);
    }

    // Found damaged in force when the window opens: said so once, however
    // often the window comes back to the front, and left in force for the
    // printer driver to report at every print.
    ASSERT_TRUE(registry().WriteFileChoice(kModel, AdjustmentKind::Ton, true, roto));
    // The damaged file is put in force by writing the registry directly, and then the window is
    // opened anew with the message log emptied.
    m_window.reset();
    m_messages.clear();
    ASSERT_TRUE(open());
    leaveAndComeBack();
    EXPECT_EQ(m_messages.ids(), std::vector<int>{Str::ErrorInvalidRgbTable});
    // The list shows no choice, yet the registry keeps the damaged file as the Ton choice.
    EXPECT_EQ(shown("balanceList"), kNoSettings);
    EXPECT_EQ(choice(AdjustmentKind::Ton), roto);
}

// The printer driver may read the registry and the gray balance file at any
// moment, and the merge rewrites the user's file: each pick, printer change
// and return from a page records each choice and merges at most once, and a
// merge that would change no byte (the same tone into the same file) writes
// nothing.
TEST_F(MainWindowTest, EachChoiceAndTheMergedFileAreWrittenOncePerPick)
{
    writeBalance(QStringLiteral("Mate.ton"), QString());
    writeBalance(QStringLiteral("Brillo.ton"), QString());
    writeSetting(QStringLiteral("Retratos.cmb"), QStringLiteral("Mate.ton"),
                 QStringLiteral("Calido.gap"));
    // Each factory hands back a StandInPage and keeps a pointer to it in page, so a case can
    // finish the page it opened.
    StandInPage* page = nullptr;
    const auto standIn = [&page](PageKind kind, PageRegistry& registry, WizardSession& session) {
        auto made = std::make_unique<StandInPage>(kind, registry, session);
        page = made.get();
        return made;
    };
    MainWindow::PageFactories factories;
    factories.grayBalance = [&](PageRegistry& registry, WizardSession& session) {
        return standIn(PageKind::GrayBalanceStart, registry, session);
    };
    // The gray tone factory receives two sessions and builds its page on the second.
    factories.grayTone = [&](PageRegistry& registry, WizardSession&, WizardSession& tone) {
        return standIn(PageKind::GrayTone, registry, tone);
    };
    factories.settings = [&](PageRegistry& registry, WizardSession& session) {
        return standIn(PageKind::SettingsList, registry, session);
    };
    ASSERT_TRUE(open(factories));
    // Counts the writes to each file in the model's RGB folder, which holds the balance files the
    // merge rewrites.
    FolderWrites balanceFiles(modelFile(QStringLiteral("RGB"), {}));
    ASSERT_TRUE(balanceFiles.watching());

    // Picking Retratos is the before step of several cases and the act of the first.
    const auto pickRetratos = [this] { ASSERT_TRUE(choose("settingList", "Retratos")); };
    // The cases run in order on one window, each building on the state the previous one left; the
    // counts are the writes of act alone.
    const struct
    {
        const char* name;
        std::function<void()> before;
        std::function<void()> act;
        int settingWrites;
        int balanceWrites;
        int toneWrites;
        const char* merged; // the gray balance file written once, if any
    } cases[] = {
        {"a setting",
         [this] {
             // Brillo and Frio come first, so that Retratos changes all three choices and its
             // Calido tone is merged into Mate once.
             ASSERT_TRUE(choose("balanceList", "Brillo"));
             ASSERT_TRUE(choose("toneList", "Frio"));
         },
         pickRetratos, 1, 1, 1, "Mate.ton"},
        {"a gray balance file, dropping the setting", pickRetratos,
         [this] { ASSERT_TRUE(choose("balanceList", "Brillo")); }, 1, 1, 1, "Brillo.ton"},
        {"a gray tone file, dropping the setting", pickRetratos,
         [this] { ASSERT_TRUE(choose("toneList", "Frio")); }, 1, 0, 1, "Mate.ton"},
        {"no setting", pickRetratos, [this] { ASSERT_TRUE(choose("settingList", kNoSettings)); }, 1,
         0, 0, nullptr},
        {"another printer",
         [&] {
             // Retratos has merged Calido into Mate, so coming back to Estudio records each choice
             // once, while merging the same tone again would change no byte, so no balance file is
             // written.
             pickRetratos();
             ASSERT_TRUE(choose("printerList", "Taller"));
         },
         [this] { ASSERT_TRUE(choose("printerList", "Estudio")); }, 1, 1, 1, nullptr},
        {"the settings page returning",
         [&] {
             pickRetratos();
             click("openSettings");
             ASSERT_NE(page, nullptr);
         },
         [&] { page->finish(QStringLiteral("Retratos.cmb")); }, 1, 1, 1, nullptr},
        {"a gray balance page returning",
         [&] {
             // Back to Mate with Neutro, so the page returning with Brillo.ton records the balance
             // and tone choices once and merges into Brillo, but leaves the setting alone.
             ASSERT_TRUE(choose("settingList", kNoSettings));
             ASSERT_TRUE(choose("balanceList", "Mate"));
             ASSERT_TRUE(choose("toneList", "Neutro"));
             click("startBalance");
             ASSERT_NE(page, nullptr);
         },
         [&] { page->finish(QStringLiteral("Brillo.ton")); }, 0, 1, 1, "Brillo.ton"},
        {"the gray tone page returning",
         [&] {
             // Frio is already merged into Brillo here, so the page returning with Frio.gap
             // records both choices again but writes no balance file.
             ASSERT_TRUE(choose("toneList", "Frio"));
             click("startTone");
             ASSERT_NE(page, nullptr);
         },
         [&] { page->finish(QStringLiteral("Frio.gap")); }, 0, 1, 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that this case never finishes a page left over from an earlier case.
        page = nullptr;
        c.before();
        // ASSERT failures inside the lambdas only leave the lambda, so the test stops here
        // instead.
        if (HasFatalFailure())
            return;
        // Both counters are emptied so that only the writes of act are measured.
        m_written.take();
        balanceFiles.take();

        c.act();
        const std::map<QString, int> registryWrites = m_written.take();
        // A registry value that was not written counts as zero.
        const auto writesOf = [&](const char* value) {
            const auto it = registryWrites.find(QLatin1String(value));
            return it == registryWrites.end() ? 0 : it->second;
        };
        EXPECT_EQ(writesOf("cmbfn"), c.settingWrites);
        EXPECT_EQ(writesOf("tonfn"), c.balanceWrites);
        EXPECT_EQ(writesOf("gapfn"), c.toneWrites);
        std::map<std::string, int> merges;
        // Only .ton writes count as merges; other files written in the folder are ignored.
        for (const auto& [file, count] : balanceFiles.take()) {
            if (file.endsWith(QLatin1String(".ton")))
                merges[file.toStdString()] = count;
        }
        std::map<std::string, int> expected;
        if (c.merged)
            expected[c.merged] = 1;
        EXPECT_EQ(merges, expected);
    }
    EXPECT_TRUE(m_messages.ids().empty());
}

// The driver and the other users read the registry's files at any time, and
// each replacement costs a synced write: a start or a pick that changes no
// value replaces nothing, and one that changes several replaces each file once.
TEST_F(MainWindowTest, TheRegistryFilesAreReplacedOnlyForAChangeAndOnceAnAction)
{
    writeBalance(QStringLiteral("Mate.ton"), QString());
    writeBalance(QStringLiteral("Brillo.ton"), QString());
    writeSetting(QStringLiteral("Retratos.cmb"), QStringLiteral("Mate.ton"),
                 QStringLiteral("Calido.gap"));
    ASSERT_TRUE(open());
    // Watches the registry folder, where the choices are stored in .reg files.
    FolderWrites registryFolder(path(QStringLiteral("registry")));
    ASSERT_TRUE(registryFolder.watching());
    // The files themselves; temporaries renamed into place count as their file.
    const auto replacements = [&] {
        std::map<std::string, int> files;
        for (const auto& [file, count] : registryFolder.take()) {
            if (file.endsWith(QLatin1String(".reg")))
                files[file.toStdString()] = count;
        }
        return files;
    };
    using Counts = std::map<std::string, int>;

    const struct
    {
        const char* name;
        std::function<void()> before;
        std::function<void()> act;
        Counts replaced;
    } cases[] = {
        {"a start with nothing to change",
         [] {},
         [this] {
             m_window.reset();
             ASSERT_TRUE(open());
         },
         {}},
        {"a setting that chooses two other files",
         [this] {
             // Brillo and Frio come first, so that Retratos changes three values, which still
             // replace machine.reg only once.
             ASSERT_TRUE(choose("balanceList", "Brillo"));
             ASSERT_TRUE(choose("toneList", "Frio"));
         },
         [this] { ASSERT_TRUE(choose("settingList", "Retratos")); }, Counts{{"machine.reg", 1}}},
        {"the gray balance file already chosen",
         [] {},
         [this] { ASSERT_TRUE(choose("balanceList", "Mate")); },
         {}},
        {"a start after the picks",
         [] {},
         [this] {
             m_window.reset();
             ASSERT_TRUE(open());
         },
         {}},
        {"another printer and back",
         [this] { ASSERT_TRUE(choose("printerList", "Taller")); },
         [this] { ASSERT_TRUE(choose("printerList", "Estudio")); },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        if (HasFatalFailure())
            return;
        // Called once to discard what before wrote.
        replacements();
        c.act();
        // In two cases act reopens the window; a failed open stops the test before the counts are
        // compared.
        if (HasFatalFailure())
            return;
        EXPECT_EQ(replacements(), c.replaced);
    }
    // The round trip through Taller leaves Retratos as the setting shown.
    EXPECT_EQ(shown("settingList"), QStringLiteral("Retratos"));
    EXPECT_TRUE(m_messages.ids().empty());
}
