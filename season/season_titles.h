// The titles of a season, as the champions page celebrates them.
#pragma once

// 8 champion, 7 conference champion, 5 first in its division, 0 otherwise.
int Get_Team_Title_Level(int team);
// The human-run team with the highest title level (the lower team on equal levels);
// NO_TEAM when none has a level above 0 or every team is computer-run.
int Get_Best_User_Team();
