/*
 * Writes why the program refused to start to standard error, flushed at once.
 */
#include "app/start_refusal.h"

#include <cstdio>

void StartRefusal::report(const QString& why)
{
    std::fprintf(stderr, "quillmere: %s\n", why.toLocal8Bit().constData());
    std::fflush(stderr);
}
