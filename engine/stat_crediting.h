// Game statistics crediting. So far only the exchange of two players' game lines when
// they trade roster slots during a running game.
#pragma once
#include "league/universe.h"

// A player's side comes from his team (visitor 0, home 1). Both in the game: the two
// five-counter lines are exchanged; only one: his line is cleared; neither: nothing.
void Swap_Game_Player_Lines(GAME_STRUCTURE* game, int team_a, int slot_a, int team_b, int slot_b);
