// The player ratings file "Output/Ratings/<year>_Player_Ratings.csv": one line per player
// with his identity and 26 ratings as whole numbers. It is the one exchange format for
// ratings: the ratings loader reads the same layout back.
#pragma once
#include "league/universe.h"

constexpr int RATINGS_FILE_COLUMNS = 32;
constexpr int ALL_POSITIONS = 15;

// The file's path for a season year.
void Get_Player_Ratings_Export_Path(int year, char* out, int size);
// Writes the file of the season year afresh: the header, then every player of the league
// teams in use and the free agents (of one position 0..14, or of all with 15), teams and
// slots in order. Returns the number of rows written.
int Export_Player_Ratings_File(int position, int year);
// The number of players an export of the position visits (the row rule not applied).
int Count_Player_Ratings_Visits(int position);
// Appends one player's row to the file: 1 when appended, 0 when passed over (no database
// identifier while the game stands at its first week) or when the append failed.
int Write_Player_Ratings_Row(const char* path, TNUM team, INDEX slot);
