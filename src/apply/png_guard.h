#pragma once

// How the command meets libpng's faults: libpng reports one by calling the
// error function and never returning; the message is kept in the string
// given as the error pointer and a long jump goes back to the guarded call.

#include <csetjmp>
#include <png.h>
#include <string>

inline void pngError(png_structp png, png_const_charp message)
{
    auto* reason = static_cast<std::string*>(png_get_error_ptr(png));
    *reason = message;
    png_longjmp(png, 1);
}

inline void pngWarning(png_structp, png_const_charp) {}

// Runs one step of libpng that may fail. The step must own no object with a
// destructor: a fault leaves it by a long jump.
template <typename Step> bool pngGuarded(png_structp png, Step&& step)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    step();
    return true;
}
