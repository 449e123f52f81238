#pragma once

// Whether a command's standard output goes to a person at a terminal rather
// than to a file or a pipe, which is when progress lines are worth writing.

bool standardOutputIsTerminal();
