// Fictional Players, the new-game option that turns the real players into an invented
// population. Its steps are built one by one; these are the ones in place.
#pragma once
#include "league/universe.h"

// The draft round an invented career gives a player: potential reaching more of the
// thresholds 59, 63, 66, 69, 75, 80, 85, 90, 93 (counted in order) and a better draw
// 0..4 mean an earlier round; kickers and punters (positions 13, 14) go late. Never
// before the first round.
int Get_Fictional_Draft_Round(int potential, int draw, int position);

// Draws the player's draft round (one draw 0..4) and overall pick within it (one draw
// over the league's teams) and stores them (VITAL_STAT 16: round x 100,000 + pick).
void Assign_Fictional_Draft_Slot(TNUM team, INDEX slot);
