#include "printer/driver_extension.h"
#include "support/answering_spooler.h"
#include "support/driver_trace.h"
#include "support/virtual_printers.h"
#include "support/warning_log.h"

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString kStandard = QStringLiteral(QUILL_WORKDIR "/driver");
const QString kVariants = QStringLiteral(QUILL_DRIVER_EXTENSIONS);

using Prepared = DriverExtension::Preparation;

class DriverExtensionTest : public ::testing::Test
{
protected:
    DriverExtensionTest()
    {
        QFile notALibrary(m_dir.filePath(QStringLiteral("broken/QXSET32.so")));
        QDir().mkpath(m_dir.filePath(QStringLiteral("broken")));
        EXPECT_TRUE(notALibrary.open(QIODevice::WriteOnly));
        notALibrary.write("not a shared library");
    }

    // A bound extension with its job settings, ready to select media.
    std::unique_ptr<DriverExtension> prepared(const QString& printer)
    {
        auto extension = std::make_unique<DriverExtension>(m_spooler, printer);
        EXPECT_TRUE(extension->Bind());
        EXPECT_EQ(extension->PrepareJobSettings(nullptr, printer, false), Prepared::Accepted);
        m_trace.take();
        return extension;
    }

    QTemporaryDir m_dir;
    DriverTrace m_trace;
    AnsweringSpooler m_spooler{
        {testPrinter(QStringLiteral("Standard"), kStandard + QStringLiteral("/lumen.ppd")),
         testPrinter(QStringLiteral("NoLibrary"), m_dir.filePath(QStringLiteral("none/x.ppd"))),
         testPrinter(QStringLiteral("Broken"), m_dir.filePath(QStringLiteral("broken/x.ppd"))),
         testPrinter(QStringLiteral("NoUpdate"),
                     kVariants + QStringLiteral("/without_update_devmode/x.ppd")),
         testPrinter(QStringLiteral("No999"), kVariants + QStringLiteral("/without_999/x.ppd")),
         enrolledAs(testPrinter(QStringLiteral("Other maker"), kStandard + QStringLiteral("/lumen.ppd")),
                    "Estudio P900"),
         enrolledAs(testPrinter(QStringLiteral("Enrolled"), kStandard + QStringLiteral("/lumen.ppd")),
                    "NALVO Lumen 5000")},
        m_dir.filePath(QStringLiteral("out"))};

    // A printer an administrator enrolled under `model`.
    static VirtualPrinter enrolledAs(VirtualPrinter printer, const char* model)
    {
        printer.info.driverName = QString::fromLatin1(model);
        printer.info.enrolled = true;
        return printer;
    }
};

} // namespace

TEST_F(DriverExtensionTest, BindFindsTheLibraryBesideTheDriverFile)
{
    const struct
    {
        const char* printer;
        bool bound;
        bool library;
        QString told; // the folder a line on standard error names; empty: silent
    } cases[] = {
        {"Standard", true, true, {}},
        {"No999", true, true, {}},
        // Prints without media selection.
        {"NoLibrary", true, false, m_dir.filePath(QStringLiteral("none"))},
        // Cannot be loaded: as if missing.
        {"Broken", true, false, m_dir.filePath(QStringLiteral("broken"))},
        // One export missing fails the binding.
        {"NoUpdate", false, false, kVariants + QStringLiteral("/without_update_devmode")},
        // The maker's library is for the maker's printers: another maker's
        // printer prints with its own settings, though the library lies beside it.
        {"Other maker", true, false, {}},
        {"Enrolled", true, true, {}},
        // The printer cannot be opened: no folder was searched.
        {"Not installed", false, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.printer);
        WarningLog warnings;
        DriverExtension extension(m_spooler, QString::fromUtf8(c.printer));
        EXPECT_EQ(extension.Bind(), c.bound);
        EXPECT_EQ(extension.HasLibrary(), c.library);
        const QStringList lines = warnings.take();
        if (c.told.isEmpty()) {
            EXPECT_TRUE(lines.isEmpty()) << lines.join(u'\n').toStdString();
        } else {
            ASSERT_EQ(lines.size(), 1);
            EXPECT_FALSE(lines[0].contains(u'\n'));
            EXPECT_TRUE(lines[0].contains(QStringLiteral("QXSET32.so")));
            EXPECT_TRUE(lines[0].contains(QStringLiteral(" ") + c.told + QStringLiteral(" ")))
                << lines[0].toStdString();
        }
    }
    EXPECT_TRUE(m_trace.take().isEmpty()); // binding calls nothing in the library
}

