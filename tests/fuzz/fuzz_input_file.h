#pragma once

// The file a fuzz target hands to a parser that reads from a path: each input
// is written whole to one file with a fixed name in a private folder, made
// once per process and removed at its end. Parsing it is the target's job.

#include <cstddef>
#include <cstdint>
#include <string>

class FuzzInputFile
{
public:
    // `name` is the file's name inside the folder, e.g. "Fuzz.tct".
    explicit FuzzInputFile(const std::string& name);
    ~FuzzInputFile();
    FuzzInputFile(const FuzzInputFile&) = delete;
    FuzzInputFile& operator=(const FuzzInputFile&) = delete;

    // Makes the file hold exactly these bytes; aborts when it cannot, as a
    // run that silently tested nothing would be worse.
    void write(const std::uint8_t* data, std::size_t size);

    const std::string& folder() const { return m_folder; }
    const std::string& path() const { return m_path; }

private:
    std::string m_folder;
    std::string m_path;
};
