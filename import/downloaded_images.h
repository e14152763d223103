// Downloaded player photos and team logos, copied into the game's picture folders, and
// the names the copies go by.
#pragma once
#include "league/universe.h"
#include "players/player_photos.h"

// "Input/Stats/Players/<identifier>.dat" to "Photos/Downloads/<identifier>.jpg" for every
// player of the teams in use and the pseudo-teams; progress 2 steps after each of the
// first 35 teams. The number of pictures copied.
int Copy_Downloaded_Player_Photos();
// "Input/Stats/Historical/<franchise><logo year>.gz" to "Logos/Downloads/<abbreviation>-
// <logo year>.png" for every league team with a franchise; progress 1 step after every
// fifth team, 5 at most. The number of logos copied.
int Copy_Downloaded_Team_Logos();

// The last season with logos of its own: later seasons use its logos.
constexpr int LAST_LOGO_YEAR = 2020;
// The season whose logos are used: the current year, at most LAST_LOGO_YEAR.
int Get_Logo_Year();
// Writes "Logos/Downloads/<abbreviation>-<logo year>.png" (empty for a team without a
// usable abbreviation); 1 when that file opens, its name then as it stands on disk.
int Get_Downloaded_Logo_Path(int team, char* out);
// The franchise (0..31, the clubs of 2019 by home and nickname) whose logo a team of that
// season wears, by its nickname; -1 for none.
int Get_Franchise_Index(int team, int year);
