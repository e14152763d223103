// Play-by-play commentary events: up to ten per play, recorded in the current play of a
// watched game and told at once as a line of commentary.
#pragma once
#include "league/universe.h"

constexpr int PBP_EVENT_SLOTS = 10;
constexpr int FREE_PBP_EVENT = 255;

void Add_PBP_Comment(GAME_STRUCTURE* game, int type, int num1, int num2, int num3, int player1, int player2);
