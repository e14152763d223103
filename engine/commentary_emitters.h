// Commentary emitters: the event sequences that narrate snaps, handoffs and passes.
#pragma once
#include "league/universe.h"

void Comment_Snap(GAME_STRUCTURE* game);
