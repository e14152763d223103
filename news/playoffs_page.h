// The playoffs page: the bracket as a tree of boxes from the first round to the champion,
// the provisional seeding during the season, and the numbered title game.
#pragma once
#include "platform/window/gdi.h"

void Draw_Playoffs_Page(DC_HANDLE dc);
// Line 0 or 1 of a slot (a filled entry slot has one line: both are the same).
RECT Get_Playoff_Slot_Rect(int slot, int line);
// Slots 0..15, and a later slot whose two feeders are empty entry slots.
int Is_Playoff_Entry_Slot(int slot);
// 1 for a slot the bracket draws a box for: not an empty entry slot, nor the final's slot in
// a season that has no final.
int Is_Playoff_Slot_Boxed(int slot);
// A slot's two lines: an entry's name and record (of the season shown), or a result's name and the deciding
// game's score, higher first; empty for a slot without a team.
void Format_Playoff_Slot_Lines(int slot, char* line0, int size0, char* line1, int size1);
// The latest game record of the week between the two teams, either way round; -1 for none.
// The week tells apart the rounds of clubs erased since the final, which all read ERASED_TEAM.
int Find_Game_Between(int team_a, int team_b, int week);
// The page's title: the title game of the season shown (the one just finished in the
// off-season).
void Format_Playoffs_Title(char* text, int size);
// The number of the n-th championship game: Roman numerals ("L" written "50"), "C.." past 99.
void Format_Title_Game_Number(int n, char* text, int size);
// The page's hover code for a point, and its clicks (bracket teams).
int Handle_Playoffs_Page_Hover(int x, int y);
void Handle_Playoffs_Page_Click(int x, int y);
