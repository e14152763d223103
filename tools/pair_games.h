// Random pairs of the league's teams played from one league state, for reviz-tool
// sim-games and the engine benchmark: the league is first played on to the week the pairs
// are measured in, as the Play menu's spans play it, then set up as a day's unwatched games
// are (one free game record, derived-statistic caches on, the play averages up to date).
#pragma once
#include "league/universe.h"

// Plays spans of weeks from the league's week until it stands at week, with the auto-save
// off (it stays off: nothing is written). False when a span moves nothing (no schedule, a
// fantasy draft) or the league ends elsewhere. Draws as the spans do.
bool Play_League_To_Week(int week);

// Sets the league up for games of its current week in a free game record and returns it;
// null when every record holds a finished game. End_Pair_Games ends the span it opens.
GAME_STRUCTURE* Set_Up_Pair_Games();
void End_Pair_Games();
