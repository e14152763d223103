// The yearly player step: a year older and more experienced, a contract year less, the
// renewal of an ending contract, retirement and the hall-of-fame vote; and the questions
// the salary code asks: how many years a player wants to sign for, and what his career so
// far is worth.
#pragma once
#include "league/universe.h"

// Years 1..7 (2..7 unless a free agent in season); 4 for a prospect; 0 for no player.
int Get_Contract_Length_Demand(TNUM nTeam, INDEX nSlot);
// A whole-number career score from the career statistics (row 2).
int Get_Player_Career_Value(TNUM nTeam, INDEX nSlot);
// The player leaves the game: his peak-start age becomes the age his career began, the
// hall of fame votes on him, the user hears of it when he was on the user's team, and he
// leaves the roster, which closes up; his season lines go with him unless the hall keeps
// them.
void Retire_Player(TNUM nTeam, INDEX nSlot);
// Players retired since the program started (for the checks of unattended runs).
int Get_Retired_Player_Count();
// One year for a player: 1 when he stays, 0 when he was released or retired.
int Advance_Player_Year(TNUM nTeam, INDEX nSlot);
// The renewal of a contract; bEnd set when the contract runs out now (a release then), clear
// for a holdout (the old terms come back when no deal is made). 1 when he signed.
int Check_Renew_Contract(TNUM nTeam, INDEX nSlot, int bEnd);
// Retires a player past his position's retirement age whose value no longer holds him; 1
// when he retired. Draws nothing.
int Check_Player_Retirement(TNUM nTeam, INDEX nSlot);
// The test alone: 1 when he is past that age and his value no longer holds him. Reading
// the value makes a player's ratings anew (a draw) when they read below 25.
int Is_Due_To_Retire(TNUM nTeam, INDEX nSlot);
// The hall-of-fame vote on a retiring player; 1 when the hall took him.
int Consider_For_Hall_Of_Fame(TNUM nTeam, INDEX nSlot);
