// The yearly player step's questions that the salary code asks already: how many years a
// player wants to sign for, and what his career so far is worth; and a player's retirement.
#pragma once
#include "league/universe.h"

// Years 1..7 (2..7 unless a free agent in season); 4 for a prospect; 0 for no player.
int Get_Contract_Length_Demand(TNUM nTeam, INDEX nSlot);
// A whole-number career score from the career statistics (row 2).
int Get_Player_Career_Value(TNUM nTeam, INDEX nSlot);
// The player leaves the game: his peak-start age becomes the age his career began, the
// user hears of it when he was on the user's team, and he and his season lines are gone
// from the roster, which closes up. (The Hall of Fame vote comes with the rest of the
// yearly step.)
void Retire_Player(TNUM nTeam, INDEX nSlot);
