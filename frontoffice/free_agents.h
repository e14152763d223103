// The free-agent pool (team 36) and the moves onto and off a roster: moving a player to
// another team, finding a free agent fit to sign, and the one cut of a crowded roster.
#pragma once
#include "league/universe.h"

// Moves a player of source team and slot to the destination team: his new slot; 255 when
// the destination roster is full or he retired (destination 41); 0 when released (36).
int Add_Player_To_Team(int destination, int source, int slot);
// The last free agent of the position, in pool order, who is fit to sign; 255 when none.
int Find_Free_Agent_At_Position(int position);
// One cut of a roster above 51 players: a league team releases, a pseudo-team retires, the
// least worth player at its most overfilled position. 1 when a player left.
int Release_Surplus_Player(int team);
// Reorders the free agents after a release.
void Sort_Free_Agents();
