// What the CUPS filter costs a one-page job, beside the printing system's own
// rastertopwg on the same page. The filter is started once for every print
// job, so the cost is mostly its start: loading its libraries, reading the
// settings store and the gray balance file in force. The goal is at most 1.5
// times rastertopwg's processor time (user and system, as the kernel counts
// it for the child), the printing system's own step standing for what a
// filter in the chain may cost.
//
// Measured on a two-core machine (Debian 12: Qt 6.4, CUPS 2.4) at a load
// average of 3 to 4, medians of a thousand runs of each program taken in
// turn (this bench's own medians, one program after the other, scatter by a
// tenth under such a load): with the fixture's PPD the filter takes 5.4 ms to rastertopwg's
// 3.4 ms (1.6 times; by instructions 15.2 million to 11.6 million, 1.31
// times); with a driver's PPD 5.6 ms to 6.9 ms (0.8 times), rastertopwg then
// reading the whole PPD. The goal is not met, and cannot be while the filter
// loads Qt Core: a program that loads Qt Core and the CUPS library and does
// nothing takes 5.0 ms, 1.5 times rastertopwg's whole job, and the same
// program with the CUPS library alone 3.0 ms. Nine tenths of the filter's
// time goes to the dynamic loader and the kernel: 44 libraries mapped and
// relocated, all of Qt Core's and ICU's symbols bound at load. Qt Core and
// what it brings (ICU, glib, pcre2, double-conversion, b2 with gomp) are the
// 2 ms between the two; the filter's own work is the last 0.4 ms.

#include "files/gray_balance_file.h"
#include "files/registry_settings.h"
#include "platform/file_registry_store.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cups/raster.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr char kRasterToPwg[] = "/usr/lib/cups/filter/rastertopwg";