TEST_F(DriverExtensionTest, JobSettingsComeFromTheDriverAndTheDialog)
{
    DriverExtension extension(m_spooler, QStringLiteral("Standard"));
    // Without a bound printer there is nothing to prepare: a failure, not a cancel.
    EXPECT_EQ(extension.PrepareJobSettings(nullptr, QStringLiteral("Standard"), false),
              Prepared::Failed);
    ASSERT_TRUE(extension.Bind());
    EXPECT_EQ(extension.JobSettings(), nullptr);
    ASSERT_EQ(extension.PrepareJobSettings(nullptr, QStringLiteral("Standard"), false),
              Prepared::Accepted);
    ASSERT_NE(extension.JobSettings(), nullptr);
    EXPECT_EQ(extension.JobSettings()->size(), VirtualSpooler::kJobSettingsSize);
    EXPECT_EQ(extension.JobSettings()->resolution(), 72);
    EXPECT_EQ(m_spooler.dialogs, 0);

    // The dialog is shown over the kept settings, turned to portrait first.
    m_spooler.change = [](JobSettings& s) { s.setMedia(7); };
    JobSettings& kept = const_cast<JobSettings&>(*extension.JobSettings());
    kept.setOrientation(JobSettings::kLandscape);
    QWidget owner;
    ASSERT_EQ(extension.PrepareJobSettings(&owner, QStringLiteral("Standard"), true),
              Prepared::Accepted);
    EXPECT_EQ(m_spooler.dialogs, 1);
    EXPECT_EQ(m_spooler.shownOwner, &owner);
    EXPECT_EQ(m_spooler.shown.orientation(), JobSettings::kPortrait);
    EXPECT_EQ(extension.JobSettings()->media(), 7);

    m_spooler.answer = false;
    EXPECT_EQ(extension.PrepareJobSettings(nullptr, QStringLiteral("Standard"), true),
              Prepared::Cancelled);
    EXPECT_EQ(extension.JobSettings()->media(), 7);
}

