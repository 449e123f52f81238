/*
 * Runs the apply command: run parses the options, answers help or version, finds the correction
 * tables, writes any requested exports, then corrects the picture arguments. tables() must run
 * before exportFiles, since it sets m_source, which the export titles use. The picture arguments
 * become (input, output) pairs through pairs, and correctAll hands these to worker threads. Each
 * worker calls the static correct, which collects its messages in an Outcome instead of writing to
 * the shared error stream. The main thread prints the outcomes in the order given, so lines about
 * different pictures never interleave.
 */
#include "apply/apply_command.h"

#include "apply/correction_export.h"
#include "apply/hald_export.h"
#include "apply/picture_correction.h"
#include "apply/picture_file.h"
#include "apply/picture_stream.h"
#include "correction/correction_lookup.h"
#include "platform/file_registry_store.h"
#include "platform/file_replacer.h"
#include "printer/printer_pairs.h"
#include "printer/supported_driver_list.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <new>
#include <set>
#include <thread>

namespace fs = std::filesystem;

namespace {

// The prefix of every error line, and the name in the hint and version output.
constexpr const char* kProgram = "quillmere-apply";
// Enough of a file's start to tell the formats apart.
constexpr std::size_t kSignatureBytes = 8;

QString pathText(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// Newlines become blanks, then simplified() collapses runs of whitespace and trims the ends, so
// stored text with line breaks still makes a single error line.
std::string oneLine(QString text)
{
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.simplified().toStdString();
}

// The maker word of the supported models, and the blank after it.
QString makerWord()
{
    // tables() uses this to tell whether a model name was typed in the listed form, maker word
    // first.
    return QString::fromLatin1(SupportedDriverList::MakerWord.data(),
                               qsizetype(SupportedDriverList::MakerWord.size())) +
           QLatin1Char(' ');
}

// Why a given gray balance file cannot be used, in words for the command.
std::string fileProblem(CorrectionProblem problem)
{
    // Any other problem, NotInForce among them, gets the generic wording.
    switch (problem) {
    case CorrectionProblem::FileMissing:
        return "cannot be opened (E0001)";
    case CorrectionProblem::WrongSize:
        return "is not a gray balance file: it is not 4864 bytes long or cannot be read (E0101)";
    case CorrectionProblem::WrongVersion:
        return "is a gray balance file of another version, without final tables (E1002)";
    default:
        return "cannot be used";
    }
}

// Reads up to kSignatureBytes bytes for format detection; a shorter file leaves the rest zero,
// because `start` is value-initialised.
std::array<std::uint8_t, kSignatureBytes> startOf(const std::string& path, bool& opened)
{
    std::array<std::uint8_t, kSignatureBytes> start{};
    std::ifstream file(path, std::ios::binary);
    // A folder or other non-regular path counts as not opened even when the stream opened, so it
    // is reported as "cannot be opened".
    opened = file.is_open() && fs::is_regular_file(path);
    if (opened)
        file.read(reinterpret_cast<char*>(start.data()), std::streamsize(start.size()));
    return start;
}

// The endings a result of `format` may have.
bool endingFits(PictureFormat format, const std::string& path)
{
    // Lower-cased before comparing, so "PHOTO.PNG" fits Png and "x.TIFF" fits Tiff.
    std::string ending = fs::path(path).extension().string();
    std::transform(ending.begin(), ending.end(), ending.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    switch (format) {
    case PictureFormat::Png:
        return ending == ".png";
    case PictureFormat::Tiff:
        return ending == ".tif" || ending == ".tiff";
    case PictureFormat::Jpeg:
        return ending == ".jpg" || ending == ".jpeg" || ending == ".jpe";
    case PictureFormat::Unknown:
        break;
    }
    // Unknown fits no ending; correct refuses Unknown before it asks.
    return false;
}

bool samePlace(const std::string& a, const std::string& b)
{
    std::error_code error;
    // True only when both paths exist and name the same file; an output that does not exist yet
    // gives false, through either the result or `error`.
    return fs::equivalent(a, b, error) && !error;
}

} // namespace

ApplyCommand::ApplyCommand(std::vector<std::string> arguments, std::ostream& out, std::ostream& err,
                           bool progress)
    : m_arguments(std::move(arguments)), m_out(out), m_err(err), m_progress(progress)
{
}

// Returns kBadUsage for a bad command line, kDone when everything asked for succeeded, and kFailed
// otherwise.
int ApplyCommand::run()
{
    std::string error;
    // A parse error prints the reason and a pointer to --help, and nothing else runs.
    if (!ApplyOptions::parse(m_arguments, m_options, error)) {
        m_err << kProgram << ": " << error << "\nTry '" << kProgram << " --help'.\n";
        return kBadUsage;
    }
    if (m_options.help) {
        m_out << helpText();
        return kDone;
    }
    if (m_options.version) {
        m_out << kProgram << ' ' << QUILL_VERSION << '\n';
        return kDone;
    }
    // Without tables nothing can be exported or corrected; tables() has already printed why.
    const std::optional<CorrectionTables> found = tables();
    if (!found)
        return kFailed;
    const PictureCorrection correction(*found);
    // Exports run first, and a failed export does not stop the pictures; it only turns the exit
    // status to kFailed.
    bool done = exportFiles(found->tables(), correction);
    // checkWhole refuses a single picture, so a non-empty list here has at least an input and an
    // output, which pairs relies on.
    if (m_options.pictures.empty())
        return done ? kDone : kFailed;

    // pairs refuses the whole set before any picture is written, so a name clash leaves every
    // output untouched.
    std::vector<std::pair<std::string, std::string>> files;
    if (!pairs(files))
        return kFailed;
    const bool corrected = correctAll(files, correction);
    return done && corrected ? kDone : kFailed;
}

bool ApplyCommand::correctAll(const std::vector<std::pair<std::string, std::string>>& files,
                              const PictureCorrection& correction)
{
    // One picture takes both cores for itself; several go two at a time,
    // each on one, and are reported in the order given as each is done.
    const bool alone = files.size() == 1;
    // One slot per picture, filled by whichever worker finishes it; an empty optional means not
    // done yet.
    std::vector<std::optional<Outcome>> outcomes(files.size());
    std::mutex mutex;
    std::condition_variable finished;
    // Each worker fetch-and-increments this counter to claim an index, so every picture is claimed
    // exactly once and no lock is needed to hand out work.
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i; (i = next++) < files.size();) {
            Outcome outcome = correct(files[i].first, files[i].second, correction, alone);
            // Only the store and the notification are under the lock; the correction itself runs
            // unlocked, in parallel.
            std::lock_guard lock(mutex);
            outcomes[i] = std::move(outcome);
            finished.notify_all();
        }
    };
    // The jthreads join when this vector is destroyed; by then the loop below has waited for every
    // slot, so each worker has already left its loop.
    std::vector<std::jthread> workers;
    // Never more workers than pictures: one picture gets a single worker, and correct is told it
    // may use both cores.
    for (std::size_t w = 0; w < std::min(kPicturesAtOnce, files.size()); ++w)
        workers.emplace_back(work);
    bool done = true;
    // Reports strictly in the given order: if the second of two pictures finishes first, nothing
    // is printed until the first one is done.
    for (std::size_t i = 0; i < files.size(); ++i) {
        Outcome outcome;
        {
            std::unique_lock lock(mutex);
            // The predicate skips spurious wakeups and the notifications sent for other slots.
            finished.wait(lock, [&] { return outcomes[i].has_value(); });
            outcome = std::move(*outcomes[i]);
        }
        // Flushed so that a picture's error lines come out before its progress line on m_out.
        m_err << outcome.messages << std::flush;
        done = done && outcome.corrected;
        // One line per picture, e.g. "[2/3] a.png -> out/a.png", or "[2/3] a.png: not corrected".
        if (m_progress)
            m_out << '[' << i + 1 << '/' << files.size() << "] " << files[i].first
                  << (outcome.corrected ? " -> " + files[i].second : std::string(": not corrected"))
                  << std::endl;
    }
    return done;
}

