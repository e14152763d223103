// The draft page: one round of one year's college draft, pick by pick: who took whom,
// forfeited picks, and for the coming draft who owns each pick.
#pragma once
#include "platform/window/gdi.h"

// Entering the page: the running draft's round (or round 1 when none was shown yet) and
// the coming draft's year.
void Prepare_Draft_Page();
void Paint_Draft_News_Page(DC_HANDLE dc);
// The current league player drafted with that overall pick of that year; 0 (NO_TEAM, -1)
// when none is in the league now.
int Get_Draft_Pick_Player(int* team, int* slot, int year, int overall);
// The year of the coming draft.
int Get_Current_Draft_Year();
// The text of row i of the shown year and round, and its colour.
void Format_Draft_Pick_Row(int row, char* text, int size, COLORREF* colour);
RECT Get_Draft_Row_Rect(int row);
// The page's hover code for a point, and its clicks (rounds, picks).
int Draft_Page_Hit_Test(int x, int y);
void Draft_Page_Click(int x, int y);
