// Game controls: what the main window's menu of a watched game does to the running game
// (finish the quarter or the game, call a timeout, take new calls after the situation was
// changed by hand), and which game the game window shows.
#pragma once
#include "league/universe.h"

// Recomputes both calls of the current snap of the current game and repaints.
void Auto_Call_Plays();
// The side (0 visitor, 1 home) that calls a timeout, or -1 when neither may.
int Ask_Timeout_Team(const GAME_STRUCTURE* game);
// Fast-forward to the end of the current period + n - 1 (Finish Quarter is 1, Finish Game
// 10); 0 stops fast-forwarding.
void Set_Simulate_To_Period(int n);
GAME_STRUCTURE* Get_Shown_Game();

// Outcomes of the Call Timeout control, for the message the main window shows.
enum TIMEOUT_OUTCOME {
    TIMEOUT_NO_GAME,
    TIMEOUT_CLOCK_STOPPED,  // refused
    TIMEOUT_NO_TEAM,        // nobody may call one: nothing happens
    TIMEOUT_NONE_LEFT,      // refused: the side has used its timeouts of the half
    TIMEOUT_CALLED,
};
// side receives the calling side (or -1); timeouts_left what it has left afterwards.
TIMEOUT_OUTCOME Call_Game_Timeout(int* side, int* timeouts_left);
