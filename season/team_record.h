// Making a team: the next team of the league with its default strings, stadium, prices,
// playbooks and draft picks; a roster filled up to the position minimums; and the value
// of a stadium from its figures and its home city.
#pragma once

constexpr int MAX_STADIUM_VALUE = 2147000000;

// Minimum players of positions QB..P on a new team's roster (57 in all).
extern const int NEW_TEAM_POSITION_MINIMUM[15];

constexpr int NO_HOME_CITY = -1;

// The new team's number, or -1 (and nothing changed) when the league has 36 teams.
// With fill_roster set the team gets its players. The team keeps the free slot's city
// (none), so its stadium and finances are those of a market of nobody until it gets one.
int Add_New_Team(int fill_roster);
// The same for a team whose home city is known from the start (an expansion club): its
// stadium value and finances are figured for that city. NO_HOME_CITY is Add_New_Team.
int Add_New_Team_In_City(int fill_roster, int city);
void Fill_Team_Roster(int team);
// Dollars, a whole number of millions, at most MAX_STADIUM_VALUE.
int Compute_Stadium_Value(int team);
