// Defensive play calling: the computer's defensive call for a snap and the matchup table
// it weighs the offense's likely calls with.
#pragma once
#include "league/universe.h"

void Build_Play_Matchup_Table(GAME_STRUCTURE* game);
int Find_Defensive_Play(GAME_STRUCTURE* game);
