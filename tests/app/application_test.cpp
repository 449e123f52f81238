#include "app/application.h"
#include "desktop/message_responder.h"
#include "platform/file_instance_lock.h"
#include "platform/single_instance_lock.h"
#include "platform/system_info.h"
#include "platform/table_text.h"
#include "strings/string_ids.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Outcome = SingleInstanceLock::Outcome;

class FakeLock : public SingleInstanceLock
{
public:
    FakeLock(Outcome outcome, QString& requestedName)
        : m_outcome(outcome), m_requestedName(requestedName)
    {
    }
    Outcome acquire(const QString& name) override
    {
        m_requestedName = name;
        return m_outcome;
    }

private:
    Outcome m_outcome;
    QString& m_requestedName;
};

class FakeSystem : public SystemInfo
{
public:
    FakeSystem(std::optional<int> kernel, bool administrator)
        : m_kernel(kernel), m_administrator(administrator)
    {
    }
    std::optional<int> kernelMajorVersion() const override { return m_kernel; }
    bool isAdministrator() const override { return m_administrator; }

private:
    std::optional<int> m_kernel;
    bool m_administrator;
};

struct PlatformCase
{
    const char* name;
    std::optional<int> kernel;
    bool administrator;
    int family;
    std::vector<int> messages;
};

const PlatformCase kPlatformCases[] = {
    {"kernel 3", 3, true, Application::NotSupported, {Str::UnsupportedSystem}},
    {"kernel 3 without rights: one message",
     3,
     false,
     Application::NotSupported,
     {Str::UnsupportedSystem}},
    {"version unknown", std::nullopt, true, Application::NotSupported, {Str::UnsupportedSystem}},
    {"no administrator", 6, false, Application::NotSupported, {Str::NeedsAdministrator}},
    {"kernel 4, administrator", 4, true, Application::AdministeredSystem, {}},
    {"kernel 6, administrator", 6, true, Application::AdministeredSystem, {}},
};

} // namespace

TEST(ApplicationCheckPlatform, ShowsTheMessageOfTheFirstFailedCheck)
{
    for (const PlatformCase& c : kPlatformCases) {
        SCOPED_TRACE(c.name);
        MessageResponder responder;
        QString lockName;
        Application application(nullptr, std::make_unique<FakeLock>(Outcome::Acquired, lockName),
                                std::make_unique<FakeSystem>(c.kernel, c.administrator));
        EXPECT_EQ(application.CheckPlatform(), c.family);
        EXPECT_EQ(responder.ids(), c.messages);
        for (const ShownMessage& message : responder.messages()) {
            EXPECT_EQ(message.style, MessageStyle::Error);
            // The box is all a person started from the menu sees: it says
            // what to do below the stored sentence.
            if (message.id == Str::NeedsAdministrator) {
                EXPECT_TRUE(message.text.startsWith(tableText(Str::NeedsAdministrator) + "\n\n") &&
                            message.text.contains(QStringLiteral("añada al grupo lpadmin")))
                    << message.text.toStdString();
            }
        }
    }
}

