// The news-page framework. A page is drawn into the back buffer only when it is not the
// one drawn last, so repeated paints just copy the buffer; Display_News_Page marks it
// stale. Until a league is loaded every paint draws the start page.
#include "shell/news_page.h"

#include "draw/back_buffer.h"
#include "draw/image_cache.h"
#include "draw/page_space.h"
#include "draw/skins.h"
#include "league/preferences.h"
#include "league/savefile.h"
#include "league/text_utils.h"
#include "news/calendar_page.h"
#include "news/draft_page.h"
#include "news/fame_page.h"
#include "news/finances_page.h"
#include "news/game_view.h"
#include "news/games_page.h"
#include "news/leaders_page.h"
#include "news/page_framework.h"
#include "news/playoffs_page.h"
#include "news/standings_page.h"
#include "platform/files.h"
#include "platform/window/app.h"
#include "shell/menus.h"
#include "shell/status_bars.h"

namespace {
constexpr int NEWS_PAGE_COMMANDS[] = {NEWS_PAGE_STANDINGS, NEWS_PAGE_LEADERS, NEWS_PAGE_FINANCES, NEWS_PAGE_CALENDAR,  NEWS_PAGE_FAME,
                                      NEWS_PAGE_PLAYOFFS,  NEWS_PAGE_DRAFT,   NEWS_PAGE_CHAMPIONS, NEWS_PAGE_GAMES};
// Wider than this, the start page takes its widescreen picture.
constexpr float WIDESCREEN_RATIO = 1.6662723f;
// Painting straight into the window: every paint draws.
constexpr int NO_BUFFER_PAGE = -128;

// Draws a skin picture as the page background; 0 when it was not there.
int Draw_Skin_Background(DC_HANDLE dc, const char* picture) {
    char path[SKIN_PATH_SIZE];
    safe_strncpy(path, picture, (int)sizeof path);
    if (!Get_Skin_File_Path(path, (int)sizeof path))
        return 0;
    Set_Page_Background_Name(path);
    return Draw_Page_Background(dc);
}

void Repaint_Main_Window() {
    if (WINDOW_HANDLE w = Get_Main_Window()) {
        Invalidate_Rect(w, nullptr, false);
        Update_Window(w);
    }
}

// The back buffer follows the page area: the window's size and the bars change it.
void Fit_Back_Buffer() {
    RECT area = Get_Page_Area();
    if (area.right <= 0 || area.bottom <= 0)
        return;
    RECT now{0, 0, 0, 0};
    if (Main_Window_Back_Buffer_Exists())
        Get_Main_Window_Dimensions(&now);
    if (!Main_Window_Back_Buffer_Exists() || now.right != area.right || now.bottom != area.bottom)
        Create_Main_Window_Back_Buffer();
}
}  // namespace

int Is_News_Page_Command(int id) {
    for (int command : NEWS_PAGE_COMMANDS)
        if (id == command)
            return 1;
    return 0;
}

int Is_News_Page_Active() { return Is_News_Page_Command(Get_User_Preference(PREFERENCE_NEWS_PAGE)); }

const char* Get_News_Page_Picture(int page) {
    switch (page) {
    case NEWS_PAGE_STANDINGS: return "news\\standing.jpg";
    case NEWS_PAGE_LEADERS: return "news\\leaders.jpg";
    case NEWS_PAGE_FINANCES: return "news\\finance.jpg";
    case NEWS_PAGE_CALENDAR: return "News\\Calendar.jpg";
    case NEWS_PAGE_FAME: return "News\\Brxhof.jpg";
    case NEWS_PAGE_PLAYOFFS: return "news\\playoffs.jpg";
    case NEWS_PAGE_DRAFT: return "News\\Draft.jpg";
    case NEWS_PAGE_CHAMPIONS: return "news\\champs.jpg";
    case NEWS_PAGE_GAMES: return "news\\games.jpg";
    }
    return "";
}

void Display_News_Page(int page) {
    Set_User_Preference(PREFERENCE_NEWS_PAGE, page);
    Set_Page_Help_Menu(page);
    if (page == NEWS_PAGE_CHAMPIONS)
        Play_Champions_Sound();
    if (page == NEWS_PAGE_DRAFT)
        Prepare_Draft_Page();
    Repaint_Main_Window();
    Refresh_Status_Bars();
    Set_Last_Drawn_Page(-1);
    Repaint_Main_Window();
}

void Draw_Startup_Page(DC_HANDLE dc) {
    int width = 0, height = 0;
    RECT client{0, 0, 0, 0};
    if (Get_Main_Window() && Get_Client_Rect(Get_Main_Window(), &client)) {
        width = client.right;
        height = client.bottom;
    } else {
        RECT area = Get_Page_Area();
        width = area.right;
        height = area.bottom;
    }
    if (height > 0 && (float)width / (float)height > WIDESCREEN_RATIO &&
        Draw_Skin_Background(dc, "News\\Startup_Widescreen.jpg"))
        return;
    Draw_Skin_Background(dc, "News\\Startup.jpg");
}

// The page table's drawing column: each news page draws itself (the games page as well);
// any other command shows the startup page.
void Draw_Page_Contents(DC_HANDLE dc, int page) {
    switch (page) {
    case NEWS_PAGE_CHAMPIONS: Draw_Champions_Page(dc); return;
    case NEWS_PAGE_CALENDAR: Paint_Calendar_News_Page(dc); return;
    case NEWS_PAGE_STANDINGS: Draw_Standings_Page(dc); return;
    case NEWS_PAGE_LEADERS: Draw_Leaders_Page(dc); return;
    case NEWS_PAGE_FINANCES: Draw_Finance_Page(dc); return;
    case NEWS_PAGE_PLAYOFFS: Draw_Playoffs_Page(dc); return;
    case NEWS_PAGE_DRAFT: Paint_Draft_News_Page(dc); return;
    case NEWS_PAGE_FAME: Draw_Hall_Of_Fame_Page(dc); return;
    }
    if (!Is_News_Page_Command(page)) {
        Draw_Startup_Page(dc);
        return;
    }
    if (page == NEWS_PAGE_GAMES) {
        Draw_Games_Page(dc);
        return;
    }
    Draw_Skin_Background(dc, Get_News_Page_Picture(page));
}

void Draw_News_Page(DC_HANDLE dc, const RECT* paint_rect) {
    if (!dc)
        return;
    Fit_Back_Buffer();
    DC_HANDLE target = Get_Main_Window_DC();
    int last = Get_Last_Drawn_Page();
    if (!target) {
        target = dc;
        last = NO_BUFFER_PAGE;
    }
    int page = Get_User_Preference(PREFERENCE_NEWS_PAGE);
    if (page != last && last != 0) {
        int drawn = Is_Game_Loaded() ? page : 0;
        Draw_Page_Contents(target, drawn);
        Draw_Game_View_Panel(target);
        Set_Last_Drawn_Page(drawn);
    }
    if (target != dc) {
        RECT r = paint_rect ? *paint_rect : RECT{0, 0, 0, 0};
        if (!paint_rect)
            Get_Main_Window_Dimensions(&r);
        Bit_Blt(dc, r.left, r.top, r.right - r.left, r.bottom - r.top, target, r.left, r.top, SRCCOPY);
        Release_Main_Window_DC();
    }
}