// Returns the tables or an empty optional, having printed the reason; it also sets m_source in
// every case that reaches a lookup.
std::optional<CorrectionTables> ApplyCommand::tables()
{
    FileRegistryStore store;
    const CorrectionLookup lookup(store);
    // With --file, a file that cannot be used is reported under its own name, and the empty tables
    // still go back to run, which then stops.
    if (!m_options.balanceFile.empty()) {
        const CorrectionInForce found = lookup.forFile(pathText(m_options.balanceFile));
        if (!found.tables)
            fail(m_options.balanceFile, fileProblem(found.problem));
        m_source = m_options.balanceFile;
        return found.tables;
    }
    // The model as its folder is named ("Lumen 7000"), or as the program
    // lists it, maker word first ("NALVO Lumen 7000", "Estudio P900").
    const QString name = QString::fromStdString(m_options.model).trimmed();
    QString model = name;
    // First the name exactly as typed, trimmed of surrounding blanks.
    CorrectionInForce found = lookup.forModel(model);
    // The shorter name from ModelPart is tried only when the full name found nothing and that part
    // is not empty.
    if (found.problem == CorrectionProblem::NotInForce && !ModelPart(name).isEmpty()) {
        CorrectionInForce listed = lookup.forModel(ModelPart(name));
        // The shorter name wins when it finds anything, tables or a problem, or when the name
        // began with the maker word; otherwise the original name and its NotInForce result stand,
        // so the message names what was typed.
        if (listed.problem != CorrectionProblem::NotInForce || name.startsWith(makerWord())) {
            model = ModelPart(name);
            found = std::move(listed);
        }
    }
    // The found file's path, encoded back to local bytes, later gives the export titles their file
    // name.
    m_source = QFile::encodeName(found.path).toStdString();
    // These messages have no file prefix as fail() gives; the text, code and path come from the
    // lookup.
    if (found.problem == CorrectionProblem::NotInForce) {
        m_err << kProgram << ": "
              << oneLine(QStringLiteral("No gray balance is in force for %1.").arg(model)) << '\n';
    } else if (!found.tables) {
        // The text the program stored for the printer driver, as the filter
        // reports it.
        const QString text = found.errorText.isEmpty()
                                 ? QStringLiteral("The gray balance file cannot be used.")
                                 : found.errorText;
        // Reads like "text (code: path)", with the stored text or a generic one when none was
        // stored.
        m_err << kProgram << ": "
              << oneLine(QStringLiteral("%1 (%2: %3)").arg(text, found.errorCode, found.path))
              << '\n';
    }
    return found.tables;
}

