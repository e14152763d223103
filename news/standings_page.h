// The standings page: one conference at a time, a table per division with won, lost, tied
// and winning percentage and five columns the user picks from 48 kinds, under them the
// league average. The cell texts also serve the text standings report.
#pragma once
#include "platform/window/gdi.h"

constexpr int STANDINGS_KINDS = 48;

void Draw_Standings_Page(DC_HANDLE dc);
// Text of a table cell (column 0..9) of a division's row; 0 when the row holds no team.
int Format_Standings_Cell(int division, int row, int column, char* text, int size);
// A chosen column's text for a team, and for the league-average row; empty outside 0..47.
void Format_Team_Standings_Stat(int team, int kind, char* text, int size);
void Format_League_Standings_Stat(int kind, char* text, int size);
void Get_Standings_Column_Caption(int kind, char* text, int size);
// The application font the five column captions are drawn in: the one the longest of
// them fits, so the five read in one size.
int Get_Standings_Caption_Font(DC_HANDLE dc);
// Sums of the five starting linemen's blocking ratings as 500..2000; a rating that is not
// a number or below 20 is repaired in the player first.
int Get_Run_Blocking_Score(int team);
int Get_Pass_Blocking_Score(int team);
// Column left edges (the "earth" skin moves the last four right).
int Get_Standings_Column_Left(int column);
int Get_Division_Table_Top(int division);
// The right edge of the title band shared with the finances page.
int Get_Standings_Title_Right();
// The page's hover code for a point, and its clicks (team names, conference title, columns).
int Handle_Standings_Page_Hover(int x, int y);
void Handle_Standings_Page_Click(int x, int y);
