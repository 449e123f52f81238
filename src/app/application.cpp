#include "app/application.h"

#include "platform/file_instance_lock.h"
#include "platform/host_system_info.h"
#include "platform/message_box.h"
#include "platform/single_instance_lock.h"
#include "platform/table_text.h"
#include "strings/string_ids.h"

#include <QString>

namespace {

// Kernels before 4 lack what the printing system of a current desktop needs.
constexpr int kOldestSupportedKernel = 4;

} // namespace

Application::Application(MainWindowRunner runMainWindow)
    : Application(std::move(runMainWindow), std::make_unique<FileInstanceLock>(),
                  std::make_unique<HostSystemInfo>())
{
}

Application::Application(MainWindowRunner runMainWindow, std::unique_ptr<SingleInstanceLock> lock,
                         std::unique_ptr<SystemInfo> system)
    : m_runMainWindow(std::move(runMainWindow)), m_lock(std::move(lock)),
      m_system(std::move(system))
{
}

Application::~Application() = default;

bool Application::StartUp()
{
    // Only a lock that another copy holds stops the start. When the lock
    // cannot be checked at all (no runtime folder, say) the program still
    // runs: refusing to start would lock the user out for no good reason.
    if (m_lock->acquire(tableText(Str::ProductTitle)) == SingleInstanceLock::Outcome::HeldElsewhere)
        return false;

    const int family = CheckPlatform();
    if (family == NotSupported)
        return false;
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
        showMessage(nullptr, Str::UnsupportedSystem);
        return NotSupported;
    }
    if (!IsAdministrator()) {
        showMessage(nullptr, Str::NeedsAdministrator);
        return NotSupported;
    }
    return AdministeredSystem;
}

bool Application::IsAdministrator() const
{
    return m_system->isAdministrator();
}
