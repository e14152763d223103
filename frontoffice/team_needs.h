// Team needs: how badly a team wants a player at each position, as a better starter (kind
// 0), as depth behind the starters (kind 1) and for the future (kind 2). A raw need is a
// per-mille figure of the team alone; the needs table divides it by the league average of
// its kind and position (kept in USER_PREFERENCE 125..169) and squeezes it into 400..2000,
// so 1000 is as needy as the average team. Trades, signings and renewals weigh players by it.
#pragma once
#include "league/universe.h"

constexpr int NEED_KINDS = 3;
constexpr int NEED_STARTER = 0;
constexpr int NEED_DEPTH = 1;
constexpr int NEED_FUTURE = 2;
constexpr int NEED_TABLE_SIZE = 45;  // kind x 15 + position

// What a player of each position weighs against others (QB..P); see Scale_Value_By_Need_Weight.
extern const int POSITION_NEED_WEIGHT[15];
// The age at which a player counts as old for the future need (QB raised with the years).
extern const int POSITION_AGE_LIMIT[15];

// value x 1000 / the position's need weight, to the nearest, at least 0.
int Scale_Value_By_Need_Weight(int value, int position);
int Get_Position_Age_Limit(int position);

// Raw needs of one team: 400..2000 (the future need 4000 for a position short of its minimum).
int Get_Team_Starter_Need(TNUM team, int position);
int Get_Team_Depth_Need(TNUM team, int position);
int Get_Team_Future_Need(TNUM team, int position);

// The league average of one kind at a position, stored in its USER_PREFERENCE slot.
int Update_Starter_Need_Average(int position);
int Update_Depth_Need_Average(int position);
int Update_Future_Need_Average(int position);

// Squeezes a need ratio into 400..2000: below 800 halfway toward 400, above 1400 halfway
// toward 2000 (at most 2000).
int Squeeze_Team_Need(int ratio);
// Fills needs[kind x 15 + position] with the squeezed ratios to the league averages,
// computing a missing average on the way. Runs with Commissioner Mode on (no scouting
// error in the values read) and restores it.
void Get_Team_Needs(TNUM team, int needs[NEED_TABLE_SIZE]);
