// Predicted statistics: the projected season line (row 3) every player carries. It is
// moved by per-mille modifiers of a kind (injuries lower it), kept within position
// limits after every change, completed when a database is built, and holds the longest
// punt and field goal estimates. The all-time leader lists' order lives here too.
#pragma once
#include "league/universe.h"

// nRow is normally 3; nKind 0..4 picks the column of the modifier percentages.
void Modify_Predicted_Player_Stats(TNUM nTeam, INDEX nSlot, int nRow, int nModifier, int nKind, bool bRandom);
void Limit_Predicted_Stats(TNUM nTeam, INDEX nSlot);
int Get_Position_Modifier_Baseline(int nPosition, int nStat);
// The completion baseline, restated for the current year where the era matters.
int Get_Position_Baseline_Stat(int nPosition, int nStat);
// Per mille of the completion baseline added to, or of itself removed from, every
// projected statistic that is a count (grades and longest kicks are left alone).
void Add_Baseline_Predicted_Stats(TNUM nTeam, INDEX nSlot, int nPerMille);
void Scale_Predicted_Stats(TNUM nTeam, INDEX nSlot, int nPerMille);
// A lineman's projected sacks allowed (4) and the runs behind him (7, 8) from his
// blocking grades (5, 6).
void Set_Lineman_Physical_Stats(TNUM nTeam, INDEX nSlot);
// nWeight 24 for a database of 2020, else 48 (Get_Database_Projection_Weight).
void Complete_Player_Predicted_Stats(TNUM nTeam, INDEX nSlot, int nWeight);
void Complete_All_Predicted_Stats(int nWeight);
// The weight a new database's projections are completed with, by its start year: 24 for
// a database of 2020, else 48.
int Get_Database_Projection_Weight();
// Set and return stat 5 (longest punt) or 18 (longest field goal) of a season row.
int Estimate_Longest_Punt(TNUM nTeam, INDEX nSlot, int nRow);
int Estimate_Longest_Field_Goal(TNUM nTeam, INDEX nSlot, int nRow);
void Fill_Missing_Longest_Field_Goals();
// Below 0 when a comes first: higher value, later year, later week, then the names.
int Compare_All_Time_Leader_Entries(const ALL_TIME_LEADER_ENTRY* a, const ALL_TIME_LEADER_ENTRY* b);
