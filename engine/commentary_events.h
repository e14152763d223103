// Play-by-play commentary events: up to ten per play, recorded in the current play of a
// watched game.
#pragma once
#include "league/universe.h"

void Add_PBP_Comment(GAME_STRUCTURE* game, int type, int num1, int num2, int num3, int player1, int player2);
