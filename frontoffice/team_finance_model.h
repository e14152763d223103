// The league economy and the per-team money formulas that a week of games moves: the
// money step, the economy index and media payment, market size, ticket value, franchise
// value, owner dividends, the payroll budget, fan loyalty and the season outcome code.
#pragma once

// Money figures of TEAM_FINANCIAL_STATS moved by the games and the weeks.
constexpr int FINANCE_FAN_LOYALTY = 0;
constexpr int FINANCE_TICKET_PRICE = 1;
constexpr int FINANCE_SCOUTING_LEVEL = 2;
constexpr int FINANCE_MEDICAL_LEVEL = 3;
constexpr int FINANCE_WEEK_MEDIA = 9;
constexpr int FINANCE_SEASON_MEDIA = 10;
constexpr int FINANCE_LAST_GATE = 12;
constexpr int FINANCE_LAST_ATTENDANCE = 13;
constexpr int FINANCE_SEASON_GATE = 14;
constexpr int FINANCE_SEASON_ATTENDANCE = 15;
constexpr int FINANCE_SEASON_ROAD_ATTENDANCE = 19;
constexpr int FINANCE_FOOD_PRICE = 20;
constexpr int FINANCE_BEVERAGE_PRICE = 27;
constexpr int FINANCE_SOUVENIR_PRICE = 34;
constexpr int FINANCE_SEASON_EXPENSES = 51;
constexpr int FINANCE_SEASON_SALARIES = 54;
constexpr int FINANCE_OWNER_DIVIDENDS = 56;
constexpr int FINANCE_SEASON_DIVIDENDS = 57;
constexpr int FINANCE_SCOUTING_BUDGET = 59;
constexpr int FINANCE_SEASON_SCOUTING = 60;
constexpr int FINANCE_MEDICAL_BUDGET = 62;
constexpr int FINANCE_SEASON_MEDICAL = 63;
constexpr int FINANCE_SEASON_HOME_GAMES = 70;
constexpr int FINANCE_SEASON_GAMES = 72;

int Get_Money_Step(int level);
// 500..2000, 1000 outside Owner Mode; 0 without league teams.
int Compute_League_Economy_Index();
int Compute_League_Media_Payment();
void Pay_League_Media_Shares();
int Get_Team_Market_Share(int team);
int Get_Team_Market_Size(int team);
int Get_Team_Ticket_Value(int team);
int Compute_Franchise_Value(int team);
int Get_Team_Overhead_Per_Game(int team);
// Stores the division place (yearly byte 1) and returns the outcome code 0..8.
int Get_Team_Season_Outcome(int team);
// The default prices for every league team; with flag 1 the human-run teams keep theirs
// and nothing changes in Commissioner Mode.
void Set_Computer_Team_Prices(int flag);
// The payroll the owner can afford, in dollars: a quarter of the cash above the default
// plus half of the projected revenue and an inflated 198,200,000.
int Get_Team_Payroll_Budget(int team);
// Next season's fan loyalty (stat 0, 700..1300) from this season's wins, playoff wins and
// outcome code, three quarters of it the old loyalty.
void Compute_Fan_Loyalty(int team);
