#pragma once

// The program's start: makes sure only one copy runs, checks that the system
// is supported and that the user may administer printers, and then hands over
// to the main window. Creating, running and destroying the main window is left
// to the function the program's main() supplies, so that this class knows
// nothing of it; so is raising the running copy's window for a second start.
// The single-instance lock is held until the object goes away.

#include <functional>
#include <memory>

class SingleInstanceLock;
class SystemInfo;

class Application
{
public:
    // The platform families CheckPlatform() reports. The main window takes
    // the family and reads the default printer from the user's registry part
    // for a system whose rights were checked.
    static constexpr int NotSupported = 0;
    static constexpr int AdministeredSystem = 2;

    // Creates the main window for a platform family, runs it until it closes
    // and destroys it.
    using MainWindowRunner = std::function<void(int platformFamily)>;
    // Asks the copy that holds the lock to raise its window; true once it did.
    using RunningCopyRaiser = std::function<bool()>;

    // Runs on the real system: the lock in the runtime folder, the kernel's
    // version and the user's groups; a second start knocks at the socket
    // beside the lock (see RunningCopy).
    explicit Application(MainWindowRunner runMainWindow);
    Application(MainWindowRunner runMainWindow, std::unique_ptr<SingleInstanceLock> lock,
                std::unique_ptr<SystemInfo> system, RunningCopyRaiser raiseRunningCopy = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Takes the single-instance lock, checks the platform and runs the main
    // window. Always false, so that the program ends when it returns; a second
    // copy has the running copy raise its window and returns without one.
    // Every refusal is also said in one line on standard error.
    bool StartUp();
    // The process's exit status after StartUp(): 0 when the main window ran
    // or the running copy was raised, 1 when the start was refused or the
    // running copy did not answer.
    int exitStatus() const { return m_exitStatus; }
    // NotSupported after showing message 136 or 135; AdministeredSystem otherwise.
    int CheckPlatform();
    bool IsAdministrator() const;

private:
    MainWindowRunner m_runMainWindow;
    std::unique_ptr<SingleInstanceLock> m_lock;
    std::unique_ptr<SystemInfo> m_system;
    RunningCopyRaiser m_raiseRunningCopy;
    int m_exitStatus = 0;
};
