// The little of the season screen's corner logo that the page background needs until
// that screen is written: the selected team's logo in the bottom-right corner of the
// page, and whether a watched game is being played (then no logo is drawn).
// Not built yet: the rest of the season screen (the timeline bar) that draws beside this logo.
#pragma once
#include "platform/gdi.h"

void Draw_Corner_Team_Logo(DC_HANDLE dc);
void Get_Corner_Logo_Rect(RECT* rect);
bool Is_Watched_Game_Being_Played();