// One sRGB page of a square inch at 300 dpi: small enough that the start, not
// the pixels, is what is measured.
bool writeOnePageJob(const QString& path)
{
    const int fd = ::open(path.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    cups_raster_t* raster = cupsRasterOpen(fd, CUPS_RASTER_WRITE);
    constexpr unsigned kSide = 300;
    cups_page_header2_t h{};
    h.HWResolution[0] = h.HWResolution[1] = kSide;
    h.PageSize[0] = h.PageSize[1] = 72;
    h.cupsPageSize[0] = h.cupsPageSize[1] = 72;
    h.ImagingBoundingBox[2] = h.ImagingBoundingBox[3] = 72;
    h.cupsWidth = h.cupsHeight = kSide;
    h.cupsBitsPerColor = 8;
    h.cupsBitsPerPixel = 24;
    h.cupsBytesPerLine = kSide * 3;
    h.cupsColorOrder = CUPS_ORDER_CHUNKED;
    h.cupsColorSpace = CUPS_CSPACE_SRGB;
    h.cupsNumColors = 3;
    std::vector<unsigned char> line(h.cupsBytesPerLine);
    bool written = cupsRasterWriteHeader2(raster, &h);
    for (unsigned y = 0; written && y < kSide; ++y) {
        for (std::size_t i = 0; i < line.size(); ++i)
            line[i] = static_cast<unsigned char>(i * 7 + y);
        written = cupsRasterWritePixels(raster, line.data(), unsigned(line.size())) == line.size();
    }
    cupsRasterClose(raster);
    ::close(fd);
    return written;
}

// A settings store with a gray balance in force for the fixture queue's
// model, so that the filter does all of its work.
bool putBalanceInForce(const QString& folder)
{
    FileRegistryStore store(folder + QStringLiteral("/registry"));
    RegistrySettings settings(store);
    const QString model = QStringLiteral("Lumen 7000");
    const QString path = folder + QStringLiteral("/b.ton");
    CurveTables tables{};
    for (int c = 0; c < kChannelCount; ++c) {
        for (int x = 0; x < 256; ++x)
            tables[c][x] = std::uint8_t(x * (7 - c) / 8);
    }
    GrayBalanceFile file;
    file.writeHeader(model, QStringLiteral("banco"));
    file.setCurrentCurves(tables);
    file.setFinalTables(tables);
    return settings.WriteErrorTexts() && file.Write(path, false) &&
           settings.WriteFileChoice(model, AdjustmentKind::Ton, true, path);
}

// The fixture queue's PPD followed by as many options as a printer driver's
// PPD offers (a few hundred kilobytes), for a queue in front of such a driver.
bool writeDriverSizePpd(const QString& path)
{
    QFile fixture(QStringLiteral(QUILL_FIXTURES "/cups/lumen7000.ppd"));
    QFile ppd(path);
    if (!fixture.open(QIODevice::ReadOnly) || !ppd.open(QIODevice::WriteOnly))
        return false;
    QByteArray text = fixture.readAll();
    for (int option = 0; option < 600; ++option) {
        const QByteArray name = "DriverOption" + QByteArray::number(option);
        text += "*OpenUI *" + name + "/Option: PickOne\n*Default" + name + ": Choice0\n";
        for (int choice = 0; choice < 4; ++choice) {
            const QByteArray number = QByteArray::number(choice);
            text += '*' + name + " Choice" + number + "/Choice " + number + ": \"<</cupsInteger1 " +
                    number + ">>setpagedevice\"\n";
        }
        text += "*CloseUI: *" + name + '\n';
    }
    return ppd.write(text) == text.size();
}

enum class QueuePpdSize
{
    Fixture,    // the fixture queue's own PPD, 2 KB
    DriverSize, // a printer driver's PPD, some 200 KB
};

// The folder of one run: the job, the store and the queue's PPD, with the
// environment the printing system gives a filter.
struct Job
{
    explicit Job(QueuePpdSize size)
    {
        ready = writeOnePageJob(input()) && putBalanceInForce(dir.path());
        QString ppd = QStringLiteral(QUILL_FIXTURES "/cups/lumen7000.ppd");
        if (size == QueuePpdSize::DriverSize) {
            ppd = dir.filePath(QStringLiteral("driver.ppd"));
            ready = ready && writeDriverSizePpd(ppd);
        }
        setenv("QUILLMERE_REGISTRY_DIR", (dir.path() + "/registry").toLocal8Bit().constData(), 1);
        setenv("PPD", ppd.toLocal8Bit().constData(), 1);
        setenv("PRINTER", "Lumen", 1);
    }
    QString input() const { return dir.filePath(QStringLiteral("job.ras")); }

    QTemporaryDir dir;
    bool ready = false;
};

// Runs `program` as a filter over the job and returns the processor time it
// took, in seconds; negative when it could not run or failed.
double runFilter(const char* program, const Job& job)
{
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, job.input().toLocal8Bit().constData(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(program),
                    const_cast<char*>("7"),
                    const_cast<char*>("ana"),
                    const_cast<char*>("banco"),
                    const_cast<char*>("1"),
                    const_cast<char*>(""),
                    nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program, &files, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0)
        return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The range argument is the QueuePpdSize.
void measure(benchmark::State& state, const char* program)
{
    const Job job(QueuePpdSize(state.range(0)));
    if (!job.ready || access(program, X_OK) != 0) {
        state.SkipWithError("the job or the program is missing");
        return;
    }
    for (auto _ : state) {
        const double seconds = runFilter(program, job);
        if (seconds < 0) {
            state.SkipWithError("the filter failed");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_CorrectionFilterOnePageJob(benchmark::State& state)
{
    measure(state, QUILLMERE_CORRECT);
}
BENCHMARK(BM_CorrectionFilterOnePageJob)
    ->Arg(int(QueuePpdSize::Fixture))
    ->Arg(int(QueuePpdSize::DriverSize))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_RasterToPwgOnePageJob(benchmark::State& state)
{
    measure(state, kRasterToPwg);
}
BENCHMARK(BM_RasterToPwgOnePageJob)
    ->Arg(int(QueuePpdSize::Fixture))
    ->Arg(int(QueuePpdSize::DriverSize))
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
