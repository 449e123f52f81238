#include "app/application.h"

#include "app/running_copy.h"
#include "app/start_refusal.h"
#include "desktop/message_box.h"
#include "platform/file_instance_lock.h"
#include "platform/host_system_info.h"
#include "platform/single_instance_lock.h"
#include "platform/table_text.h"
#include "strings/string_ids.h"

#include <QCoreApplication>
#include <QString>

namespace {

// Kernels before 4 lack what the printing system of a current desktop needs.
constexpr int kOldestSupportedKernel = 4;

} // namespace

Application::Application(MainWindowRunner runMainWindow)
    : Application(std::move(runMainWindow), std::make_unique<FileInstanceLock>(),
                  std::make_unique<HostSystemInfo>(), [] {
                      const QString address =
                          FileInstanceLock().socketPath(storedText(Str::ProductTitle));
                      return RunningCopy(address).knock();
                  })
{
}

Application::Application(MainWindowRunner runMainWindow, std::unique_ptr<SingleInstanceLock> lock,
                         std::unique_ptr<SystemInfo> system, RunningCopyRaiser raiseRunningCopy)
    : m_runMainWindow(std::move(runMainWindow)), m_lock(std::move(lock)),
      m_system(std::move(system)), m_raiseRunningCopy(std::move(raiseRunningCopy))
{
}

Application::~Application() = default;

bool Application::StartUp()
{
    // Only a lock that another copy holds stops the start. When the lock
    // cannot be checked at all (no runtime folder, say) the program still
    // runs: refusing to start would lock the user out for no good reason.
    if (m_lock->acquire(storedText(Str::ProductTitle)) ==
        SingleInstanceLock::Outcome::HeldElsewhere) {
        // The running copy may be on another display: say where the window went.
        if (m_raiseRunningCopy && m_raiseRunningCopy()) {
            StartRefusal::report(QStringLiteral(
                "already running; its window was brought to the front on its display"));
        } else {
            StartRefusal::report(
                QStringLiteral("another copy is running for this user and does not answer"));
            m_exitStatus = 1;
        }
        return false;
    }

    const int family = CheckPlatform();
    if (family == NotSupported) {
        m_exitStatus = 1;
        return false;
    }
    if (m_runMainWindow)
        m_runMainWindow(family);
    return false;
}

int Application::CheckPlatform()
{
    // A kernel whose version cannot be read is treated like an old one: the
    // program cannot tell that the system is supported, and asking for
    // administrator rights would send the user the wrong way.
    const std::optional<int> major = m_system->kernelMajorVersion();
    if (!major || *major < kOldestSupportedKernel) {
        StartRefusal::report(QStringLiteral("the system is not supported: its kernel is older "
                                            "than %1 or its version cannot be read")
                                 .arg(kOldestSupportedKernel));
        showMessage(nullptr, Str::UnsupportedSystem);
        return NotSupported;
    }
    if (!IsAdministrator()) {
        StartRefusal::report(
            QStringLiteral("only root and the members of the group lpadmin may run the program "
                           "(sudo adduser $USER lpadmin, then log in again)"));
        showMessageWithAdvice(
            nullptr, Str::NeedsAdministrator,
            QCoreApplication::translate(
                "Application",
                "Solo root y los miembros del grupo lpadmin, que administran las impresoras, "
                "pueden usar el programa. Pida a un administrador que le añada al grupo lpadmin "
                "y vuelva a iniciar la sesión."));
        return NotSupported;
    }
    return AdministeredSystem;
}

bool Application::IsAdministrator() const
{
    return m_system->isAdministrator();
}
