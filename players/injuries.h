// Injuries, suspensions and healing: the per-play injury check of the engine, the choice
// of an injury and its length, lasting damage, the weekly healing step, the user's
// injury report and the questions the depth charts and texts ask of a player's absence.
// Vital stat 14 holds the code (-1 none), vital stat 15 the weeks out (0 available).
#pragma once
#include "league/universe.h"

constexpr int NUMBER_OF_INJURY_CODES = 200;
constexpr int NO_INJURY = -1;
constexpr int INJURY_HOLDOUT = 185;

struct Injury_Type {
    const char* name;
    int weight;
    int min_weeks;
    int max_weeks;
};
extern const Injury_Type INJURY_CATALOGUE[NUMBER_OF_INJURY_CODES];

// 1 when the player was hurt on this play.
int Check_Game_Injury(TNUM nTeam, INDEX nSlot);
void Injure_Player(TNUM nTeam, INDEX nSlot);
int Get_Injury_Type_Choice(TNUM nTeam, INDEX nSlot);
// which 0 the fewest weeks, 1 the most; 0 for -1 and codes outside 0..199.
int Get_Injury_Weeks_Bound(int nCode, int nWhich);
// 1 when the text written is not empty; "NO INJURY" for -1.
int Get_Injury_String(int nCode, char* buffer);
int Find_Injury_By_String(const char* text);
void Get_Injury_Text(TNUM nTeam, INDEX nSlot, char* buffer);

int Is_Player_Injured(TNUM nTeam, INDEX nSlot);
int Is_Holding_Out(TNUM nTeam, INDEX nSlot);
int Is_Player_Suspended(TNUM nTeam, INDEX nSlot);
int Will_Miss_Next_Game(TNUM nTeam, INDEX nSlot);

void Clear_Player_Injury(TNUM nTeam, INDEX nSlot);
void Clear_All_Suspensions();
void Advance_All_Injuries();
void Queue_User_Injury_Report(TNUM nTeam, INDEX nSlot, int nWeeks);
void Report_User_Injuries();
