// What the user's scouts see: a true rating value moved by the player's scouting error.
#pragma once
#include "league/universe.h"

int Get_Scouted_Rating(TNUM nTeam, INDEX nSlot, int nValue);
