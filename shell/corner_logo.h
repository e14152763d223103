// The selected team's logo in the bottom-right corner of the page, above the status bars
// (the timeline bar of shell/timeline.h draws in the status bar under it); the page
// painter leaves it out while a game is watched.
#pragma once
#include "platform/window/gdi.h"

void Draw_Corner_Team_Logo(DC_HANDLE dc);
// As the page painter draws it over every page background: only while the status bars
// show and no game is watched.
void Draw_Page_Corner_Logo(DC_HANDLE dc);
void Get_Corner_Logo_Rect(RECT* rect);
