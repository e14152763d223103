// Passing plays: the throw, the catch, sacks and interceptions.
#pragma once
#include "league/universe.h"

// 1 when the quarterback runs with a called pass.
int Decide_QB_Scramble(GAME_STRUCTURE* game);
void Run_Pass_Play(GAME_STRUCTURE* game);
