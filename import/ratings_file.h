// The player ratings file of a season, read into the league's players.
#pragma once

void Load_Player_Ratings_File(int quiet, const char* file_name);
