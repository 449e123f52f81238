#pragma once

// What a fuzz target holds its parser to beyond "no crash": a broken promise
// stops the run with the reason, as a sanitizer report would, so that the
// input is kept as a finding and its replay fails the tests.

#include <cstdio>
#include <cstdlib>

inline void fuzzCheck(bool holds, const char* promise)
{
    if (holds)
        return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}
