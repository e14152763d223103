// What the log's header says about the machine: the system's version, the toolkit's
// version and the screen's capabilities.
#pragma once
#include <cstdint>

struct SYSTEM_VERSION {
    int platform_id;        // 2: the only kind of system the program runs on
    int major;              // the kernel's release numbers
    int minor;
    int build;
    char service_pack[128]; // the distribution's name
};
// Zeros and an empty name when the system does not say.
SYSTEM_VERSION Get_System_Version();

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
