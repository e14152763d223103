// Fixed season schedules of the league shapes of the real league's past (12, 26, 28, 30
// and 31 teams) and the division-size test that decides whether the 32-team templates fit.
#pragma once

void Fill_12_Team_Schedule();
void Fill_26_Team_Schedule();
void Fill_28_Team_14_Game_Schedule();
void Fill_28_Team_16_Game_Schedule();
void Fill_28_Team_17_Week_Schedule();
void Fill_30_Team_Schedule();
void Fill_NFL_Schedule();

// The table lookups: (week, game row, side 0 away / 1 home) -> slot, -128 for no game.
int Get_12_Team_Schedule_Opponent(int week, int game, int side);
int Get_26_Team_Schedule_Opponent(int week, int game, int side);
int Get_28_Team_14_Game_Schedule_Opponent(int week, int game, int side);
int Get_28_Team_16_Game_Schedule_Opponent(int week, int game, int side);
int Get_28_Team_17_Week_Schedule_Opponent(int week, int game, int side);
int Get_30_Team_Schedule_Opponent(int week, int game, int side);
int Get_2001_NFL_Schedule_Opponent(int week, int game, int side);

// The team's place in its division's standings row plus the teams of lower divisions.
int Get_Division_Order_Slot(int team);
int Has_Eight_Divisions_Of_Four();
