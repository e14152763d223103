// The calendar page: the viewed team's season week by week, with its results or kickoff
// times and five statistic columns the user picks from 20 kinds.
#pragma once
#include "platform/window/gdi.h"

struct GAME_STRUCTURE;

constexpr int CALENDAR_STAT_KINDS = 20;

void Paint_Calendar_News_Page(DC_HANDLE dc);
// 1 when the week holds a game or is a bye week before the playoffs.
int Draw_Calendar_Week_Row(DC_HANDLE dc, int week);
// A statistic column's text for the team in the week; game may be null.
void Format_Calendar_Stat(int week, int kind, char* text, int size, GAME_STRUCTURE* game, int team);
void Get_Calendar_Column_Caption(char* text, int size, int kind);
// The week whose row holds the point, -1 for none.
int Get_Calendar_Row_At(int x, int y);
// The texts of a game row's cells 0..3 (week, opponent, result or weekday, score or
// kickoff); false when the week has no game.
bool Format_Calendar_Row_Cells(int team, int week, char cells[4][128]);
// The calendar week under a point (0 none), and the click that shows it; nonzero when one was hit.
int Calendar_Click_Week(int x, int y);
int Calendar_Go_To_Week(int x, int y);
