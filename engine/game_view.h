// The small questions the engine and the pages ask about the game being played: whether
// it is watched, whether the snap's runoff ends the half, which routes are receiving
// routes. The scoreboard box and the watched game's drawing are the window side's
// (news/game_view.h), reached through the services (Draw_Game_Scoreboard).
#pragma once
#include "league/universe.h"

int Is_Watched_Game(const GAME_STRUCTURE* game);
// 1 when the current snap's runoff is at least the time left in the half.
int Check_Runoff_Ends_Half(const GAME_STRUCTURE* game);
// Routes a pass can be thrown to; a number outside the route table is logged.
int Valid_Receiving_Route(int route);
