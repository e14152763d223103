// Invented past seasons: a generated prospect arrives with the college seasons he played
// before the draft, each a season line of its year with no team, made from his ratings
// lowered by the class's offset, varied at random and checked for consistency.
#pragma once
#include "league/universe.h"

// Seasons by experience (-1 gives four .. -4 one); season k of n carries the year
// current - n + k + nYearOffset.
void Generate_Player_Season_History(TNUM nTeam, INDEX nSlot, int nYearOffset);
// Writes the season row 0 from the ratings shifted by nRatingOffset for the season.
void Generate_Season_Stats_From_Ratings(TNUM nTeam, INDEX nSlot, int nStarts, int nGames, int nRatingOffset);
void Randomize_Generated_Stat_Line(TNUM nTeam, INDEX nSlot, int nGames);
void Validate_Generated_Stat_Line(TNUM nTeam, INDEX nSlot);
void Store_Player_Season_Line(TNUM nTeam, INDEX nSlot, int nYear, int nClass);
