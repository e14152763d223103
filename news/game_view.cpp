// The game view. The box in the upper right corner of the standings, leaders, finances
// and calendar pages shows the game being played, repainted whole from the game record
// whenever its score or situation changes, or else the season caption.
#include "news/game_view.h"

#include <cstdio>

#include "draw/app_fonts.h"
#include "draw/back_buffer.h"
#include "draw/draw_primitives.h"
#include "draw/image_cache.h"
#include "draw/page_space.h"
#include "draw/skins.h"
#include "league/preferences.h"
#include "league/text_utils.h"
#include "news/scoreboard_panel.h"
#include "platform/window/app.h"
#include "platform/window/gdi.h"
#include "platform/window/menu.h"
#include "platform/window/window.h"
#include "shell/captions.h"
#include "shell/main_window_geometry.h"
#include "shell/menus.h"
#include "shell/news_page.h"

namespace {
// Values of the news-page preference that Get_View_Box tests; on a page with another value it
// returns false and both painters leave without drawing.
constexpr int PAGE_STANDINGS = 40030;
constexpr int PAGE_LEADERS = 40032;
constexpr int PAGE_FINANCES = 40034;
constexpr int PAGE_CALENDAR = 40036;
constexpr int VIEW_FONT = 5;
constexpr unsigned LEFT_MIDDLE = DT_LEFT | DT_VCENTER;
constexpr unsigned RIGHT_MIDDLE = DT_RIGHT | DT_VCENTER;
constexpr unsigned CENTRE_MIDDLE = DT_CENTER | DT_VCENTER;

// The box in the page's upper right corner and its two rows, in the 768 x 507 design
// space; false on the pages that have no box.
bool Get_View_Box(RECT* box, RECT rows[2]) {
    int page = Get_User_Preference(PREFERENCE_NEWS_PAGE);
    int top;
    if (page == PAGE_STANDINGS || page == PAGE_FINANCES || page == PAGE_CALENDAR)
        top = 25;
    else if (page == PAGE_LEADERS)
        top = 14;
    else
        return false;
    *box = RECT{668, top, 760, top + 29};
    // The rows share an edge and split the 29 units unevenly: with top 25 they run 25 to 39 and 39
    // to 54, so the lower is one unit taller.
    rows[0] = RECT{668, top, 760, top + 14};
    rows[1] = RECT{668, top + 14, 760, top + 29};
    return true;
}

// Row colours (0x00BBGGRR): the ice and fire skins keep their own whatever Dark Text says;
// the season caption turns the scoreboard's pair round on them.
COLORREF Get_Row_Colour(int row, bool caption) {
    if (Is_Ice_Or_Fire_Skin()) {
        // The comparison swaps the pair for the caption: the scoreboard gets white in row 0 and
        // grey in row 1, the caption grey in row 0 and white in row 1.
        bool white = (row == 0) != caption;
        return white ? 0xFFFFFF : 0xD4D4D4;
    }
    bool dark = Get_User_Preference(PREFERENCE_DARK_TEXT) != 0;
    if (row == 0)
        return dark ? 0x000000 : 0xFFFFFF;
    return dark ? 0x1E1E82 : 0x45F9FF;
}

// Wipes the old text by drawing the page's own background over the box, so a shorter name or score
// leaves no remains. Black is the fallback when the image can't be drawn.
void Paint_View_Box(DC_HANDLE dc, const RECT& box) {
    RECT pixels;
    Copy_Enlarged_Rectangle(&pixels, &box);
    if (!Draw_Background_Image(dc, Get_Page_Background_Name(), 255, pixels.left, pixels.top, pixels.right,
                               pixels.bottom))
        Fill_Rectangle(dc, pixels.left, pixels.top, pixels.right, pixels.bottom, 0x000000);
}

void Invalidate_View_Box(const RECT& box) {
    RECT pixels;
    Copy_Enlarged_Rectangle(&pixels, &box);
    Invalidate_Rect(Get_Main_Window(), &pixels, false);
}
}  // namespace

