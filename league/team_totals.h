// Team season totals: per team, 8 categories (own offense, defense, kickers, passers and
// the same four of the opponents) x 3 rows (current, previous, all seasons) x 20 codes,
// the rates derived from them on read, the league sums and a team's rank by a total.
#pragma once
#include "league/universe.h"
#include "league/stat_codes.h"

constexpr int TOTALS_CATEGORIES = 8;
constexpr int TOTALS_ROWS = 3;
constexpr int TOTALS_STATS = 20;
constexpr int TOTALS_OFFENSE = 0;
constexpr int TOTALS_DEFENSE = 1;
constexpr int TOTALS_KICKING = 2;
constexpr int TOTALS_PASSING = 3;
constexpr int TOTALS_OPPONENTS = 4;  // + one of the four above

int Get_Team_Totals_Stat(int team, int category, int row, int code);
void Set_Team_Totals_Stat(int team, int category, int row, int stat, int value);
int Get_League_Totals_Stat(int category, int row, int code);
int Get_Team_Totals_Rank(int team, int category, int code);
void Clear_Team_Season_Totals(int team);
void Copy_Team_Season_Totals(int team);
