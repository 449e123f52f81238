#include "desktop/font_config_preload.h"

#include <fontconfig/fontconfig.h>

FontConfigPreload::FontConfigPreload() : m_loading([] { static_cast<void>(FcInit()); }) {}

FontConfigPreload::~FontConfigPreload()
{
    finish();
}

void FontConfigPreload::finish()
{
    if (m_loading.joinable())
        m_loading.join();
}
