// The news page framework's own pages and queries: the champions page that celebrates
// the user's best title of the season, and the title levels it reads.
#pragma once
#include "platform/gdi.h"

// 8 champion, 7 conference champion, 5 first in its division, 0 otherwise.
int Get_Team_Title_Level(int team);
// The human-run team with the highest title level (the lower team on equal levels);
// NO_TEAM when none has a level above 0 or every team is computer-run.
int Get_Best_User_Team();
// The celebration sound of the best user team's level, when sound is on.
void Play_Champions_Sound();
// The season the champions page celebrates: in the off-season, the one just played.
int Get_Champions_Year();
void Draw_Champions_Page(DC_HANDLE dc);
