// How long the program takes from its start until its main window is up,
// beside the least a Qt Widgets program takes to show a window of the same
// size: both started as whole processes, in turn, on the X server the bench
// runs under (xvfb-run -a build/bench/bench_startup) or else off screen,
// so that a machine that speeds up or slows down weighs on both alike. The
// program runs on the demo's environment (the shipped working folder, the
// virtual spooler's three printers, a settings store of its own) after one
// start that has written the store, so every measured start is one with
// nothing to change. The goal is at most 1.2 times the bare window.
//
// "Up" is the moment the process answers from its event loop, its window
// shown and painted: the program answers a second start's knock on its
// socket, the bare window writes a byte to a pipe. The program's knock is
// tried every fifth of a millisecond until the socket is there.
//
// The counters are medians: the program's and the bare window's time in
// milliseconds and the ratio of each pair.
//
// Measured on a two-core machine (Debian 12: Qt 6.4), medians of five runs
// of 21 pairs each, at a load average of 1.5 to 1.8 (the bench's own
// processes and server): under xvfb-run 59 ms to 33 ms, 1.85 times; under a
// running Xvfb 67 ms to 39 ms, 1.85 times; off screen 38 ms to 10 ms, 3.95
// times (there the bare window draws no text, so it loads no font at all).
// Before the start's work was spread over both cores, the same runs gave
// 68 ms, 2.02 times (xvfb-run), 76 ms, 1.96 times (running Xvfb) and 42 ms,
// 4.35 times (off screen). What paid, each against the one before it under
// xvfb-run (ratio of the medians): fontconfig's configuration read on a
// thread while QApplication connects to the display, 2.00 to 1.90; the test
// picture decoded and its sheet drawn on a thread while the form is built,
// 1.90 to 1.83 (the first paint of the preview went from 5 ms to 0.3 ms);
// the preview's canvas at its own size instead of a page's, the program's
// median 68 to 61 ms, the ratio unchanged at 1.84 (the bare window's runs
// varied as much).
// Earlier, every start replaced the settings files eleven times, each
// synced (128 ms against 72 ms off screen).
//
// The goal is not met: the bare window builds, fills and paints nothing,
// and what the main window does beyond it - its fonts, its form, its first
// paint - is GUI-thread work that Qt does not let another thread do. Where
// the time goes under a running Xvfb, medians of 21 starts from the
// process's start (the bare window's in brackets):
//  - 17.5 ms (13.3 ms) until main(): the dynamic loader maps and binds 68
//    libraries to the bare window's 48. The CUPS library with the TLS,
//    Kerberos and service discovery libraries it brings costs 2 ms of it
//    (preloaded into a program that does nothing); only a spooler loaded
//    on demand would spare the demo's virtual spooler that, not a start
//    on CUPS, which reads its printers before the window can show one.
//  - 19 ms (22 ms) for QApplication: the X connection, the platform plugin,
//    the input method plugins, a session bus looked for in vain. Meanwhile
//    fontconfig reads its 70 configuration files on the other core.
//  - 1.1 ms for the catalogues, the spooler, the store and the lock.
//  - 4 ms for the first text (the logo), which fills Qt's font database;
//    from here the test picture is decoded and the sheet drawn on the other
//    core (6.5 ms there), ready before start() needs it.
//  - 7.5 ms for the form (1 ms of it the edit boxes' fallback fonts),
//    1.9 ms fitting the captions, 1.5 ms for the menu bar (its overflow
//    button's icon makes Qt load its GIF, ICO and JPEG image plugins),
//    0.9 ms for the drawn icons and emblem.
//  - 1.1 ms for the printer list, the file lists and the registry's reads
//    (machine.reg is read 16 times), 0.4 ms to listen on the
//    single-instance socket, 2.2 ms (4.8 ms) to show the window.
//  - 10 ms from the event loop's start to the answer, which comes after the
//    first paint: the window's backing store filled (its shared memory
//    touched for the first time), the form's frames and texts. The bare
//    window answers before its (empty) paint. The knock itself, tried every
//    fifth of a millisecond, takes a little of the second core.
// Tried and dropped: drawing the logo (the first text) on the picture's
// thread as well, which moved the font database's load there but made no
// difference to the ratio.

#include "platform/file_instance_lock.h"
#include "platform/table_text.h"
#include "strings/string_ids.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPatience = std::chrono::seconds(20);

const char kPrinters[] =
    "# name | driver name | driver file | port | dpi | paper (mm) | margins (mm)\n"
    "Lumen 7000 Estudio | NALVO Lumen 7000 | drivers/lumen7000.ppd | usb://NALVO/Lumen7000 | "
    "360 | 210x297 | 3,3,3,14\n"
    "Lumen 9000 Taller | NALVO Lumen 9000 | drivers/lumen9000.ppd | usb://NALVO/Lumen9000 | "
    "360 | 329x483 | 3,3,3,14\n"
    "Oficina | Otra Marca Laser 100 | drivers/oficina.ppd | socket://192.0.2.10 | 300 | 210x297 | "
    "5,5,5,5\n";

