/*
 * Drives QuitNoticeDialog::ConfirmQuit against a registry kept in a temporary folder, answering
 * the modal notice through ModalAnswer as a user would. The fixture can put a gray balance file in
 * force for one model, and each test then checks whether the notice comes, what it says, what each
 * answer returns and what ends up in the quit attention flag. A ModalAnswer must be built before
 * ConfirmQuit is called, because its polling timer is what answers the dialog from inside the
 * dialog's own modal loop. BreakableStore lets one test make the store's file replacement fail
 * after the settings are in place.
 */
#include "app/quit_notice_dialog.h"
#include "desktop/message_responder.h"
#include "files/registry_settings.h"
#include "modal_answer.h"
#include "platform/file_registry_store.h"
#include "strings/string_ids.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kModel = QStringLiteral("Lumen 7000");
const QString kGrayBalance = QStringLiteral("/work/RGB/Lumen 7000/Mate.ton");
// The value ReadQuitAttentionFlag gives on a fresh store, as the answer test asserts before
// anything has been written.
constexpr int kFlagMissing = 65535;

// A registry store whose writes can be made to fail, as on a disk that has
// become read-only while the program ran.
class BreakableStore : public FileRegistryStore
{
public:
    using FileRegistryStore::FileRegistryStore;
    // Read at each file replacement, so a test can switch it on and off between calls on the same
    // store.
    bool failWrites = false;

protected:
    bool replaceFile(const QString& temporaryPath, const QString& hivePath) override
    {
        // Short-circuits: with failWrites set the real replacement is never attempted, so the hive
        // file on disk stays as it was.
        return !failWrites && FileRegistryStore::replaceFile(temporaryPath, hivePath);
    }
};

// Which button the answering user presses, and whether the no-more-notice box is ticked first.
enum class Answer
{
    Ok,
    OkNoMoreNotice,
    Cancel,
    CancelNoMoreNotice,
};

class QuitNoticeTest : public ::testing::Test
{
protected:
    // Stops the test at once if the temporary folder could not be made, since the store below is
    // built on its path.
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }

    void putGrayBalanceInForce()
    {
        ASSERT_TRUE(m_settings.WriteFileChoice(kModel, AdjustmentKind::Ton, true, kGrayBalance));
    }

    // Asks to quit and answers the notice if it comes; whether it came is
    // kept in m_noticeShown.
    bool confirmQuit(Answer answer = Answer::Cancel)
    {
        // Built before ConfirmQuit so its timer is already running when the modal loop starts; the
        // answer is captured by value.
        ModalAnswer respond([answer](QDialog& dialog) {
            const bool tick =
                answer == Answer::OkNoMoreNotice || answer == Answer::CancelNoMoreNotice;
            // click() emits the box's clicked signal as well as ticking it, so the dialog reacts
            // as it would to the mouse.
            if (tick)
                dialog.findChild<QCheckBox*>()->click();
            const bool ok = answer == Answer::Ok || answer == Answer::OkNoMoreNotice;
            // The buttons are found by object name, so the dialog must name them okButton and
            // cancelButton.
            auto* button = dialog.findChild<QPushButton*>(ok ? QStringLiteral("okButton")
                                                             : QStringLiteral("cancelButton"));
            button->click();
        });
        const bool mayQuit = QuitNoticeDialog::ConfirmQuit(nullptr, m_settings, kModel);
        // answered() is read only after ConfirmQuit has returned and the modal loop has ended.
        m_noticeShown = respond.answered();
        return mayQuit;
    }

    // Declaration order matters: the store is built on the folder's path and the settings on the
    // store, and members are built in this order.
    QTemporaryDir m_folder;
    BreakableStore m_store{m_folder.path()};
    RegistrySettings m_settings{m_store};
    bool m_noticeShown = false;
};

} // namespace

