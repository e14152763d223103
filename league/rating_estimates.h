// Ratings and values estimated from a player's statistics: the SEASON_STAT codes 200..233
// and 299..305 that Get_Player_Stat hands over here.
#pragma once
#include "league/universe.h"

// The estimate of one code. *final_step is set false when the value is a constant
// answered early, which skips the scouting and clamp that Get_Player_Stat applies to
// 200..233 otherwise. Estimates are not computed yet: every code answers 0 this way.
int Get_Rating_Estimate_Stat(TNUM nTeam, INDEX nSlot, int nSeason, int nStat, bool* final_step);

// A score 0..100 of a ball carrier's build: his weight, his projected starts and how he
// ran last season against his career yards per rush.
int Get_Player_Size_Score(TNUM nTeam, INDEX nSlot);
// A grade 0..100 of a player as a fullback and returner: his run blocking and size
// against his receiving, raised for the numbers a fullback wears (30..49).
int Get_Player_Return_Grade(TNUM nTeam, INDEX nSlot);
