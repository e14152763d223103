// The players' hall of fame (dialog 139): the members inducted before this year, in slot
// order, with their position, year and share of the votes; each opens his player card.
#pragma once
#include "platform/window/window.h"

constexpr int HALL_OF_FAME_DIALOG_ID = 139;
constexpr int HALL_LIST_ID = 1210;
constexpr int HALL_SCOUTING_ID = 1045;
constexpr int HALL_FRAME_ID = 40100;
// Tab stops of the list in dialog units, before scaling.
extern const int HALL_TAB_STOPS[3];

// The hall's slots that are listed, in row order (members inducted before the current
// year); returns how many. The list maps its rows to slots through this table, so a
// member not listed yet never shifts another's card.
int Get_Hall_Of_Fame_Rows(int slots[100]);
// "<full name>\t<position padded to 5>\t<year>\t<votes>%\t".
void Format_Hall_Of_Fame_Line(int slot, char* out);
void Fill_Hall_Of_Fame_List(WINDOW_HANDLE dialog);
void Update_Hall_Of_Fame_Buttons(WINDOW_HANDLE dialog);
// The slot row r of the open list stands for; -1 past its rows.
int Get_Hall_Of_Fame_Row_Slot(int row);
