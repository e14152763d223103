// The game driver: plays one game into its record, from the coin toss through the snaps
// to the finished game, with the computer's calls or, in a watched game, the human's.
#pragma once
#include "league/universe.h"

// Situation word bits above the down byte.
constexpr int32_t SITUATION_CLOCK_STOPPED = 0x100;
constexpr int32_t SITUATION_CLOCK_RESERVED = 0x200;
constexpr int32_t SITUATION_PUSHED_OUT = 0x400;
constexpr int32_t SITUATION_STEPPED_OUT = 0x800;
constexpr int32_t SITUATION_TURNOVER = 0x1000;
constexpr int32_t SITUATION_TURNOVER_RESERVED = 0x2000;
constexpr int32_t SITUATION_COIN_TOSS = 0x4000;

// Down bytes of the special snaps.
constexpr int DOWN_KICKOFF = 8;
constexpr int DOWN_FREE_KICK = 9;
constexpr int DOWN_PUNT = 10;

// PLAY_RESULT codes (bits 25..31 of a play's result word).
constexpr int RESULT_SHIFT_BITS = 25;
constexpr uint32_t RESULT_MASK = 0x7F;
constexpr int NO_RESULT = 32;
enum PLAY_RESULT_CODE {
    RESULT_INCOMPLETE, RESULT_COMPLETE, RESULT_INTERCEPTED, RESULT_SACKED, RESULT_KNOCKED_DOWN,
    RESULT_SACK_FUMBLE_LOST, RESULT_TOUCHDOWN_PASS, RESULT_INTERCEPTION_TOUCHDOWN, RESULT_SAFETY,
    RESULT_RUN_LEFT, RESULT_RUN_MIDDLE, RESULT_RUN_RIGHT, RESULT_TOUCHDOWN_RUN, RESULT_FUMBLE_LOST,
    RESULT_FUMBLE_TOUCHDOWN, RESULT_FIELD_GOAL_GOOD, RESULT_FIELD_GOAL_MISSED, RESULT_PUNT_RETURNED,
    RESULT_PUNT_TOUCHBACK, RESULT_PUNT_RETURN_TOUCHDOWN, RESULT_PUNT_RETURN_FUMBLE, RESULT_KICKOFF_RETURNED,
    RESULT_KICKOFF_TOUCHBACK, RESULT_KICKOFF_RETURN_TOUCHDOWN, RESULT_KICKOFF_RETURN_FUMBLE,
    RESULT_ONSIDE_KICK_KEPT, RESULT_ONSIDE_KICK_LOST, RESULT_EXTRA_POINT_GOOD, RESULT_EXTRA_POINT_MISSED,
    RESULT_TWO_POINT_GOOD, RESULT_TWO_POINT_FAILED, RESULT_PENALTY
};

constexpr int SPAN_TARGET_WEEK_SHORT = 8;

// The play result of a result word, and the word with another result.
int Get_Play_Result(uint32_t result_word);
uint32_t With_Play_Result(uint32_t result_word, int result);
int Get_Current_Play_Result(const GAME_STRUCTURE* game);
void Set_Current_Play_Result(GAME_STRUCTURE* game, int result);

// Side 0 visitor, 1 home; the side with the ball and its opponent.
int Get_Offense_Side(const GAME_STRUCTURE* game);
int Get_Defense_Side(const GAME_STRUCTURE* game);
TNUM Get_Side_Team(const GAME_STRUCTURE* game, int side);
void Set_Down_Byte(GAME_STRUCTURE* game, int down);

// A team calls its plays by hand when no computer runs it. Whether a game is watched and
// whether it is being fast-forwarded are the game view's questions (Is_Watched_Game,
// Is_Fast_Forward).
int Is_Human_Play_Caller(int team);

int Play_Game(int home, int visitor, int week, GAME_STRUCTURE* game);
int Run_Game(GAME_STRUCTURE* game);
void Run_Play_Loop(GAME_STRUCTURE* game);
void Run_One_Play(GAME_STRUCTURE* game);
void Run_Scrimmage_Play(GAME_STRUCTURE* game);
void Finish_Game(GAME_STRUCTURE* game, int week);
int Wait_For_Play_Calls(GAME_STRUCTURE* game);
void Wait_For_Continue_Click();
int Is_Waiting_For_Continue();
int Get_Animation_Delay();

// Snaps run in the last game played, recorded or not (the record keeps at most 256).
int Get_Snaps_Run();
