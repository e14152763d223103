// Division standings, the playoff bracket and the season calendar of the league block,
// with the keys that order the standings (division key, race value), the weekly ranks
// and the division-race figures the pages and the computer managers read.
#pragma once
#include <cstdint>

#include "league/universe.h"

constexpr int NUMBER_OF_DIVISIONS = 8;
constexpr int DIVISION_PLACES = 13;
constexpr int NUMBER_OF_PLAYOFF_SLOTS = 31;
constexpr int CHAMPION_SLOT = 30;
constexpr int NUMBER_OF_CALENDAR_VALUES = 6;

// The key that sorts below every real one, and the magic number of an eliminated team.
constexpr int32_t LOWEST_STANDING_KEY = INT32_MIN + 1;
constexpr int32_t ELIMINATED_MAGIC_NUMBER = INT32_MIN;

TNUM Get_Playoff_Team(int slot);
int Get_Playoff_Score(int slot);
void Set_Playoff_Team(int slot, int team);
void Set_Playoff_Score(int slot, int score);
int Get_Season_Calendar_Value(int n);
void Set_Season_Calendar_Value(int n, int value);
void Set_Division_Standing_Team(int division, int place, int team);
int Get_Team_Division_Standing(int team);

void Rebuild_Division_Standings();
void Fill_Division_Standing_Place(int division, int place);
int Get_Division_Standing_Key(int team);
int Get_Team_Division_Race_Value(int team);
void Store_Weekly_Team_Ranks();
TNUM Get_Wild_Card_Leader(int conference, int which);
int Get_Team_Magic_Number(int team);
int Has_Clinched_Playoff_Spot(int team);
int Is_Team_Playoff_Candidate(int team);
