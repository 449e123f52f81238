#pragma once

// Says on standard error, in one line, why the program did not start: the
// message box tells the person at the screen, this line tells the terminal
// or the session log of whoever started it (a menu entry leaves no trace
// otherwise). Deciding to refuse, and the exit status, are the caller's.

#include <QString>

class StartRefusal
{
public:
    // Writes "quillmere: <why>" and a line break.
    static void report(const QString& why);
};
