// What the drawing code asks of the application above it: whether the page shown is a
// news page (which shares the window with the status bars), and what is drawn over every
// page background (the selected team's corner logo). The shell installs them at start-up
// with the league's services (Install_Game_Services); not installed, no page is a news
// page and nothing is drawn over the backgrounds.
#pragma once
#include "platform/window/gdi.h"

struct Draw_Services {
    int (*news_page_active)() = nullptr;
    void (*draw_over_page_background)(DC_HANDLE dc) = nullptr;
};

void Install_Draw_Services(const Draw_Services& services);

int Draw_News_Page_Active();
void Draw_Over_Page_Background(DC_HANDLE dc);
