// Prices of players: the salary and bonus a player asks (from his value), the contract
// he accepts for a number of years, the league minimum salary, the rookie scale of the
// draft, amounts restated at the base cap, and the repairs and bulk updates of contracts
// (after a load, after the cap changes). Amounts are thousands of dollars; the cap and
// team cash are dollars.
#pragma once
#include "league/universe.h"

// Value 0 means "compute Get_Player_Value".
int Get_Player_Salary_Demand(TNUM nTeam, INDEX nSlot, int nValue);
// The same demand with the league's revenue index given (Get_League_Revenue_Index()).
int Salary_Demand_At_Revenue(TNUM nTeam, INDEX nSlot, int nValue, int revenue_index);
int Get_Player_Bonus_Demand(TNUM nTeam, INDEX nSlot, int nValue);
// The same bonus for a player whose salary demand (with the same value) is already worked
// out and nothing it reads has changed since; a prospect's does not depend on it.
int Get_Player_Bonus_Demand_For_Salary(TNUM nTeam, INDEX nSlot, int nSalaryDemand);
// A prospect's at the pick on the clock, the pool's best draft grade given (from
// Update_Draft_Pool_Grades, nothing changed since): the bonus he asks at the least (as
// Get_Player_Bonus_Demand), and the one the computer's pick pays him before a rich club's
// raise (0 for a pool without grades).
int Get_Prospect_Bonus_Demand(TNUM nTeam, INDEX nSlot, int best_grade);
int Get_Prospect_Draft_Bonus(TNUM nTeam, INDEX nSlot, int best_grade);
// Writes the bonus (vital 10) and salary (vital 11) the player asks for the contract
// years in vital 12.
void Compute_Contract_Demand(TNUM nTeam, INDEX nSlot, int nValue);

int Get_Minimum_Salary(int nYearsOfService);
int Get_Player_Minimum_Salary(TNUM nTeam, INDEX nSlot);
int Apply_Salary_Age_Factor(int nAmount, int nAge);
// The going cap charge of players like him (same position, near his age and overall).
int Get_Position_Market_Salary(TNUM nTeam, INDEX nSlot);
// A base-cap amount in league money: inflated and restated at the 2020 reference cap.
int Convert_From_Base_Cap(int nAmount);
// Round 0..6, pick 0..N-1 in draft order; league money.
int Get_Rookie_Signing_Bonus(int nRound, int nPick);
int Get_Rookie_Scale_Salary(int nRound, int nPick);
// Refreshes every prospect's draft grade (vital 28); the best grade, 0 for an empty pool.
int Update_Draft_Pool_Grades();
int Scale_To_League_Cap(int nAmount);
// What the team's picks of the coming draft will cost a year (salary and a quarter of the
// bonus), by the draft order made anew from the standings for each call.
int Get_Team_Draft_Pick_Costs(TNUM nTeam);
// While one lives, Get_Team_Draft_Pick_Costs makes the draft order only on its first call:
// for the off-season's renewals (every club's, and each club's own), where nothing the
// order reads (results, ranks, playoffs, the week) changes and making it again gives the
// same order. Holds nest; the order is made anew once the last one ends. It draws nothing
// either way.
class Draft_Order_Hold {
public:
    Draft_Order_Hold();
    ~Draft_Order_Hold();
    Draft_Order_Hold(const Draft_Order_Hold&) = delete;
    Draft_Order_Hold& operator=(const Draft_Order_Hold&) = delete;
};
// x rounded up to a multiple of 5.
int Round_Up_To_Five(int x);

void Check_Corrupt_Salary_Data();
void Repair_Contract_Values();
void Recompute_Player_Contract_Fields(TNUM nTeam, INDEX nSlot);
void Recompute_All_Contract_Fields();
void Rescale_Salaries_To_Cap();
// Scales the team's salaries and bonuses, pass after pass, until its payroll stands within
// 0.2% of the target (dollars); the first pass's ratio, per mille (0 without a payroll).
int Scale_Team_Salaries(int team, int64_t target);
// Every player's contract fields afresh, and each team's payroll aimed at 92..97% of the cap.
void Recalculate_Contracts();
