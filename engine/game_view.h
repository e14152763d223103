// The game view: the scoreboard of the games page while a game is watched.
#pragma once
#include "league/universe.h"

void Draw_Game_Scoreboard(GAME_STRUCTURE* game);