// Settings kept from an earlier print that are no longer the driver's (it
// now keeps a record of another size, or the library spoiled their header)
// fail without a dialog: the spooler would refuse them, and that refusal
// must not pass for the user's cancel.
TEST_F(DriverExtensionTest, KeptSettingsTheDriverNoLongerTakesFailRatherThanCancel)
{
    const struct
    {
        const char* why;
        std::function<void(AnsweringSpooler&, JobSettings&)> spoil;
    } cases[] = {
        {"the driver keeps a larger record now",
         [](AnsweringSpooler& s, JobSettings&) {
             s.settingsSize = VirtualSpooler::kJobSettingsSize + 8;
         }},
        {"the record's header no longer states its size",
         [](AnsweringSpooler&, JobSettings& kept) { kept.data()[JobSettings::kSizeOffset] ^= 1; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        AnsweringSpooler spooler{
            {testPrinter(QStringLiteral("Standard"), kStandard + QStringLiteral("/lumen.ppd"))},
            m_dir.filePath(QStringLiteral("out"))};
        DriverExtension extension(spooler, QStringLiteral("Standard"));
        ASSERT_TRUE(extension.Bind());
        ASSERT_EQ(extension.PrepareJobSettings(nullptr, QStringLiteral("Standard"), false),
                  Prepared::Accepted);
        c.spoil(spooler, const_cast<JobSettings&>(*extension.JobSettings()));
        for (const bool askUser : {false, true})
            EXPECT_EQ(extension.PrepareJobSettings(nullptr, QStringLiteral("Standard"), askUser),
                      Prepared::Failed);
        EXPECT_EQ(spooler.dialogs, 0);
    }
}

TEST_F(DriverExtensionTest, JobSettingsFailWhenTheDriverCannotGiveThem)
{
    DriverExtension extension(m_spooler, QStringLiteral("Standard"));
    ASSERT_TRUE(extension.Bind());
    EXPECT_EQ(extension.PrepareJobSettings(nullptr, QStringLiteral("Not installed"), false),
              Prepared::Failed);
    EXPECT_EQ(extension.JobSettings(), nullptr);
    EXPECT_EQ(m_spooler.dialogs, 0);
}

TEST_F(DriverExtensionTest, SelectMediaSwitchesTheJobSettingsThroughTheLibrary)
{
    auto extension = prepared(QStringLiteral("Standard"));
    ASSERT_TRUE(extension->SelectMedia(2));
    EXPECT_EQ(extension->JobSettings()->media(), 2);
    // The media setting record goes back with the driver's first four bytes,
    // media number 2 at offset 4 and the 2 at offset 6.
    EXPECT_EQ(m_trace.take(), QStringList({
                                  "QXDM_Open Standard|virtual:Standard mode=2 -> 0",
                                  "QXDM_GetRange 60 buffer=none -> 0",
                                  "QXDM_GetRange 60 buffer=4x2 -> 0",
                                  "QXDM_GetData 70 -> 0",
                                  "QXDM_SetData 70 51584d5302000200 -> 0",
                                  "QXDM_GetDevMode -> 0",
                                  "QXDM_Close -> 0",
                              }));
    ASSERT_TRUE(extension->SelectMedia(999));
    EXPECT_EQ(extension->JobSettings()->media(), 999);
}

TEST_F(DriverExtensionTest, MediaTheDriverDoesNotListLeavesTheSettingsAlone)
{
    // This driver lists 1, 2, 3 (count 3, width 2); the second half of its
    // six values holds the feed codes 200, 201, 202, which are no media.
    for (const int media : {999, 201, 0, 70000}) {
        SCOPED_TRACE(media);
        auto extension = prepared(QStringLiteral("No999"));
        const JobSettings before = *extension->JobSettings();
        ASSERT_TRUE(extension->SelectMedia(media));
        EXPECT_EQ(*extension->JobSettings(), before);
        EXPECT_EQ(m_trace.take(), QStringList({
                                      "QXDM_Open No999|virtual:No999 mode=2 -> 0",
                                      "QXDM_GetRange 60 buffer=none -> 0",
                                      "QXDM_GetRange 60 buffer=3x2 -> 0",
                                      "QXDM_Close -> 0",
                                  }));
    }
}

TEST_F(DriverExtensionTest, EveryFailureAfterOpeningClosesTheConnection)
{
    const struct
    {
        const char* failing;
        bool selected;
        const char* lastCalls; // the end of the trace
    } cases[] = {
        {"QXDM_Open", false, "QXDM_Open Standard|virtual:Standard mode=2 -> 1"},
        {"QXDM_GetRange", false, "QXDM_GetRange 60 buffer=none -> 1\nQXDM_Close -> 0"},
        {"QXDM_GetData", false, "QXDM_GetData 70 -> 1\nQXDM_Close -> 0"},
        {"QXDM_SetData", false, "QXDM_SetData 70 51584d5303000200 -> 1\nQXDM_Close -> 0"},
        // Its result is not looked at; the settings simply keep their media.
        {"QXDM_GetDevMode", true, "QXDM_GetDevMode -> 1\nQXDM_Close -> 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failing);
        auto extension = prepared(QStringLiteral("Standard"));
        m_trace.failExport(c.failing);
        EXPECT_EQ(extension->SelectMedia(3), c.selected);
        EXPECT_EQ(extension->JobSettings()->media(), 0);
        const QStringList expected = QString::fromUtf8(c.lastCalls).split(QLatin1Char('\n'));
        const QStringList calls = m_trace.take();
        ASSERT_GE(calls.size(), expected.size());
        EXPECT_EQ(calls.mid(calls.size() - expected.size()), expected);
        qunsetenv("QXSET32_FAIL");
    }
}

TEST_F(DriverExtensionTest, SelectMediaNeedsTheLibraryAndTheJobSettings)
{
    DriverExtension withoutLibrary(m_spooler, QStringLiteral("NoLibrary"));
    ASSERT_TRUE(withoutLibrary.Bind());
    ASSERT_EQ(withoutLibrary.PrepareJobSettings(nullptr, QStringLiteral("NoLibrary"), false),
              Prepared::Accepted);
    EXPECT_FALSE(withoutLibrary.SelectMedia(2));

    DriverExtension withoutSettings(m_spooler, QStringLiteral("Standard"));
    ASSERT_TRUE(withoutSettings.Bind());
    EXPECT_FALSE(withoutSettings.SelectMedia(2));
    EXPECT_TRUE(m_trace.take().isEmpty());
}