// Passes the string's bytes to FileReplacer as a span over the string, without copying them.
bool ApplyCommand::writeFile(const std::string& path, const std::string& text)
{
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                              text.size());
    if (FileReplacer::replace(pathText(path), bytes))
        return true;
    // The reason is built from errno as soon as replace returns false, before anything else can
    // change errno.
    fail(path, std::string("cannot be written (") + std::strerror(errno) + ")");
    return false;
}

bool ApplyCommand::exportFiles(const ChannelTables& tables, const PictureCorrection& correction)
{
    // Only the file name goes into titles, e.g. a path ending in Lumen.ton gives the title "Gray
    // balance Lumen.ton".
    const std::string name = fs::path(m_source).filename().string();
    bool done = true;
    // Each export is tried even after an earlier one failed: the call comes before `&& done`, so
    // short-circuiting never skips a write.
    if (!m_options.calPath.empty())
        done = writeFile(m_options.calPath,
                         CorrectionExport::calText(tables, "Gray balance " + name)) &&
               done;
    if (!m_options.cubePath.empty()) {
        // cubeSize 0 means --size was not given; checkWhole already keeps --size away from
        // --cube-1d, which ignores it.
        const int size =
            m_options.cubeSize ? m_options.cubeSize : CorrectionExport::kDefaultCubeSize;
        const std::string title = "Gray balance " + name;
        done =
            writeFile(m_options.cubePath, m_options.cubeOneDimensional
                                              ? CorrectionExport::cube1dText(tables, title)
                                              : CorrectionExport::cubeText(tables, size, title)) &&
            done;
    }
    if (!m_options.haldPath.empty()) {
        const int level = m_options.haldLevel ? m_options.haldLevel : HaldExport::kDefaultLevel;
        std::string reason;
        // The HaldCLUT is written through a callback into the replacer's stream; returning false
        // when HaldExport gives a reason keeps the result from being put in place.
        const bool written =
            FileReplacer::replace(pathText(m_options.haldPath), [&](std::FILE* out) {
                reason = HaldExport::write(correction, level, out);
                return reason.empty();
            });
        // A non-empty reason is HaldExport's own; an empty one means the replacer itself failed,
        // and errno says why.
        if (!written) {
            fail(m_options.haldPath,
                 reason.empty() ? std::string("cannot be written (") + std::strerror(errno) + ")"
                                : reason);
            done = false;
        }
    }
    return done;
}

