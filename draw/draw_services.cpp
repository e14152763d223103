// The drawing code's hooks into the application.
#include "draw/draw_services.h"

namespace {
// Holds a copy of the installed hooks and forwards calls to them; a null hook yields 0 or draws
// nothing.
Draw_Services installed;
}  // namespace

void Install_Draw_Services(const Draw_Services& services) { installed = services; }

int Draw_News_Page_Active() { return installed.news_page_active ? installed.news_page_active() : 0; }

void Draw_Over_Page_Background(DC_HANDLE dc) {
    if (installed.draw_over_page_background)
        installed.draw_over_page_background(dc);
}
