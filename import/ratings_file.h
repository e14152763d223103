// The player ratings file of a season, read into the league's players. The layout is the
// ratings export's: identifier in column 1, ratings 2..26 in columns 7..31, Durability in
// column 32.
#pragma once
#include <cstdio>

// The season's file: the Replay folder's while the league replays a season before 2020,
// else the Simulation folder's.
void Get_Season_Ratings_Path(int year, char* out, int size);
// Reads the file into the players it names: 0 when it cannot be opened (nothing shown),
// else 1, and with show_message set a closing box that names the file.
int Load_Player_Ratings_File(int show_message, const char* path);
// One line of an open ratings file; 1 at the end of the file.
int Read_Player_Ratings_Line(FILE* file);
// The file of the current season.
int Load_Season_Player_Ratings(int show_message);
