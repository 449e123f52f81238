#pragma once

// quillmere-apply: the final correction tables of a gray balance - the one
// in force for a printer model, found as the printer's filter finds it, or
// a given gray balance file - applied to picture files, or exported for
// other colour tools (see ApplyOptions for the command line, PictureFile for
// the formats). Every file is written to a temporary beside it and renamed
// into place, so a result is either absent, the old file or the whole new
// one; the pictures read are never written. A fault is one line on the error
// stream naming the file; the other files are still done. Pictures are
// streamed (see PictureStream); several are worked two at a time, and what
// is said about them comes in the order they were given.

#include "apply/apply_options.h"
#include "correction/correction_tables.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

class ApplyCommand
{
public:
    static constexpr int kDone = 0;
    static constexpr int kFailed = 1;   // a file could not be done
    static constexpr int kBadUsage = 2; // the command line makes no command

    // `arguments` without the program's name; `progress` turns on one line
    // on `out` per picture done.
    ApplyCommand(std::vector<std::string> arguments, std::ostream& out, std::ostream& err,
                 bool progress);

    int run();

    static std::string helpText();

private:
    std::optional<CorrectionTables> tables();
    [[nodiscard]] bool writeFile(const std::string& path, const std::string& text);
    [[nodiscard]] bool exportFiles(const ChannelTables& tables,
                                   const class PictureCorrection& correction);
    // The (input, output) pairs the picture arguments name; false, with the
    // fault said, when they name none.
    [[nodiscard]] bool pairs(std::vector<std::pair<std::string, std::string>>& out);
    // What became of one picture: whether it was corrected, and the lines
    // said about it on the error stream.
    struct Outcome
    {
        bool corrected = false;
        std::string messages;
    };
    // Pictures worked at once: one a core on the machine this is made for.
    static constexpr std::size_t kPicturesAtOnce = 2;

    [[nodiscard]] bool correctAll(const std::vector<std::pair<std::string, std::string>>& files,
                                  const class PictureCorrection& correction);
    // Safe to run on several threads at once.
    static Outcome correct(const std::string& in, const std::string& out,
                           const class PictureCorrection& correction, bool bothCores);
    void fail(const std::string& file, const std::string& reason);

    std::vector<std::string> m_arguments;
    ApplyOptions m_options;
    std::ostream& m_out;
    std::ostream& m_err;
    bool m_progress;
    std::string m_source; // the gray balance file, for the exports' titles
};
