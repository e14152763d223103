// Pre-game set-up. So far only the lineup refresh the engine calls when a game's decided
// state changes or two players trade places during a watched game.
#pragma once
#include "league/universe.h"

void Update_Lineups_For_Score(GAME_STRUCTURE* game);
