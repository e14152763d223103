// Watched-game queries: whether a fast-forward is under way, which calls the running
// game waits for and which play is lit meanwhile, overtime length and the HTML files of the
// game the games page shows.
// Whether a game is watched, and the runoff and route questions, are the game view's.
#pragma once
#include "league/universe.h"

// Play-call states of the running game.
constexpr int CALL_STATE_NO_GAME = 0;
constexpr int CALL_STATE_WAITING_FOR_OFFENSE = 1;
constexpr int CALL_STATE_WAITING_FOR_DEFENSE = 2;
constexpr int CALL_STATE_WAITING_FOR_KICKOFF = 3;
constexpr int CALL_STATE_CALLED = 4;

constexpr int GAME_FILE_NAME_SIZE = 64;

int Is_Fast_Forward();
int Get_Play_Call_State();
// The play lit in the view: the offensive (flag 0) or defensive (flag 1) play under the
// mouse, or the called play once both calls are made; -1 none.
int Get_Highlighted_Play(int defense);
int Is_Play_Highlighted(int play);
// Seconds of an overtime period of the game.
int Get_Overtime_Length(const GAME_STRUCTURE* game);
// out: GAME_FILE_NAME_SIZE bytes.
void Get_Viewed_Box_Score_File_Name(char* out);
void Get_Viewed_Recap_File_Name(char* out);
