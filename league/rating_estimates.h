// Ratings and values estimated from a player's statistics: the SEASON_STAT codes 200..233
// and 299..305 that Get_Player_Stat hands over here.
#pragma once
#include "league/universe.h"

// The estimate of one code 200..233 or 299..305 for the player's row nSeason. *final_step
// is set false when the value is a constant answered early, which skips the scouting and
// clamp that Get_Player_Stat applies to 200..233 otherwise.
int Get_Rating_Estimate_Stat(TNUM nTeam, INDEX nSlot, int nSeason, int nStat, bool* final_step);

// The average season of an expanded position 0..42: its stored codes 0..19, which seed a
// player's projection row. 0, with a log line, for a position or code outside the table.
int Get_Average_Stat(int nPosition, int nStat);

// A lineman's worth from his career value per season and his latest value figure.
int Get_Lineman_Value_Score(TNUM nTeam, INDEX nSlot);
// Pulls a rating estimate halfway back toward 70..90 from either side.
float Pull_Rating_Toward_Range(float value);

// A score 0..100 of a ball carrier's build: his weight, his projected starts and how he
// ran last season against his career yards per rush.
int Get_Player_Size_Score(TNUM nTeam, INDEX nSlot);
// A grade 0..100 of a player as a fullback and returner: his run blocking and size
// against his receiving, raised for the numbers a fullback wears (30..49).
int Get_Player_Return_Grade(TNUM nTeam, INDEX nSlot);
