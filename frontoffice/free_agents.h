// The free-agent pool (team 36) and the moves onto and off a roster: moving a player to
// another team, finding a free agent fit to sign, and the one cut of a crowded roster.
#pragma once
#include "league/universe.h"

// Moves a player of source team and slot to the destination team: his new slot; 255 when
// the destination roster is full or he retired (destination 41); 0 when released (36).
int Add_Player_To_Team(int destination, int source, int slot);
// The last free agent of the position, in pool order, who is fit to sign; 255 when none.
int Find_Free_Agent_At_Position(int position);
// Whether the team's cap room takes the free agent's cap charge (the pool itself pays none);
// always without a cap.
bool Free_Agent_Fits_Cap_Room(int team, INDEX slot);
// The last free agent of the position fit to sign whose cap charge the team's cap room takes
// (anyone without a cap), for a team filling its healthy minimum; 255 when none.
int Find_Free_Agent_For_Team(int team, int position);
// One cut of a roster above 51 players: a league team releases, a pseudo-team retires, the
// least worth player at its most overfilled position. 1 when a player left.
int Release_Surplus_Player(int team);
// The best free agent of the position, fit to sign, whose cap charge the team's cap room
// takes (anyone for the pool itself); 255 when none, and always without a cap.
int Find_Best_Affordable_Free_Agent(int team, int position);
// 1 when there is a cap and the two payrolls together reach twice it.
int Are_Teams_Over_Cap(int team_a, int team_b);
// 1 for a league team's player with at most one contract year left once the season is over.
int Contract_Expires_Now(int team, int slot);
// Sorts the pool best first by the chosen order (USER_PREFERENCE 84: 0 salary, 2 projected
// overall, else position then salary), then tops it up.
void Sort_Free_Agents();
