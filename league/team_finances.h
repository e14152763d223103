// The team financial statistics: 80 stored figures per team (TEAM_FINANCIAL_STATS) and the
// derived codes 80..109 computed on every read, the league average (team 255) and the rank
// of a team by any figure.
#pragma once

#include <cstdint>

constexpr int NUMBER_OF_FINANCIAL_STATS = 80;
constexpr int LAST_FINANCIAL_CODE = 109;
constexpr int FINANCE_GAME_EXPENSE = 50;
constexpr int FINANCE_SALARY_PER_GAME = 53;
constexpr int FINANCE_CASH = 68;
constexpr int FINANCE_FRANCHISE_VALUE = 69;
constexpr int FINANCE_PAYROLL = 89;
constexpr int FINANCE_CAP_ROOM = 90;

int Get_Team_Financial_Stat(int team, int code);
// A fantasy draft is under way: a team's money follows the players drafted to it, wherever
// they stand in the block.
bool Fantasy_Draft_Running();
// The cap room (code 90) of teams 0..teams-1 summed, as many reads of it would give, with
// the league's payrolls worked out together.
int64_t Sum_League_Cap_Room(int teams);
void Set_Team_Financial_Stat(int team, int index, int value);
int Get_Team_Financial_Rank(int team, int code);
void Clear_Previous_Financial_Stats(int team);
