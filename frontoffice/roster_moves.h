// The computer's roster moves as far as the depth charts and the game need them: cutting a
// roster that runs into its last slots, which player a cut takes, and keeping every
// position at its minimum of healthy players.
#pragma once
#include "league/universe.h"

// Cuts a computer team's roster that holds players in slots 97..99 (never to 51 or fewer).
void Trim_Computer_Roster(int team);
// The least worth player at the most overfilled position; NO_PLAYER (255) when none.
INDEX Choose_Player_To_Release(TNUM nTeam);
int Find_Surplus_Position(TNUM nTeam);
// Brings every position of a computer-run league team up to POSITION_MINIMUM_COUNT healthy
// players: a free agent of the position fit to sign, else a new player. 1 when no position
// was short; 0 after filling, and for a human-run team or in Commissioner Mode, which are
// left alone.
int Fill_Minimum_Positions(TNUM team);

// The computer teams' weekly signings, roster moves and free-agent bidding.
void Auto_Sign_Free_Agents();
void Run_Computer_Roster_Moves();
void Run_Free_Agent_Bidding(int flag);