// Each case gets its own folder, store and settings, so nothing one case stores can put a file in
// force for the next.
TEST_F(QuitNoticeTest, NoNoticeWithoutAGrayBalanceFileInForce)
{
    const struct
    {
        const char* name;
        std::function<void(RegistrySettings&)> setUp;
    } cases[] = {
        {"nothing stored", [](RegistrySettings&) {}},
        {"file stored but switched off",
         [](RegistrySettings& s) {
             ASSERT_TRUE(s.WriteFileChoice(kModel, AdjustmentKind::Ton, false, kGrayBalance));
         }},
        {"no settings chosen",
         [](RegistrySettings& s) {
             ASSERT_TRUE(s.WriteFileChoice(kModel, AdjustmentKind::Ton, true, QString()));
         }},
        {"only another model has one",
         [](RegistrySettings& s) {
             ASSERT_TRUE(s.WriteFileChoice(QStringLiteral("Lumen 9000"), AdjustmentKind::Ton,
                                           true, kGrayBalance));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        FileRegistryStore store(folder.path());
        RegistrySettings settings(store);
        c.setUp(settings);
        // Should a notice come after all, it is rejected at once so the loop goes on, and
        // answered() reports it.
        ModalAnswer respond([](QDialog& dialog) { dialog.reject(); });
        EXPECT_TRUE(QuitNoticeDialog::ConfirmQuit(nullptr, settings, kModel));
        EXPECT_FALSE(respond.answered());
    }
    // Without a selected printer there is nothing that could be in force.
    putGrayBalanceInForce();
    ModalAnswer respond([](QDialog& dialog) { dialog.reject(); });
    // The fixture's settings have a file in force for kModel, so only the empty model name keeps
    // the notice away here.
    EXPECT_TRUE(QuitNoticeDialog::ConfirmQuit(nullptr, m_settings, QString()));
    EXPECT_FALSE(respond.answered());
}

TEST_F(QuitNoticeTest, ShowsTheNoticeWithItsTextsAndTheBoxUnticked)
{
    putGrayBalanceInForce();
    QString title, notice, box, ok, cancel;
    // Start opposite to the expected values, so a dialog that never reaches the lambda fails the
    // checks below.
    bool ticked = true, okIsDefault = false;
    // Everything is read while the dialog is up and checked after ConfirmQuit returns; rejecting
    // ends the modal loop.
    ModalAnswer respond([&](QDialog& dialog) {
        title = dialog.windowTitle();
        // Label texts are joined in findChildren order, so the expected text is met only if the
        // notice sits in one label or its pieces come in that order.
        for (const QLabel* label : dialog.findChildren<QLabel*>())
            notice += label->text();
        const auto* check = dialog.findChild<QCheckBox*>();
        box = check->text();
        ticked = check->isChecked();
        const auto* okButton = dialog.findChild<QPushButton*>(QStringLiteral("okButton"));
        ok = okButton->text();
        okIsDefault = okButton->isDefault();
        cancel = dialog.findChild<QPushButton*>(QStringLiteral("cancelButton"))->text();
        dialog.reject();
    });
    QuitNoticeDialog::ConfirmQuit(nullptr, m_settings, kModel);

    ASSERT_TRUE(respond.answered());
    EXPECT_EQ(title, QStringLiteral("NALVO Quillmere"));
    EXPECT_EQ(notice, QStringLiteral("Tenga en cuenta que los archivos del Ajuste de Balance de "
                                     "Grises y de Tono de Grises indicados en el Quillmere se "
                                     "utilizarán cada vez que imprima utilizando el driver de la "
                                     "impresora."));
    EXPECT_EQ(box, QStringLiteral("&No mostrar en el futuro."));
    EXPECT_FALSE(ticked);
    EXPECT_EQ(ok, QStringLiteral("Aceptar"));
    EXPECT_TRUE(okIsDefault);
    EXPECT_EQ(cancel, QStringLiteral("Cancelar"));
}

TEST_F(QuitNoticeTest, OnlyOkQuitsAndOnlyOkWithTheBoxTickedSwitchesTheNoticeOff)
{
    const struct
    {
        const char* name;
        Answer answer;
        bool mayQuit;
        int flagAfter;
    } cases[] = {
        {"cancel", Answer::Cancel, false, kFlagMissing},
        {"cancel with the box ticked", Answer::CancelNoMoreNotice, false, kFlagMissing},
        {"ok", Answer::Ok, true, kFlagMissing},
        {"ok with the box ticked", Answer::OkNoMoreNotice, true, 1},
    };
    putGrayBalanceInForce();
    // The flag is written only in the last case, so the check before each call holds only because
    // OkNoMoreNotice comes last.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(m_settings.ReadQuitAttentionFlag(), kFlagMissing);
        EXPECT_EQ(confirmQuit(c.answer), c.mayQuit);
        EXPECT_TRUE(m_noticeShown);
        EXPECT_EQ(m_settings.ReadQuitAttentionFlag(), c.flagAfter);
    }
    // Switched off for good: later quits show nothing, whatever is in force.
    ASSERT_TRUE(m_settings.WriteFileChoice(kModel, AdjustmentKind::Ton, true,
                                           QStringLiteral("/work/RGB/Lumen 7000/Brillo.ton")));
    EXPECT_TRUE(confirmQuit());
    EXPECT_FALSE(m_noticeShown);
}

TEST_F(QuitNoticeTest, AnyFlagValueButOneStillShowsTheNotice)
{
    putGrayBalanceInForce();
    // Creates the key the flag lives in, so raw DWORD values can be written past RegistrySettings.
    ASSERT_TRUE(m_store.createKey(RegistryRoot::CurrentUser,
                                  QStringLiteral("Software\\NALVO\\Printer\\KVR")));
    // 0x10000 has its low 16 bits all zero, so it reads like 0; none of these values reads as 1.
    for (const quint32 value : {0u, 2u, 0x10000u}) {
        SCOPED_TRACE(value);
        ASSERT_TRUE(m_store.writeDword(RegistryRoot::CurrentUser,
                                       QStringLiteral("Software\\NALVO\\Printer\\KVR"),
                                       QStringLiteral("QuitAttentionFlag"), value));
        EXPECT_FALSE(confirmQuit(Answer::Cancel));
        EXPECT_TRUE(m_noticeShown);
    }
    // Only the low 16 bits count.
    ASSERT_TRUE(m_store.writeDword(RegistryRoot::CurrentUser,
                                   QStringLiteral("Software\\NALVO\\Printer\\KVR"),
                                   QStringLiteral("QuitAttentionFlag"), 0x20001u));
    // 0x20001 keeps 1 in its low 16 bits, so the notice stays off and quitting goes ahead without
    // a question.
    EXPECT_TRUE(confirmQuit());
    EXPECT_FALSE(m_noticeShown);
}

TEST_F(QuitNoticeTest, QuitsWhenTheFlagCannotBeStoredTellsWhyAndRemindsNextTime)
{
    putGrayBalanceInForce();
    MessageResponder messages;
    // From here the store cannot replace its hive file, so storing the flag fails.
    m_store.failWrites = true;
    // Quitting still goes ahead though the flag could not be kept, and one message says why.
    EXPECT_TRUE(confirmQuit(Answer::OkNoMoreNotice));
    EXPECT_TRUE(m_noticeShown);
    EXPECT_EQ(m_settings.ReadQuitAttentionFlag(), kFlagMissing);
    EXPECT_EQ(messages.ids(), std::vector<int>{Str::CannotWriteRegistry});

    // With writes working again the flag is still unset, so the next quit shows the notice once
    // more.
    m_store.failWrites = false;
    EXPECT_FALSE(confirmQuit(Answer::Cancel));
    EXPECT_TRUE(m_noticeShown);
}
