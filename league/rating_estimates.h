// Ratings and values estimated from a player's statistics: the SEASON_STAT codes 200..233
// and 299..305 that Get_Player_Stat hands over here.
#pragma once
#include "league/universe.h"

// The estimate of one code. *final_step is set false when the value is a constant
// answered early, which skips the scouting and clamp that Get_Player_Stat applies to
// 200..233 otherwise. Estimates are not computed yet: every code answers 0 this way.
int Get_Rating_Estimate_Stat(TNUM nTeam, INDEX nSlot, int nSeason, int nStat, bool* final_step);
