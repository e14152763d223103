// The game view: the scoreboard of the games page while a game is watched, and the small
// questions the engine and the pages ask about the game being played: whether it is
// watched, whether the snap's runoff ends the half, which routes are receiving routes.
#pragma once
#include "league/universe.h"

void Draw_Game_Scoreboard(GAME_STRUCTURE* game);

int Is_Watched_Game(const GAME_STRUCTURE* game);
// 1 when the current snap's runoff is at least the time left in the half.
int Check_Runoff_Ends_Half(const GAME_STRUCTURE* game);
// Routes a pass can be thrown to; a number outside the route table is logged.
int Valid_Receiving_Route(int route);
