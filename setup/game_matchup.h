// The pre-game matchup dialog (181): play the game watched, simulate it, or simulate all
// games of the run.
#pragma once
#include "league/universe.h"

void Game_Matchup_Dialog(GAME_STRUCTURE* game);
