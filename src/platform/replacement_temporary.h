#pragma once

// The hidden temporary file that a replacement writes before it takes the
// target's place: ".<name>.XXXXXX" beside the target, held under an exclusive
// flock for as long as its writer lives. The lock tells a live writer's
// temporary from one that a killed writer left behind (the system drops the
// lock with the process), so every replacement can first sweep away the
// leftovers of earlier ones without touching a temporary still in use.
// Writing the bytes and renaming are left to FileReplacer.

#include <string>

class ReplacementTemporary
{
public:
    // Creates and locks a new temporary beside `target`, the path of the file
    // itself (not of a link to it); isOpen() tells whether that worked.
    explicit ReplacementTemporary(const std::string& target);
    // Closes the descriptor, which releases the lock, and removes the file
    // unless it has taken the target's place.
    ~ReplacementTemporary();
    ReplacementTemporary(const ReplacementTemporary&) = delete;
    ReplacementTemporary& operator=(const ReplacementTemporary&) = delete;

    bool isOpen() const { return m_descriptor >= 0; }
    int descriptor() const { return m_descriptor; }
    const std::string& path() const { return m_path; }
    // The folder of the temporary and of the target.
    const std::string& folder() const { return m_folder; }

    // The file now is the target: nothing is left to remove.
    void placed() { m_placed = true; }

    // Removes every temporary of `target` whose writer is gone. Other hidden
    // files, and temporaries of other files, stay.
    static void removeAbandoned(const std::string& target);

private:
    std::string m_folder;
    std::string m_path;
    int m_descriptor = -1;
    bool m_placed = false;
};
