// The game view on the main window: the scoreboard box of the news pages while games are
// played (or the season caption in its place), and the watched game's repaints and the
// reveal of its snaps' commentary. The engine reaches them through its services.
#pragma once
#include "league/universe.h"
#include "platform/window/gdi.h"

void Paint_Game_Scoreboard(GAME_STRUCTURE* game);
// The season caption in the same box, for the news-page painter; dc stays the caller's.
void Draw_Game_View_Panel(DC_HANDLE dc);

// The whole page drawn again at once, when a main window is up.
void Repaint_Watched_Game();
// The snap's commentary revealed line by line in the play-by-play panel, delay
// milliseconds apart, the menus grey meanwhile.
void Animate_Watched_Play(int delay);
// The play-by-play panel emptied once the continue is clicked.
void Clear_Watched_Play();
