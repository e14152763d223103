// Where a player's downloaded portrait comes from and where its copy goes, by the database
// identifier he carries. No look at the disk.
#pragma once
#include "league/universe.h"

constexpr int DOWNLOADED_PATH_SIZE = 64;
// The folder of the downloaded portraits, one "<identifier>.dat" a player.
constexpr char PHOTO_SOURCE_FOLDER[] = "Input/Stats/Players";

// 1 and "Photos/Downloads/<identifier>.jpg"; 0 and an empty text for a player without a
// database identifier (or one that is no plain file name).
int Get_Downloaded_Photo_Path(TNUM nTeam, INDEX nSlot, char* out);
// 1 and "Input/Stats/Players/<identifier>.dat"; 0 and an empty text as above.
int Get_Photo_Source_Path(TNUM nTeam, INDEX nSlot, char* out);
