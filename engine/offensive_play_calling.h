// Offensive play calling: the computer's call for a snap, the weighing of the playbook
// for a category and distance, the per-game call counters and the team's default
// offensive set.
#pragma once
#include "league/universe.h"

// Play categories of the callers.
constexpr int CATEGORY_RUN = 0;
constexpr int CATEGORY_DRAW = 3;
constexpr int CATEGORY_PASS = 6;

int Call_Offensive_Play(GAME_STRUCTURE* game);
int Find_Offensive_Play(GAME_STRUCTURE* game, int category, int yards_needed);
// The category a play is filed under by its type.
int Get_Play_Call_Category(int team, int play);
// 0 "Traditional", 1 "3 Wideouts", 2 "2 Tight Ends", 3 "2 Running Backs", from the team's
// scheme model; 0 for a team the model table does not cover.
int Get_Default_Offensive_System(int team);
void Update_Play_Usage_Stats(GAME_STRUCTURE* game);

void Count_Offensive_Play_Call(GAME_STRUCTURE* game, int play);
void Count_Defensive_Play_Call(GAME_STRUCTURE* game, int play);
void Clear_Play_Call_Counts();
// side 0 visitor, 1 home.
int Get_Offensive_Play_Call_Count(int side, int play);
int Get_Defensive_Play_Call_Count(int side, int play);
int Get_Last_Offensive_Call();
int Get_Last_Defensive_Call();
