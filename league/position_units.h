// The strength of a team's twelve position units (quarterbacks .. punters) as the
// finances page grades them: the weighted worth of the unit's depth against the worth of
// average players at those places, 1000 for a unit at par.
#pragma once

constexpr int TEAM_POSITION_UNITS = 12;

// 700 + 300 x worth / par, kept until Clear_Position_Unit_Cache; 0 outside 0..11.
int Get_Team_Position_Unit_Rating(int team, int unit);
// The rating against the league's average of the unit, x 1100.
int Get_Relative_Unit_Rating(int team, int unit);
void Clear_Position_Unit_Cache();
// 700 + 300 x worth / par rounded (700 without a par): 1000 at par, 850 at half par.
int Unit_Rating_From_Worth(int worth, int par);
