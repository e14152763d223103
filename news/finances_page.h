// The finances page: the teams of one conference with eight columns the user picks from
// 50 kinds of history, money, staff and unit grades, and the league average.
#pragma once
#include "platform/window/gdi.h"

constexpr int FINANCE_KINDS = 50;
constexpr int FINANCE_LEAGUE_ROW = 255;

void Draw_Finance_Page(DC_HANDLE dc);
// A column's text for a team, or for the league average (255); empty outside 0..49.
void Format_Finance_Column(int team, int kind, char* text, int size);
// Column 0..8 of a row: a team, -1 the league average, NO_TEAM an empty row; 0 for any
// other code.
int Format_Finance_Cell(int code, int column, char* text, int size);
void Get_Finance_Column_Caption(char* text, int size, int kind);
// The code of table row r (0..17) of a conference: a team, -1 the league average or
// NO_TEAM for an empty row.
int Get_Finance_Row_Code(int conference, int row);
