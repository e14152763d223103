// Clock, downs, scoring and overtime: how long a snap takes, timeouts, the two-minute
// warning, quarters and halves, downs and distance, points, the change of possession,
// the red-zone bookkeeping and the recording of each play.
#pragma once
#include "league/universe.h"

constexpr int QUARTER_LENGTH = 900;
constexpr int HALF_LENGTH = 1800;
constexpr int TWO_MINUTE_WARNING = 120;

int Get_Time_Left_In_Period(const GAME_STRUCTURE* game);
int Get_Time_Left_In_Game(const GAME_STRUCTURE* game);
int Get_Time_Left_In_Half(const GAME_STRUCTURE* game);
int Get_Period_Length(const GAME_STRUCTURE* game);
// 0 first half, 1 second half, 2 overtime.
int Get_Game_Half(const GAME_STRUCTURE* game);
int Get_Coin_Toss_Winner_Side(const GAME_STRUCTURE* game);
int Get_Kickoff_Line();
int Get_Touchback_Line();
int Is_Hurry_Up(const GAME_STRUCTURE* game);
int Is_Clock_Kill_Situation(const GAME_STRUCTURE* game);
int Is_Last_Play_Of_Half(const GAME_STRUCTURE* game);

void Add_Game_Score(GAME_STRUCTURE* game, int side, int points);
void Change_Possession(GAME_STRUCTURE* game);
// The bit of the overtime possession bits that marks a side (1 home) as having had the ball.
int Get_Overtime_Possession_Bit(int side);
void Mark_Overtime_Possession(GAME_STRUCTURE* game, int side);
void Set_Out_Of_Bounds(GAME_STRUCTURE* game);

void Reset_Current_Play(GAME_STRUCTURE* game);
void Set_Clock_Runoff(GAME_STRUCTURE* game);
int Check_Timeout_Call(GAME_STRUCTURE* game);
void Update_Game_Situation(GAME_STRUCTURE* game);
// 1 when the play just run is one that Update_Game_Situation will score as a touchdown
// (and follow with a try): no try itself, no field goal or safety, and the ball carried
// to or past the goal line.
int Play_Ends_In_Touchdown(const GAME_STRUCTURE* game);
// 1 when the game will be over once Update_Game_Situation and the clock have dealt with the
// play just run: its runoff, its points, a try to follow and a turn of the ball on downs.
// It changes nothing and draws nothing.
int Is_Game_Over_After_Play(const GAME_STRUCTURE* game);
// When the play just run took the half's clock from above two minutes to two or less: the
// elapsed time the two-minute warning stops it at (two minutes left in the period), which
// Advance_Game_Clock sets after the play's lines are written; -1 otherwise. It changes
// nothing and draws nothing.
int Get_Two_Minute_Warning_Stop(const GAME_STRUCTURE* game);
void Advance_Game_Clock(GAME_STRUCTURE* game);
int Check_End_Of_Half(GAME_STRUCTURE* game);
void Start_Half(GAME_STRUCTURE* game);
void Set_Default_Formations(GAME_STRUCTURE* game);
void Track_Red_Zone_Entry(GAME_STRUCTURE* game);
void Clear_Red_Zone_Flags(GAME_STRUCTURE* game);
void Record_Play(GAME_STRUCTURE* game);
