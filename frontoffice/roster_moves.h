// The computer's roster moves as far as the depth charts need them: cutting a roster
// that runs into its last slots, and which player a cut takes.
#pragma once
#include "league/universe.h"

// Cuts a computer team's roster that holds players in slots 97..99 (never to 51 or fewer).
void Trim_Computer_Roster(int team);
// The least worth player at the most overfilled position; NO_PLAYER (255) when none.
INDEX Choose_Player_To_Release(TNUM nTeam);
int Find_Surplus_Position(TNUM nTeam);
