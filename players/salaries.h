// Prices of players: the salary and bonus a player asks (from his value), the contract
// he accepts for a number of years, the league minimum salary, the rookie scale of the
// draft, amounts restated at the base cap, and the repairs and bulk updates of contracts
// (after a load, after the cap changes). Amounts are thousands of dollars; the cap and
// team cash are dollars.
#pragma once
#include "league/universe.h"

// Value 0 means "compute Get_Player_Value".
int Get_Player_Salary_Demand(TNUM nTeam, INDEX nSlot, int nValue);
int Get_Player_Bonus_Demand(TNUM nTeam, INDEX nSlot, int nValue);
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
int Get_Team_Draft_Pick_Costs(TNUM nTeam);
// x rounded up to a multiple of 5.
int Round_Up_To_Five(int x);

void Check_Corrupt_Salary_Data();
void Repair_Contract_Values();
void Recompute_Player_Contract_Fields(TNUM nTeam, INDEX nSlot);
void Recompute_All_Contract_Fields();
void Rescale_Salaries_To_Cap();
