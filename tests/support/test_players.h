// Test support: a bare league of a few teams and players put into chosen slots, for the
// tests of the player records that need a roster shaped just so.
#pragma once
#include "league/universe.h"

// Clears the league and sets up teams 0..teams-1 as computer-run league teams in the
// 2020 season, week 0, no draft running, with the lookup tables and name pools emptied.
void Set_Up_Player_League(int teams);

// A player in a slot: identifier, position, names "F<id>" and "L<id>", every rating 60.
void Put_Player(int team, int slot, int id, int position);

// The team's roster still reads its own count, but the slot after it is a gap and every
// slot beyond is filled with copies of its players (new identifiers, no salary, so no
// weight on the cap): an offer passes the roster limit, yet more than one player more than
// it gives will not fit. Returns the count the roster reads, unchanged.
int Fill_Roster_Past_A_Gap(int team);
