// Running plays and kneel-downs.
#pragma once
#include "league/universe.h"

// scramble: the quarterback keeps the ball on a called pass.
void Run_Rushing_Play(GAME_STRUCTURE* game, int scramble);
void Run_Kneel_Down(GAME_STRUCTURE* game);
