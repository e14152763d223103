// The matchup dialog. Until the set-up dialogs come, the game is simulated as its
// play-by-play flag stands.
#include "setup/game_matchup.h"

// Not built yet: asks whether to play the game watched, simulate it or simulate all games of the run.
void Game_Matchup_Dialog(GAME_STRUCTURE* game) {}
