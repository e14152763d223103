// Pre-game set-up: rosters, weather, attendance and the lineups of both sides. The
// lineups are the formation code's; until it comes a refresh leaves them as they are.
#include "engine/pregame.h"

void Update_Lineups_For_Score(GAME_STRUCTURE* game) {}
