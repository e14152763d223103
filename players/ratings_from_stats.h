// Ratings read from statistics: a database built from real seasons carries one rating
// value per derived statistic code of a player's projection row; these turn them into
// the player's 27 ratings.
#pragma once
#include "league/universe.h"

float Get_Player_Rating_From_Stats(TNUM nTeam, INDEX nSlot, int nRating);
// Ratings read from statistics since the program started: a reader that keeps what it
// worked out tells by it whether the answer leaned on the statistics as well.
unsigned Count_Ratings_Read_From_Stats();
void Set_Player_Ratings_From_Stats(TNUM nTeam, INDEX nSlot);
void Set_All_Player_Ratings_From_Stats();
