// Penalties: the flag before or during a snap and its enforcement.
#pragma once
#include "league/universe.h"

// 1 when a penalty replaces the play.
int Check_For_Penalty(GAME_STRUCTURE* game);
