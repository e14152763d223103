// The news page framework's own pages and queries: the champions page that celebrates
// the user's best title of the season, and the title levels it reads.
#pragma once
#include "platform/window/gdi.h"
#include "season/season_titles.h"

// The celebration sound of the best user team's level, when sound is on.
void Play_Champions_Sound();
// The season the champions page celebrates: in the off-season, the one just played.
int Get_Champions_Year();
void Draw_Champions_Page(DC_HANDLE dc);
