// The run hole of the called play: its own hole, the alternate hole of a read option
// that keeps the ball, or the far side of the field on an end-around.
#pragma once
#include "league/universe.h"

// Hole 0..9 (the play record's numbering).
int Get_Run_Direction(const GAME_STRUCTURE* game);
