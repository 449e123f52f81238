#pragma once

// Fontconfig's configuration and font list, read on a thread of their own
// while the window system starts. The first text the program measures has
// to wait for them otherwise: some seventy configuration files parsed and
// the font caches mapped, one core's work while the other sits idle. Qt's
// font database asks fontconfig for its default configuration and finds it
// loaded. It leaves everything about fonts to fontconfig and Qt: a load that
// fails here is simply done again, and reported, by Qt's own.

#include <thread>

class FontConfigPreload
{
public:
    // Starts the load.
    FontConfigPreload();
    // Waits for it, if finish() has not.
    ~FontConfigPreload();

    FontConfigPreload(const FontConfigPreload&) = delete;
    FontConfigPreload& operator=(const FontConfigPreload&) = delete;

    // Waits until the configuration is loaded; call before the first text
    // is laid out, so that fontconfig is not asked for it twice at once.
    void finish();

private:
    std::thread m_loading;
};
