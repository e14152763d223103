// The playoffs: seeding each conference's division winners and wild cards into the
// bracket, scheduling one round at the start of each playoff week, and recording each
// playoff result with the winner moved on.
#pragma once
#include "league/structure.h"
#include "league/universe.h"

constexpr int DIVISION_LEADER_BONUS = 10000000;

// Clears and refills the bracket.
void Seed_Playoffs();
// Schedules the current week's round; the number of games placed.
int Schedule_Playoff_Round();
void Record_Playoff_Result(const GAME_STRUCTURE* game);
int Get_Playoff_Standing_Key(int team);
void Swap_Playoff_Slots(int a, int b);
// The bracket slot of seed 1..n of a conference with n seeds; -1 outside the table.
int Get_Playoff_Seed_Slot(int seeds, int conference, int seed);
// The first of the two bracket slots whose clubs meet in pair 0.. of round 0..3 (the final);
// -1 past the round's pairs.
int Get_Playoff_Round_Slot(int round, int pair);
// The first playoff week as the driver counts it: the larger of W and 2.
int Get_Playoff_Base_Week();