// Rejects a null game, team numbers from MAX_LEAGUE_TEAMS up and a game of a team against itself.
// The box is looked up before the window's DC is taken, so these early returns have nothing to
// release.
void Paint_Game_Scoreboard(GAME_STRUCTURE* game) {
    RECT box, rows[2];
    if (!game || game->home >= MAX_LEAGUE_TEAMS || game->visitor >= MAX_LEAGUE_TEAMS || game->home == game->visitor)
        return;
    if (!Get_View_Box(&box, rows))
        return;
    DC_HANDLE dc = Get_Main_Window_DC();
    if (!dc)
        return;
    FONT_HANDLE font = Get_App_Font(VIEW_FONT);
    FONT_HANDLE previous = Select_Font(dc, font);
    Set_Background_Mode(dc, TRANSPARENT);
    Paint_View_Box(dc, box);
    for (int side = 0; side < 2; ++side) {
        char name[TEXT_BUFFER_SIZE];
        char score[16];
        // Side 0 is the visitor, in the upper row, and side 1 the home team, matching the order of
        // game->score.
        Get_Team_Short_Name(side == 0 ? game->visitor : game->home, name);
        std::snprintf(score, sizeof score, "%d", game->score[side]);
        Set_Text_Colour(dc, Get_Row_Colour(side, false));
        Draw_Scaled_Text(dc, name, &rows[side], LEFT_MIDDLE, 1);
        Draw_Scaled_Text(dc, score, &rows[side], RIGHT_MIDDLE, 1);
    }
    Invalidate_View_Box(box);
    // The previous font goes back into the DC before the app font is released, since a font must
    // not be given up while still selected.
    Select_Font(dc, previous);
    Release_App_Font(font);
    Release_Main_Window_DC();
}

// Same steps as Paint_Game_Scoreboard, but with two centred caption lines and the reversed row
// colours.
void Draw_Game_View_Panel(DC_HANDLE dc) {
    RECT box, rows[2];
    if (!dc || !Get_View_Box(&box, rows))
        return;
    FONT_HANDLE font = Get_App_Font(VIEW_FONT);
    FONT_HANDLE previous = Select_Font(dc, font);
    Set_Background_Mode(dc, TRANSPARENT);
    Paint_View_Box(dc, box);
    char first[32];
    char second[32];
    Format_Season_Caption(first, second);
    const char* texts[2] = {first, second};
    for (int row = 0; row < 2; ++row) {
        Set_Text_Colour(dc, Get_Row_Colour(row, true));
        Draw_Scaled_Text(dc, texts[row], &rows[row], CENTRE_MIDDLE, 1);
    }
    Invalidate_View_Box(box);
    Select_Font(dc, previous);
    Release_App_Font(font);
}

void Repaint_Watched_Game() {
    if (WINDOW_HANDLE window = Get_Main_Window()) {
        Redraw_Main_Window();
        Update_Window(window);
    }
}

// Tries frames 0 to 10. A frame for which Draw_PBP_Panel returns 0 costs no delay, so four drawn
// frames at a delay of 200 take about 800 ms.
void Animate_Watched_Play(int delay) {
    WINDOW_HANDLE window = Get_Main_Window();
    if (!window)
        return;
    // Run_Messages_For handles messages during the reveal; with the menus off, no command can be
    // chosen from them halfway through.
    Enable_All_Menus(0);
    DC_HANDLE dc = Get_Main_Window_DC();
    for (int frame = 0; frame <= 10; ++frame) {
        if (Draw_PBP_Panel(dc, frame, 0)) {
            Update_Window(window);
            Run_Messages_For(delay);
        }
    }
    Update_Window(window);
    if (dc)
        Release_Main_Window_DC();
    Enable_All_Menus(1);
    // Changing the state of menu items doesn't repaint the bar, so it is redrawn explicitly.
    Draw_Menu_Bar(window);
}

void Clear_Watched_Play() {
    DC_HANDLE dc = Get_Main_Window_DC();
    Draw_PBP_Panel(dc, -1, 1);
    if (dc)
        Release_Main_Window_DC();
}
