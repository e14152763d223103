// The fixed team table of the reports: the model team of each team number, from which the
// engine takes a team's default offensive set.
#pragma once

constexpr int TEAM_SCHEME_MODEL_SIZE = 16;
constexpr int TEAM_SCHEME_MODEL_TEAMS = 32;

// out: TEAM_SCHEME_MODEL_SIZE bytes; "" for a team number outside 0..31.
void Get_Team_Scheme_Model(int team, char* out);
