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

// Folds the player's linked season lines of the same year (two teams in one season) into
// the first of them: up to three passes over neighbouring lines, each merged line freed.
void Merge_Player_Season_Lines(TNUM team, INDEX slot);

// The player's league lines take his current team, and his previous-season row becomes
// the line of year - 1, capped to what an invented career may hold (a defender's sacks
// at most 26; a ball carrier's passing yards at most 3,900 and rushing yards at most
// 1,600), the caps written back into the line too.
void Settle_Previous_Season_Line(TNUM team, INDEX slot, int year);
