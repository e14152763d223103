// The window services the season calls around a span of weeks that the shell does not
// have yet: the game and play menus, the news ticker, the status bar and the best user
// team of the champions page. Headless they have nothing to show, and no user team is
// known here, so the champions page is not shown.
#include "league/universe.h"
#include "season/neighbour_services.h"

void Build_Game_Menu(int flag) {}
void Build_Play_Menu() {}
void Stop_News_Ticker() {}
void Build_Ticker_Messages() {}
void Start_Ticker_Message() {}
void Create_Status_Bar() {}
int Get_Best_User_Team() {
    return NO_TEAM;
}