TEST(ApplicationStartUp, RunsTheMainWindowOnlyForTheFirstCopyOnASupportedSystem)
{
    const struct
    {
        const char* name;
        Outcome lock;
        std::optional<int> kernel;
        bool administrator;
        std::vector<int> messages;
        std::vector<int> mainWindowRuns; // the platform family of each run
        bool runningCopyAnswers;
        int exitStatus;
    } cases[] = {
        // The second copy ends before any check, so not even an old kernel is reported.
        {"second copy", Outcome::HeldElsewhere, 3, false, {}, {}, true, 0},
        {"second copy, the first one silent", Outcome::HeldElsewhere, 6, true, {}, {}, false, 1},
        {"unsupported system", Outcome::Acquired, 3, true, {Str::UnsupportedSystem}, {}, true, 1},
        {"no administrator", Outcome::Acquired, 6, false, {Str::NeedsAdministrator}, {}, true, 1},
        {"first copy", Outcome::Acquired, 6, true, {}, {Application::AdministeredSystem}, true, 0},
        {"lock cannot be checked",
         Outcome::Unavailable,
         6,
         true,
         {},
         {Application::AdministeredSystem},
         false,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MessageResponder responder;
        QString lockName;
        std::vector<int> runs;
        int knocks = 0;
        Application application([&runs](int family) { runs.push_back(family); },
                                std::make_unique<FakeLock>(c.lock, lockName),
                                std::make_unique<FakeSystem>(c.kernel, c.administrator),
                                [&] {
                                    ++knocks;
                                    return c.runningCopyAnswers;
                                });
        EXPECT_FALSE(application.StartUp());
        EXPECT_EQ(lockName, QStringLiteral("NALVO Quillmere"));
        EXPECT_EQ(responder.ids(), c.messages);
        EXPECT_EQ(runs, c.mainWindowRuns);
        EXPECT_EQ(knocks, c.lock == Outcome::HeldElsewhere ? 1 : 0);
        EXPECT_EQ(application.exitStatus(), c.exitStatus);
    }
}

namespace {

// How long a copy of the program may take to start, open its window or end:
// on a loaded two-core machine starting Qt takes seconds, not milliseconds,
// so the limit only catches a copy that hangs.
constexpr int kProcessLimitMs = 60000;

// One copy of the program started as its own process.
class Probe
{
public:
    explicit Probe(const QString& runtimeFolder)
    {
        m_process.start(QStringLiteral(STARTUP_PROBE), {runtimeFolder});
        EXPECT_TRUE(m_process.waitForStarted());
    }
    ~Probe()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(kProcessLimitMs))
            m_process.kill();
    }

    // The probe's next line of output ("main window 2", "raised"), waiting for it.
    QByteArray nextLine()
    {
        const QDeadlineTimer deadline(kProcessLimitMs);
        while (!m_process.canReadLine() && m_process.waitForReadyRead(deadline.remainingTime())) {
        }
        return m_process.readLine();
    }
    // Lets the main window close and waits for the process to end.
    void quit()
    {
        m_process.closeWriteChannel();
        EXPECT_TRUE(m_process.waitForFinished(kProcessLimitMs));
    }
    QProcess& process() { return m_process; }

private:
    QProcess m_process;
};

} // namespace

TEST(ApplicationStartUp, ASecondStartRaisesTheRunningCopyAndEnds)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());

    Probe first(runtime.path());
    ASSERT_EQ(first.nextLine(), QByteArray("main window 2\n"));

    Probe second(runtime.path());
    ASSERT_TRUE(second.process().waitForFinished(kProcessLimitMs));
    EXPECT_EQ(second.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.process().exitCode(), 0);
    EXPECT_EQ(second.process().readAllStandardOutput(), QByteArray()); // no window, no message
    EXPECT_TRUE(second.process().readAllStandardError().startsWith("quillmere: already running"));
    EXPECT_EQ(first.nextLine(), QByteArray("raised\n"));

    // Once the first copy has ended, the next one starts normally.
    first.quit();
    Probe third(runtime.path());
    EXPECT_EQ(third.nextLine(), QByteArray("main window 2\n"));
}

// A copy that was killed leaves its lock file and its socket behind; neither
// keeps the next start from running.
TEST(ApplicationStartUp, AKilledCopyNeverBlocksTheNextStart)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    {
        Probe killed(runtime.path());
        ASSERT_EQ(killed.nextLine(), QByteArray("main window 2\n"));
        killed.process().kill();
        ASSERT_TRUE(killed.process().waitForFinished(kProcessLimitMs));
    }
    Probe next(runtime.path());
    EXPECT_EQ(next.nextLine(), QByteArray("main window 2\n"));
    Probe second(runtime.path());
    ASSERT_TRUE(second.process().waitForFinished(kProcessLimitMs));
    EXPECT_EQ(second.process().exitCode(), 0);
    EXPECT_EQ(next.nextLine(), QByteArray("raised\n"));
}
