// Ratings and team strength of a built season database: imported players are shaped to
// their season (the young pulled down toward what they were then, veterans past their
// peak lose some), the combine's forty-yard times set speed, the start year's rookies are
// rated by draft pick, invented players are moderated, and each club's strength is nudged
// toward what its record of that season says.
#pragma once
#include <cstdio>

#include "league/universe.h"

constexpr const char* COMBINE_FILE = "Input/Stats/Combine_Results.csv";
constexpr const char* TEAM_RECORDS_FILE = "input/stats/team_records.csv";

// The age at which a player of the base position peaks in the season; a passer's peak
// rises with the era.
int Get_Peak_Age(int nPosition, int nYear);

// Speed from a forty-yard time of t seconds at the age (t above 4.0 only).
double Get_Speed_From_Forty(double fSeconds, int nAge);
// VITAL_STAT 4 of a forty-yard time as the combine file writes it: the hundredths of the
// decimal as written, the further digits cut ("4.35" 435, "4.359" 435, "5.1" 510); a text
// that is no plain decimal gives seconds x 100, truncated.
int Forty_Time_Hundredths(const char* text, double seconds);
// One combine line; 1 at the end of the file.
int Read_Combine_Line(const char* szFileName, FILE* file);
void Load_Combine_File();

void Age_Adjust_Imported_Player(TNUM nTeam, INDEX nSlot);
void Age_Adjust_All_Players();
// The start year's drafted rookies of the league teams, rated by their pick.
void Rate_Current_Rookies();
// Moderates every invented player (VITAL_COLLEGE_PROSPECT set) of teams 0..40.
void Rate_Generated_Players();
void Set_All_Lineman_Physical_Stats();

// The division finish code of column 7 and the playoff code of column 8.
int Get_Finish_Code(const char* szFinish);
int Get_Playoff_Code(const char* szResult, int nFinish);
// The strength a season record gives (about 1,000 for an even record).
int Get_Record_Strength(int nWins, int nLosses, int nPointsFor, int nPointsAgainst, int nCode);
// One team records line; 1 at the end of the file.
int Read_Team_Record_Line(FILE* file);
void Load_Team_Records_File();

double Get_League_Average_Overall();
void Nudge_Team_Ratings(int nTeam, double fDelta);
// The overall the record steers a team to: c its overall, s its record strength, A the
// league average.
int Get_Calibration_Target(int nOverall, int nStrength, double fAverage);
// Nudges every league team with a record strength toward its target; the number of teams
// that got within reach of it (at most 1,000 nudges each).
int Calibrate_Team_Strengths();
