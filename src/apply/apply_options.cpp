/*
 * Turns the argument list into ApplyOptions in two passes: parse walks the arguments once, and
 * checkWhole then tests the combination as a whole. parse sends the string options to their
 * fields, numbers through parseNumber, sets the flags directly, and puts everything that is not an
 * option into pictures. takeValue accepts both forms of a value, joined with "=" or as the next
 * argument. The first error stops parsing and leaves a one-line message in `error`.
 */
#include "apply/apply_options.h"

#include "apply/correction_export.h"
#include "apply/hald_export.h"

#include <charconv>

namespace {

// Takes the value of option `name` from `value` (joined with "=") or from
// the next argument.
bool takeValue(const std::vector<std::string>& arguments, std::size_t& i, const std::string& name,
               const std::string* joined, std::string& value, std::string& error)
{
    // A joined value is taken even when empty, and is refused just below.
    if (joined) {
        value = *joined;
    } else if (i + 1 < arguments.size()) {
        // Consumes the next argument by advancing the caller's index, so the loop skips it; it is
        // taken even if it starts with '-', so "--model -x" names the model "-x".
        value = arguments[++i];
    } else {
        error = name + " needs a value";
        return false;
    }
    // Both "--model=" and "--model ''" are refused here.
    if (value.empty()) {
        error = name + " needs a value";
        return false;
    }
    return true;
}

// A whole number from `smallest` to `largest` as the value of option `name`.
bool parseNumber(const std::string& name, const std::string& text, int smallest, int largest,
                 int& number, std::string& error)
{
    // from_chars must use the whole text: "65x" stops early, and " 65" or "+65" fail outright,
    // since it takes no leading blank or plus sign.
    const char* end = text.data() + text.size();
    const auto [stop, problem] = std::from_chars(text.data(), end, number);
    // A value too large for int gives a non-zero errc, and a value outside the bounds fails after
    // parsing; both get the same message.
    if (problem == std::errc() && stop == end && number >= smallest && number <= largest)
        return true;
    error = name + " takes a whole number from " + std::to_string(smallest) + " to " +
            std::to_string(largest) + ", not " + text;
    return false;
}

bool checkWhole(const ApplyOptions& options, std::string& error)
{
    // --help and --version skip every other check, so "--help" alone is a complete command.
    if (options.help || options.version)
        return true;
    // Exactly one of --model and --file: neither and both are refused alike.
    if (options.model.empty() == options.balanceFile.empty()) {
        error = "name the gray balance with either --model MODEL or --file FILE.ton";
        return false;
    }
    // 0 can only mean "not given", because parseNumber accepts nothing below kSmallestCube, which
    // is 2.
    if (options.cubeSize != 0 && options.cubePath.empty()) {
        error = "--size goes with --export-cube";
        return false;
    }
    if (options.cubeOneDimensional && options.cubePath.empty()) {
        error = "--cube-1d goes with --export-cube";
        return false;
    }
    if (options.cubeOneDimensional && options.cubeSize != 0) {
        error = "--size sets the points of a 3D cube; the 1D cube holds the 256 entries of the "
                "tables";
        return false;
    }
    if (options.haldLevel != 0 && options.haldPath.empty()) {
        error = "--level goes with --export-hald";
        return false;
    }
    // One picture has nowhere to go; an empty list is fine only when an export is asked for.
    if (options.pictures.size() == 1) {
        error = "a picture needs the file or folder to write the result to";
        return false;
    }
    if (options.pictures.empty() && options.calPath.empty() && options.cubePath.empty() &&
        options.haldPath.empty()) {
        error = "nothing to do: give pictures, --export-cal, --export-cube or --export-hald";
        return false;
    }
    return true;
}

} // namespace

bool ApplyOptions::parse(const std::vector<std::string>& arguments, ApplyOptions& options,
                         std::string& error)
{
    // Starts from defaults, so nothing is left over from an earlier parse into the same object.
    options = ApplyOptions{};
    bool onlyFiles = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Anything after "--", a lone "-", a one-character word and any word not starting with '-'
        // is a picture name, so a file named "-x.png" can follow "--".
        if (onlyFiles || argument.size() < 2 || argument[0] != '-' || argument == "-") {
            options.pictures.push_back(argument);
            continue;
        }
        if (argument == "--") {
            onlyFiles = true;
            continue;
        }
        // Split at the first '=': "--size=65" gives name "--size" and value "65", and
        // "--model=a=b" gives value "a=b".
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const std::string joinedText =
            equals == std::string::npos ? std::string() : argument.substr(equals + 1);
        // A null pointer means no '=' was written, so the value comes from the next argument;
        // "--size=" gives an empty value, which takeValue refuses.
        const std::string* joined = equals == std::string::npos ? nullptr : &joinedText;
        std::string* target = name == "--model"         ? &options.model
                              : name == "--file"        ? &options.balanceFile
                              : name == "--export-cal"  ? &options.calPath
                              : name == "--export-cube" ? &options.cubePath
                              : name == "--export-hald" ? &options.haldPath
                                                        : nullptr;
        if (target) {
            // Each string option may be given once; --size and --level given again take the last
            // value.
            if (!target->empty()) {
                error = name + " is given twice";
                return false;
            }
            if (!takeValue(arguments, i, name, joined, *target, error))
                return false;
        } else if (name == "--size") {
            std::string value;
            if (!takeValue(arguments, i, name, joined, value, error) ||
                !parseNumber(name, value, CorrectionExport::kSmallestCube,
                             CorrectionExport::kLargestCube, options.cubeSize, error))
                return false;
        } else if (name == "--level") {
            std::string value;
            if (!takeValue(arguments, i, name, joined, value, error) ||
                !parseNumber(name, value, HaldExport::kSmallestLevel, HaldExport::kLargestLevel,
                             options.haldLevel, error))
                return false;
        } else if (name == "--cube-1d" && !joined) {
            options.cubeOneDimensional = true;
        } else if ((name == "--help" || name == "-h") && !joined) {
            options.help = true;
        } else if (name == "--version" && !joined) {
            options.version = true;
        } else {
            error = "unknown option " + argument;
            return false;
        }
    }
    // Only a fully read command line reaches the checks on the combination.
    return checkWhole(options, error);
}
