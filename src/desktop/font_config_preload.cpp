#include "desktop/font_config_preload.h"

#include <fontconfig/fontconfig.h>
#include <system_error>

FontConfigPreload::FontConfigPreload()
{
    // A process that cannot start a thread now still starts: Qt loads the
    // configuration itself, later.
    try {
        m_loading = std::thread([] { static_cast<void>(FcInit()); });
    } catch (const std::system_error&) {
    }
}

FontConfigPreload::~FontConfigPreload()
{
    finish();
}

void FontConfigPreload::finish()
{
    if (m_loading.joinable())
        m_loading.join();
}
