// Making players: the unique player identifier, a fresh set of ratings for a position,
// a rating estimated from the statistics, and a whole new player of a given quality for
// an empty slot.
#pragma once
#include "league/universe.h"

int Generate_Player_ID(TNUM nTeam, INDEX nSlot);
void Generate_Player_Ratings(TNUM nTeam, INDEX nSlot);
float Get_Player_Rating_From_Stats(TNUM nTeam, INDEX nSlot, int nRating);
void Fabricate_Player_Of_Quality(TNUM nTeam, INDEX nSlot, int nPosition, float fQuality);
