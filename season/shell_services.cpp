// Stand-ins for the window services the season calls around a span of weeks: menus, the
// news ticker, the caption, the status bar and the repaint. Headless they have nothing to
// show; the shell's own definitions replace them. No user team is known here either, so
// the champions page is not shown.
#include "league/universe.h"
#include "season/neighbour_services.h"

__attribute__((weak)) void Build_Game_Menu(int flag) {}
__attribute__((weak)) void Build_Play_Menu() {}
__attribute__((weak)) void Stop_News_Ticker() {}
__attribute__((weak)) void Build_Ticker_Messages() {}
__attribute__((weak)) void Set_Main_Window_Title() {}
__attribute__((weak)) void Create_Status_Bar() {}
__attribute__((weak)) void Redraw_Main_Window() {}
__attribute__((weak)) int Get_Best_User_Team() {
    return NO_TEAM;
}