bool ApplyCommand::pairs(std::vector<std::pair<std::string, std::string>>& out)
{
    const std::vector<std::string>& names = m_options.pictures;
    // `names` is not empty here, since run calls this only when pictures were given.
    const std::string& last = names.back();
    // A plain IN OUT pair only when OUT is not a folder; "a.png out" with a folder named out falls
    // through and gives out/a.png.
    if (names.size() == 2 && !fs::is_directory(last)) {
        out.emplace_back(names[0], last);
        return true;
    }
    // With three or more names the last one must be a folder.
    if (!fs::is_directory(last)) {
        fail(last, "is not a folder: several pictures are written into a folder");
        return false;
    }
    // Two pictures of the same name from different folders would end as one
    // file; neither is written rather than one silently lost.
    std::set<std::string> taken;
    // Every name but the last is an input, and its output is the folder plus its file name:
    // "x/a.png y/a.png out" gives out/a.png twice and is refused at the second.
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        const std::string result = (fs::path(last) / fs::path(names[i]).filename()).string();
        if (!taken.insert(result).second) {
            fail(names[i],
                 "has the name of another picture given; both would be written to " + result);
            return false;
        }
        out.emplace_back(names[i], result);
    }
    return true;
}

// Runs on worker threads, so it touches no member state; everything it has to say goes into the
// returned Outcome.
ApplyCommand::Outcome ApplyCommand::correct(const std::string& in, const std::string& out,
                                            const PictureCorrection& correction, bool bothCores)
{
    Outcome outcome;
    // This local fail hides the member one: it appends to outcome.messages instead of writing to
    // m_err, and returns the outcome so each check can return at once.
    const auto fail = [&](const std::string& file, const std::string& reason) {
        outcome.messages += std::string(kProgram) + ": " + file + ": " + reason + '\n';
        return outcome;
    };
    bool opened = false;
    // The format comes from the file's first bytes, not from its name.
    const auto start = startOf(in, opened);
    if (!opened)
        return fail(in, "cannot be opened");
    // Checked before the format, so an input given as its own output is refused whatever it holds;
    // it can match only when OUT already exists.
    if (samePlace(in, out))
        return fail(in, "would be written over; give the corrected picture another name or folder");
    const PictureFormat format = PictureFile::formatOf(start);
    if (format == PictureFormat::Unknown)
        return fail(in, "is not a PNG, TIFF or JPEG picture");
    // The ending must fit the detected format: a PNG named photo.jpg must be written to a .png
    // output.
    if (!endingFits(format, out))
        return fail(out, std::string("must have the ending of a ") + PictureFile::nameOf(format) +
                             " file: the corrected picture keeps the format of " + in);
    try {
        // forFormat is asked only with a known format, since Unknown was refused above.
        const std::unique_ptr<PictureFile> picture = PictureFile::forFormat(format);
        // open gives an empty string on success and otherwise the reason, which is reported
        // against the input.
        std::string reason = picture->open(in);
        if (!reason.empty())
            return fail(in, reason);
        // The rows go straight into the hidden file that then takes OUT's
        // place.
        PictureStream::Fault fault;
        // The callback returns false when the stream reports a fault, and `fault` keeps that fault
        // for after replace returns.
        const bool written = FileReplacer::replace(pathText(out), [&](std::FILE* stream) {
            fault = PictureStream::run(*picture, correction, stream, bothCores);
            return fault.reason.empty();
        });
        // The picture's warnings are kept even when the correction later fails, and they come
        // before the failure line.
        for (const std::string& warning : picture->warnings())
            outcome.messages += std::string(kProgram) + ": " + in + ": " + warning + '\n';
        // fault.reading tells whether the input or the output is named in the message.
        if (!fault.reason.empty())
            return fail(fault.reading ? in : out, fault.reason);
        // Reached only when the stream had no fault, so the failure was in replacing the file, and
        // errno explains it.
        if (!written)
            return fail(out, std::string("cannot be written (") + std::strerror(errno) + ")");
    } catch (const std::bad_alloc&) {
        // Only running out of memory is caught here, reported as a picture too large; other
        // exceptions are not caught in this function.
        return fail(in, Pixels::kTooLarge);
    }
    outcome.corrected = true;
    return outcome;
}

