// The yearly player step's questions that the salary code asks already: how many years a
// player wants to sign for, and what his career so far is worth.
#pragma once
#include "league/universe.h"

// Years 1..7 (2..7 unless a free agent in season); 4 for a prospect; 0 for no player.
int Get_Contract_Length_Demand(TNUM nTeam, INDEX nSlot);
// A whole-number career score from the career statistics (row 2).
int Get_Player_Career_Value(TNUM nTeam, INDEX nSlot);
