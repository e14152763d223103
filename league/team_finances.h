// The team financial statistics: 80 stored figures per team (TEAM_FINANCIAL_STATS) and the
// derived codes 80..109 computed on every read, the league average (team 255) and the rank
// of a team by any figure.
#pragma once

constexpr int NUMBER_OF_FINANCIAL_STATS = 80;
constexpr int LAST_FINANCIAL_CODE = 109;
constexpr int FINANCE_GAME_EXPENSE = 50;
constexpr int FINANCE_SALARY_PER_GAME = 53;
constexpr int FINANCE_CASH = 68;
constexpr int FINANCE_FRANCHISE_VALUE = 69;
constexpr int FINANCE_PAYROLL = 89;

int Get_Team_Financial_Stat(int team, int code);
void Set_Team_Financial_Stat(int team, int index, int value);
int Get_Team_Financial_Rank(int team, int code);
void Clear_Previous_Financial_Stats(int team);
