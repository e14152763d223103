// The least of the front office's depth-chart services that the game engine needs until
// the depth-chart code comes: keeping every position at its minimum of healthy players,
// re-checking the returners before a game, a player's value at a position, and the
// whole-league depth-chart refresh.
#pragma once
#include "league/universe.h"

// Minimum healthy players of positions QB..P.
extern const int POSITION_MINIMUM_COUNT[15];

// 1 when no position was short; 0 after creating players, and for a human-run team or in
// Commissioner Mode, which are left alone.
int Fill_Minimum_Positions(TNUM team);
void Check_Team_Returners(int team);
// Above 5000 at the player's own position; a tenth of the value for a player who misses
// the next game unless ignore_injuries is set; not above 0 for an empty slot.
int Get_Depth_Value(int team, int slot, int position, int ignore_injuries);
void Auto_Set_All_Depth_Charts(int flag);
