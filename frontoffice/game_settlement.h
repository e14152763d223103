// Game settlement: the money of one finished game for both teams (gate, concessions, the
// fans' reaction to the prices, expenses and, in the regular season, salaries, owner
// dividends and the scouting and medical budgets).
#pragma once
#include "league/universe.h"

void Settle_Game_Finances(const GAME_STRUCTURE* game);
// The home team's concession sales; the total profit in dollars. Draws one number.
int Settle_Game_Concessions(int home, const GAME_STRUCTURE* game);
// Fan loyalty +1, -1 or unchanged by the ticket price; draws one number.
void Drift_Fan_Loyalty(int team);
