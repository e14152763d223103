// The toolkit's version and the primary screen, from Qt.
#include "platform/window/screen_info.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtGlobal>
#include <cmath>
#include <cstdio>

uint32_t Get_Toolkit_Version() {
    int major = 0, minor = 0;
    // Only the first two numbers are read, so a patch number or suffix after them does no harm.
    if (std::sscanf(qVersion(), "%d.%d", &major, &minor) != 2)
        return 0;
    // Version 6.5 gives 0x00050006: the minor number in the high half, the major in the low.
    return ((uint32_t)(minor & 0xFFFF) << 16) | (uint32_t)(major & 0xFFFF);
}

SCREEN_CAPABILITIES Get_Screen_Capabilities() {
    SCREEN_CAPABILITIES c{};
    QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen all fields keep the 0 they were initialised with.
    if (!screen)
        return c;
    // Qt gives fractions here. Rounding makes 527.9 mm 528, where a plain cast would give 527.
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
