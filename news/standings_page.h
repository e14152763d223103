// The standings page: one conference at a time, a table per division with won, lost, tied
// and winning percentage and five columns the user picks from 48 kinds, under them the
// league average. The cell texts are the standings' own (season/standings_stats.h).
#pragma once
#include "platform/window/gdi.h"
#include "season/standings_stats.h"

void Draw_Standings_Page(DC_HANDLE dc);
// The application font the five column captions are drawn in: the one the longest of
// them fits, so the five read in one size.
int Get_Standings_Caption_Font(DC_HANDLE dc);
// Column left edges (the "earth" skin moves the last four right).
int Get_Standings_Column_Left(int column);
int Get_Division_Table_Top(int division);
// The right edge of the title band shared with the finances page.
int Get_Standings_Title_Right();
// The page's hover code for a point, and its clicks (team names, conference title, columns).
int Handle_Standings_Page_Hover(int x, int y);
void Handle_Standings_Page_Click(int x, int y);
