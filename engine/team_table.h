// The fixed team table of the reports: the model team of each team number, from which the
// engine takes a team's default offensive set, and the helmet picture of each club.
#pragma once

constexpr int TEAM_SCHEME_MODEL_SIZE = 16;
constexpr int TEAM_SCHEME_MODEL_TEAMS = 32;

// out: TEAM_SCHEME_MODEL_SIZE bytes; "" for a team number outside 0..31.
void Get_Team_Scheme_Model(int team, char* out);

constexpr int TEAM_HELMET_PATH_SIZE = 64;
// The helmet picture of a club, named by its abbreviation's row of the team table;
// variant 1 is the alternate helmet ("a"). destination: TEAM_HELMET_PATH_SIZE bytes.
void Get_Team_Helmet_Image_Path(char* destination, int team, int variant);
