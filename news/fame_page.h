// The career hall of fame page and the retirement that enters a career into it: the ten
// best careers of each difficulty, ranked by the Brixo rating of the user's best team.
#pragma once
#include "platform/window/gdi.h"

struct FAME_FILE;

// The human-run team with the highest rating (the later one on equal ratings); NO_TEAM
// when there is none.
int Get_Top_Rated_Human_Team();
// The same over every team.
int Get_Top_Rated_Team();
// Puts the running career into its difficulty's table of the record.
void Insert_Fame_Entry(FAME_FILE* fame);
void Draw_Hall_Of_Fame_Page(DC_HANDLE dc);
// Column 0..6 of an entry of a table; names are cut at their field's end.
void Format_Fame_Entry_Cell(const FAME_FILE* fame, int table, int entry, int column, char* text, int size);
// Column 0..6 of the running career; empty unless the shown table is the current difficulty.
void Format_Current_Career_Cell(int column, char* text, int size);
// Asks whether to retire the user's career and enters a qualifying one in the career file.
int Confirm_Retirement();
