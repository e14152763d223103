// The game view: the scoreboard box of the news pages while games are played (or the season
// caption in its place), and the small
// questions the engine and the pages ask about the game being played: whether it is
// watched, whether the snap's runoff ends the half, which routes are receiving routes.
#pragma once
#include "league/universe.h"
#include "platform/gdi.h"

void Draw_Game_Scoreboard(GAME_STRUCTURE* game);
// The season caption in the same box, for the news-page painter; dc stays the caller's.
void Draw_Game_View_Panel(DC_HANDLE dc);

int Is_Watched_Game(const GAME_STRUCTURE* game);
// 1 when the current snap's runoff is at least the time left in the half.
int Check_Runoff_Ends_Half(const GAME_STRUCTURE* game);
// Routes a pass can be thrown to; a number outside the route table is logged.
int Valid_Receiving_Route(int route);
