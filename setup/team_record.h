// Making a team: the next team of the league with its default strings, stadium, prices,
// playbooks and draft picks; a roster filled up to the position minimums; and the value
// of a stadium from its figures and its home city.
#pragma once

constexpr int MAX_STADIUM_VALUE = 2147000000;

// Minimum players of positions QB..P on a new team's roster (57 in all).
extern const int NEW_TEAM_POSITION_MINIMUM[15];

// The new team's number, or -1 (and nothing changed) when the league has 36 teams.
// With fill_roster set the team gets its players.
int Add_New_Team(int fill_roster);
void Fill_Team_Roster(int team);
// Dollars, a whole number of millions, at most MAX_STADIUM_VALUE.
int Compute_Stadium_Value(int team);