// The demo's environment in a folder of its own, which becomes the current
// folder: the program's working folder.
struct DemoFolder
{
    DemoFolder()
    {
        ready = dir.isValid() && copyShippedFolder() && writeFile("printers.txt", kPrinters) &&
                QDir(dir.path()).mkpath(QStringLiteral("registry")) &&
                QDir(dir.path()).mkpath(QStringLiteral("prints")) &&
                QDir(dir.path()).mkpath(QStringLiteral("run")) &&
                QFile::setPermissions(dir.filePath(QStringLiteral("run")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) &&
                QDir(dir.path()).mkpath(QStringLiteral("drivers"));
        for (const char* driver : {"lumen7000", "lumen9000", "oficina"})
            ready = ready && writeFile(std::string("drivers/") + driver + ".ppd", "");
        if (!ready || !QDir::setCurrent(dir.path())) {
            ready = false;
            return;
        }
        const auto set = [this](const char* name, const char* relative) {
            setenv(name, dir.filePath(QString::fromLatin1(relative)).toLocal8Bit().constData(), 1);
        };
        set("QUILLMERE_REGISTRY_DIR", "registry");
        set("QUILLMERE_SPOOLER_OUTPUT", "prints");
        set("XDG_RUNTIME_DIR", "run");
        setenv(
            "QUILLMERE_SPOOLER",
            ("virtual:" + dir.filePath(QStringLiteral("printers.txt"))).toLocal8Bit().constData(),
            1);
        // Under an X server (xvfb-run) both draw there; otherwise off screen.
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
        socketPath = FileInstanceLock().socketPath(storedText(Str::ProductTitle)).toStdString();
    }

    bool copyShippedFolder() const
    {
        const QDir shipped(QStringLiteral(QUILL_WORKDIR));
        QDirIterator it(shipped.path(), QDir::Files, QDirIterator::Subdirectories);
        bool copied = it.hasNext();
        while (it.hasNext()) {
            const QString source = it.next();
            const QString target = dir.filePath(shipped.relativeFilePath(source));
            copied =
                copied && QDir().mkpath(QFileInfo(target).path()) && QFile::copy(source, target);
        }
        return copied;
    }
    bool writeFile(const std::string& relative, const char* text) const
    {
        QFile file(dir.filePath(QString::fromStdString(relative)));
        return file.open(QIODevice::WriteOnly) && file.write(text) == qint64(std::strlen(text));
    }

    QTemporaryDir dir;
    std::string socketPath;
    bool ready = false;
};

// Starts `arguments` with its output thrown away; the process id, or nothing.
std::optional<pid_t> start(std::vector<std::string> arguments)
{
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    return spawned == 0 ? std::optional<pid_t>(pid) : std::nullopt;
}

void stop(pid_t pid)
{
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
}

bool stillRunning(pid_t pid)
{
    int status = 0;
    return ::waitpid(pid, &status, WNOHANG) == 0;
}

// Knocks on the running program's socket as a second start does and waits
// for its answer; false when nobody listens there (yet).
bool knock(const std::string& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    bool answered = false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        ::write(fd, "raise\n", 6) == 6) {
        char reply[16];
        pollfd wait{fd, POLLIN, 0};
        answered = ::poll(&wait, 1, int(std::chrono::milliseconds(kPatience).count())) == 1 &&
                   ::read(fd, reply, sizeof reply) > 0;
    }
    ::close(fd);
    return answered;
}

// Seconds from the program's start until its window answers; negative when
// it did not come up.
double programUntilUp(const DemoFolder& demo)
{
    const Clock::time_point begun = Clock::now();
    const std::optional<pid_t> pid = start({QUILLMERE});
    if (!pid)
        return -1;
    bool up = false;
    while (!up && stillRunning(*pid) && Clock::now() - begun < kPatience) {
        up = knock(demo.socketPath);
        if (!up)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - begun).count();
    stop(*pid);
    return up ? seconds : -1;
}

double bareWindowUntilUp()
{
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0)
        return -1;
    // The write end is handed down; the read end closes in the child.
    const int writeEnd = ::dup(ready[1]);
    ::close(ready[1]);
    const Clock::time_point begun = Clock::now();
    const std::optional<pid_t> pid = start({BARE_QT_WINDOW, std::to_string(writeEnd)});
    ::close(writeEnd);
    char up = 0;
    const bool answered = pid && ::read(ready[0], &up, 1) == 1;
    const double seconds = std::chrono::duration<double>(Clock::now() - begun).count();
    ::close(ready[0]);
    if (pid)
        stop(*pid);
    return answered ? seconds : -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void BM_StartUntilTheWindowIsUp(benchmark::State& state)
{
    const DemoFolder demo;
    // The first start writes the store; the disk's caches fill.
    if (!demo.ready || programUntilUp(demo) < 0 || bareWindowUntilUp() < 0) {
        state.SkipWithError("the demo folder, the program or the bare window failed");
        return;
    }
    std::vector<double> program;
    std::vector<double> bare;
    std::vector<double> ratios;
    for (auto _ : state) {
        const double ours = programUntilUp(demo);
        const double theirs = bareWindowUntilUp();
        if (ours < 0 || theirs < 0) {
            state.SkipWithError("a start did not come up");
            return;
        }
        program.push_back(ours);
        bare.push_back(theirs);
        ratios.push_back(ours / theirs);
        state.SetIterationTime(ours);
    }
    state.counters["program_ms"] = median(program) * 1000;
    state.counters["bare_window_ms"] = median(bare) * 1000;
    state.counters["ratio"] = median(ratios);
}
BENCHMARK(BM_StartUntilTheWindowIsUp)
    ->Iterations(21)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
