// What the log's header says about the toolkit and the screen.
#pragma once
#include <cstdint>

// The toolkit's version packed as (minor << 16) | major; 0 when unknown.
uint32_t Get_Toolkit_Version();

// The screen as the drawing code may ask of it; 0 for what has no counterpart.
struct SCREEN_CAPABILITIES {
    int width_mm, height_mm;         // HORZSIZE, VERTSIZE
    int width, height;               // HORZRES, VERTRES (and the desktop's)
    int bits_per_pixel;
    int dpi_x, dpi_y;                // LOGPIXELSX, LOGPIXELSY
    int refresh_rate;                // VREFRESH
};
SCREEN_CAPABILITIES Get_Screen_Capabilities();