// Writes straight to m_err, so it serves the calls made from run; correct, on worker threads,
// collects through its own lambda instead.
void ApplyCommand::fail(const std::string& file, const std::string& reason)
{
    m_err << kProgram << ": " << file << ": " << reason << '\n';
}

std::string ApplyCommand::helpText()
{
    // What --help prints; the program name is written out in full here, not taken from kProgram.
    return R"(Usage: quillmere-apply (--model MODEL | --file FILE.ton) IN OUT
       quillmere-apply (--model MODEL | --file FILE.ton) IN... OUTDIR
       quillmere-apply (--model MODEL | --file FILE.ton) --export-cal OUT.cal
       quillmere-apply (--model MODEL | --file FILE.ton) --export-cube OUT.cube
                       [--size N | --cube-1d]
       quillmere-apply (--model MODEL | --file FILE.ton) --export-hald OUT.png [--level N]

Applies the final correction tables of a gray balance to pictures, as the
printer's filter applies them to every print, or writes them for other tools.

  --model MODEL           the gray balance in force for the printer model MODEL,
                          named as its folder ("Lumen 7000") or as the program
                          lists it ("NALVO Lumen 7000"), found in the settings
                          as the filter quillmere-correct finds it
  --file FILE.ton         the gray balance file FILE.ton, in force or not
  --export-cal OUT.cal    writes the three tables as an ArgyllCMS calibration
                          file (for cctiff, applycal)
  --export-cube OUT.cube  writes them as a 3D lookup table (.cube) for photo
                          editors and colour tools
  --size N                points along each side of the cube, 2 to 129
                          (default 65)
  --cube-1d               writes the cube as a 1D table of the 256 entries
                          (LUT_1D_SIZE), exact, for tools that take curves
  --export-hald OUT.png   writes them as a HaldCLUT picture (16-bit PNG) for
                          photo editors that take one
  --level N               the HaldCLUT's level, 2 to 16 (default 8: a 512 x 512
                          picture, 64 points a side)
  --help                  shows this text
  --version               shows the version

Pictures: PNG and TIFF (in strips or tiles) with 8 or 16 bits per sample, and
JPEG; RGB or gray. They are read, corrected and written a band of rows at a
time, so a picture of any size takes little memory.
A gray picture comes out RGB, each channel through its own table. An 8-bit
level takes the table entry at that level; a 16-bit value lies between two
neighbouring entries of the 256-entry tables and is interpolated linearly
between them. The ICC profile, the resolution and the orientation are kept,
other metadata as far as the format allows; a JPEG is compressed again with
its own quantization tables. The result has the format of its picture, so
OUT takes that format's ending. Each result is written to a temporary file
and then renamed, so OUT is never left half written, and IN is never changed.
Several pictures go into the folder OUTDIR under their own names, two at a
time, with one progress line each, in the order given, when the output is a
terminal.

The settings are read from the folder in QUILLMERE_REGISTRY_DIR, or from
/var/lib/quillmere/registry. The exit status is 0 when everything was done,
1 when a file could not be done (each says why in one line) and 2 for a
command line that makes no command.
)";
}
