// The short texts and figures every screen that shows a player shares: his injury or
// holdout marker, his salary as the card writes it, his 40-yard time, the key ratings of
// his position and his one-line season summary.
#pragma once
#include "league/universe.h"

// Appends " [holdout]" (" [--]" after more than 20 characters), " [weeks]" or " [out]" to
// text for a player who is out; nothing otherwise.
void Append_Player_Status_Marker(char* text, TNUM nTeam, INDEX nSlot);
// "$%d,000" or "$%d,%03d,000" of the larger of his salary and his league minimum.
// out: at least 32 bytes.
void Format_Player_Salary(TNUM nTeam, INDEX nSlot, char* out);
// Seconds; a stored time outside 3.9..7 is computed again from his speed.
double Get_Forty_Yard_Dash(TNUM nTeam, INDEX nSlot);
// 5.88 - 0.0166 x speed, stored in hundredths; 0 for a team or slot outside the league.
double Compute_Forty_Yard_Dash(TNUM nTeam, INDEX nSlot);
// Rating code of key rating index (0..9) of a position (0..14); -1 past the position's list.
int Get_Position_Key_Rating(int position, int index);
// Writes the one-line summary of statistics row nSeason into out (at least 128 bytes) and
// returns the position's key figure; an empty text and 0 when he has nothing to show, and
// out untouched with 0 for a position above 14.
int Get_Player_Stat_Summary(TNUM nTeam, INDEX nSlot, int nSeason, char* out);
