// The machine's facts for the log header: uname and os-release for the system, Qt for
// the toolkit and the screen.
#include "platform/system_info.h"

#include <sys/utsname.h>

#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {
// The value of NAME="..." in /etc/os-release, without quotes.
void Read_Distribution_Name(char* out, int size) {
    out[0] = 0;
    FILE* f = std::fopen("/etc/os-release", "r");
    if (!f)
        return;
    char line[512];
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, "PRETTY_NAME=", 12) != 0)
            continue;
        const char* v = line + 12;
        if (*v == '"')
            ++v;
        std::snprintf(out, (size_t)size, "%s", v);
        size_t n = std::strlen(out);
        while (n > 0 && (out[n - 1] == '\n' || out[n - 1] == '"'))
            out[--n] = 0;
        break;
    }
    std::fclose(f);
}
}  // namespace

SYSTEM_VERSION Get_System_Version() {
    SYSTEM_VERSION v{};
    struct utsname name;
    if (uname(&name) == 0) {
        v.platform_id = 2;
        std::sscanf(name.release, "%d.%d.%d", &v.major, &v.minor, &v.build);
    }
    Read_Distribution_Name(v.service_pack, (int)sizeof v.service_pack);
    return v;
}

uint32_t Get_Toolkit_Version() {
    int major = 0, minor = 0;
    if (std::sscanf(qVersion(), "%d.%d", &major, &minor) != 2)
        return 0;
    return ((uint32_t)(minor & 0xFFFF) << 16) | (uint32_t)(major & 0xFFFF);
}

SCREEN_CAPABILITIES Get_Screen_Capabilities() {
    SCREEN_CAPABILITIES c{};
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return c;
    c.width_mm = (int)std::lround(screen->physicalSize().width());
    c.height_mm = (int)std::lround(screen->physicalSize().height());
    c.width = screen->geometry().width();
    c.height = screen->geometry().height();
    c.bits_per_pixel = screen->depth();
    c.dpi_x = (int)std::lround(screen->logicalDotsPerInchX());
    c.dpi_y = (int)std::lround(screen->logicalDotsPerInchY());
    c.refresh_rate = (int)std::lround(screen->refreshRate());
    return c;
}
