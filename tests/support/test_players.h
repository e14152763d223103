// Test support: a bare league of a few teams and players put into chosen slots, for the
// tests of the player records that need a roster shaped just so.
#pragma once
#include "league/universe.h"

// Clears the league and sets up teams 0..teams-1 as computer-run league teams in the
// 2020 season, week 0, no draft running, with the lookup tables and name pools emptied.
void Set_Up_Player_League(int teams);

// A player in a slot: identifier, position, names "F<id>" and "L<id>", every rating 60.
void Put_Player(int team, int slot, int id, int position);
