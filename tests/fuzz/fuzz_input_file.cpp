/*
 * Gives a fuzz process one private folder from mkdtemp, under TMPDIR or /tmp when that is unset or
 * empty, with a file path in it that each write refills; the destructor unlinks the file before
 * removing the now-empty folder.
 */
#include "fuzz/fuzz_input_file.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

FuzzInputFile::FuzzInputFile(const std::string& name)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/quill-fuzz-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror("fuzz input folder");
        std::abort();
    }
    m_folder = pattern;
    m_path = m_folder + "/" + name;
}

FuzzInputFile::~FuzzInputFile()
{
    ::unlink(m_path.c_str());
    ::rmdir(m_folder.c_str());
}

void FuzzInputFile::write(const std::uint8_t* data, std::size_t size)
{
    const int fd = ::open(m_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    std::size_t done = 0;
    while (fd >= 0 && done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        // A zero or failed write ends the loop short, so the check below aborts rather than
        // spinning forever.
        if (n <= 0)
            break;
        done += std::size_t(n);
    }
    if (fd < 0 || ::close(fd) != 0 || done != size) {
        std::perror("fuzz input file");
        std::abort();
    }
}
